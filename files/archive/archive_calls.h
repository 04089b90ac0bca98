// libarchive's calls as the archive code here makes them, reached through the
// archive module (libfiles_archive.so), which alone links libarchive and its
// compression libraries. The module loads on the first archive call that
// needs it (a RAR listing, an extraction, a ZIP write), so a program start
// that opens no such archive maps none of them. Our own ZIP and CAB
// directory readers need no module.
#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <string>

#define FILES_ARCHIVE_CALLS(X)                                                                                  \
    X(archive_entry_filetype) X(archive_entry_free) X(archive_entry_hardlink) X(archive_entry_is_data_encrypted)  \
    X(archive_entry_is_encrypted) X(archive_entry_mode) X(archive_entry_mtime) X(archive_entry_mtime_is_set)      \
    X(archive_entry_new) X(archive_entry_pathname) X(archive_entry_pathname_utf8) X(archive_entry_set_filetype)  \
    X(archive_entry_set_mtime) X(archive_entry_set_pathname) X(archive_entry_set_pathname_utf8)                  \
    X(archive_entry_set_perm) X(archive_entry_set_size) X(archive_entry_size) X(archive_entry_size_is_set)        \
    X(archive_entry_symlink) X(archive_error_string) X(archive_read_add_passphrase) X(archive_read_data_block)    \
    X(archive_read_data_skip) X(archive_read_free) X(archive_read_new) X(archive_read_next_header)                \
    X(archive_read_open_filename) X(archive_read_open_memory) X(archive_read_set_passphrase_callback) X(archive_read_support_format_rar)      \
    X(archive_read_support_format_rar5) X(archive_read_support_format_zip_seekable) X(archive_write_close)        \
    X(archive_write_data) X(archive_write_data_block) X(archive_write_disk_new) X(archive_write_disk_set_options) \
    X(archive_write_disk_set_standard_lookup) X(archive_write_finish_entry) X(archive_write_free)                  \
    X(archive_write_header) X(archive_write_new) X(archive_write_open_filename) X(archive_write_set_format_zip)    \
    X(archive_write_set_options) X(archive_write_set_passphrase) X(archive_write_zip_set_compression_deflate)

namespace files {

struct ArchiveCalls {
#define FILES_ARCHIVE_MEMBER(name) decltype(&::name) name;
    FILES_ARCHIVE_CALLS(FILES_ARCHIVE_MEMBER)
#undef FILES_ARCHIVE_MEMBER
};

// The calls, the module loaded on the first use; null when it is missing,
// and then `problem` (when given) says so in words for the user.
const ArchiveCalls* archiveCalls(std::string* problem = nullptr);
// The calls once archiveCalls() has found them (every entry point checks first).
const ArchiveCalls& la();

} // namespace files
