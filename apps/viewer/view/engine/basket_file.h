// Basket files (".bsk"): the file basket's list on disk. Line 1 is the marker,
// "FileBasket" scrambled with the marker key (XorHexText, 20 characters);
// every further line is one display path (column 2 of the basket grid).
// Lines end with CR LF. The file is Windows-1252 when every line fits, else
// UTF-8 after its mark, with a name's bytes that are not UTF-8 kept as they
// are (platform::joinTextLines), so every path comes back byte for byte. A
// file without the mark is read line by line, as UTF-8 where the line is
// valid UTF-8, else as Windows-1252, as the older writer chose. Writes are
// atomic.
#pragma once

#include "files/basket/basket.h"
#include "files/tree/main_window_port.h"
#include "files/view_window.h"

#include <string>
#include <string_view>
#include <vector>

namespace viewer {

std::string basketMarker(const std::string& key);
bool isBasketMarker(const std::string& line, const std::string& key);

struct BasketFileRead {
    enum class Status { Unreadable, NotBasket, Read };
    Status status = Status::Unreadable;
    std::vector<std::string> paths;   // in file order, each once
    int duplicatesSkipped = 0;
};
BasketFileRead readBasketFile(const std::string& path, const std::string& key);
// The file's bytes for a list of paths.
std::string basketFileBytes(const std::vector<std::string>& paths, const std::string& key);
// Every line of a basket file's bytes as text, the marker first, as the
// reader takes them (empty and repeated lines included), so an append or a
// removal rewrites the whole list through basketFileBytes' one rule.
std::vector<std::string> basketFileLines(std::string_view bytes);
// Whether the file of a file-tree node (its text the name, `path` its key) is
// a basket file: a ".bsk" name and the marker on its first line.
bool IsBasketFile(const std::string& nodeText, const std::string& path, const std::string& key);

// Writes `basket` to `path` after the overwrite question for an existing
// non-empty file. True when written; the caller then makes `path` the
// caption of the "Default" entry. A failed write is reported to the user and
// returns false.
bool SaveBasketFile(const files::FileBasket& basket, const std::string& path, const std::string& key);

enum class BasketShown { Unreadable, AsText, Loaded };
// ShowBasketFile (node > 0: the basket file's node in the main window's file
// tree, which gets the paths as children when it has none) and LoadBasketFile
// (node 0), into the session's basket. A file without the marker is left for
// the text view (AsText) and the basket stays as it was. A path listed twice
// is read once.
BasketShown ShowBasketFile(files::Session& s, files::ViewWindowPort& v, files::MainWindowPort* w,
                           const std::string& path, int node, const std::string& key);

// Preparing the "Default" entry of "Save FileBasket to": its caption when it
// is empty or "Default" becomes the current folder (else the temporary
// folder) followed by "temp.bsk".
std::string defaultBasketCaption(const std::string& caption, const std::string& currentFolder,
                                 const std::string& tempFolder);

} // namespace viewer
