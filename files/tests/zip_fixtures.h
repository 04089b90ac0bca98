// ZIP fixtures written by Python's zipfile at test time, and an independent
// listing of any ZIP by the same module, to compare our reader with.
#pragma once

#include "files/tests/fixtures.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fx {

// Writes `kind` ("mixed", "longcomment", "many", "zip64", "empty", "seventeen",
// "hostile", "secret", "twins": two entries named same.txt, "big": big.txt and
// big.bmp of 24 MB each that take some 100 KB, and small.txt) to `path`; false
// when Python is missing or fails.
bool makeZip(const std::string& kind, const std::string& path, const std::string& sourceFolder = {});

// A ZIP64 archive of stored entries of any size, written sparse: each
// entry's data is its `start` and then a hole of zero bytes, so the file
// takes a few kilobytes on disk whatever it declares. The CRC of an entry
// that is all `start` is its own, so it reads whole; the others' are zero,
// so only a read of their start passes. `declared`, when not 0, is the
// entry's size as its headers give it, in place of `size`: a damaged entry
// whose data runs on past it.
struct SparseEntry {
    std::string name;
    std::uint64_t size = 0;
    std::string start;
    std::uint64_t declared = 0;
};
bool writeSparseZip64(const std::string& path, const std::vector<SparseEntry>& entries);
// The bytes the regular files below `root` take on disk (a hole takes none).
std::uint64_t bytesOnDisk(const std::string& root);

struct PyEntry {
    std::string name, comment;
    long long size = 0, compSize = 0;
    unsigned crc = 0;
    int method = 0, flags = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    unsigned attr = 0;
};
// Python's reading of a ZIP (testzip passes); empty on failure.
bool pyList(const std::string& path, std::vector<PyEntry>& out, std::string* error = nullptr);
// The bytes of one entry as Python reads it (with an optional password).
bool pyRead(const std::string& path, const std::string& name, std::string& out, const std::string& password = {});

} // namespace fx
