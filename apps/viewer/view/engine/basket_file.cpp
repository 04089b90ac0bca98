/*
 * Reads, writes and shows basket lists. Reading turns the bytes into lines, tests the first
 * against the marker and collects the remaining paths; saving takes the paths from the basket grid
 * and builds the same layout. ShowBasketFile reads the file before it touches the session's
 * basket, then fills the grid and, where asked, the main window's tree. The same key must be used
 * for saving and reading, or the marker is not recognised.
 */
#include "apps/viewer/view/engine/basket_file.h"

#include "controls/common/XorHexText.h"
#include "files/ViewerState.h"
#include "files/basket/basket.h"
#include "files/paths.h"
#include "files/session.h"
#include "files/talk.h"
#include "files/view_kinds.h"
#include "platform/files.h"
#include "platform/qt_text.h"
#include "platform/text.h"

#include <QString>
#include <set>

namespace viewer {

namespace {

constexpr const char* kPlain = "FileBasket";

// Appends one row: columns 0 and 2 both hold the full path, column 1 the name and column 3 the
// length. SaveBasketFile reads column 2 back, so that column must keep the unshortened path.
void addRow(files::FileBasket& basket, const std::string& path)
{
    platform::GridModel& g = basket.grid;
    const int r = g.rows();
    g.setRows(r + 1);
    g.setText(r, 0, platform::qs(path));
    g.setText(r, 1, platform::qs(files::FileNameOf(path)));
    g.setText(r, 2, platform::qs(path));
    g.setText(r, 3, QString::number(files::SafeFileLen(path)));
}

} // namespace

// A file after the UTF-8 mark follows the suite's rule for names
// (platform::decodeTextFile); one without it may come from the older writer,
// which chose the code page line by line, and is read so.
std::vector<std::string> basketFileLines(std::string_view bytes)
{
    if (bytes.starts_with(platform::kUtf8Bom))
        return platform::splitTextLines(bytes);
    // Lines are split while still raw bytes, because each one is decoded on its own and neighbours
    // may differ in encoding.
    std::vector<std::string> lines = platform::splitRawLines(bytes);
    for (std::string& line : lines)
        line = platform::decodeUserText(line);
    return lines;
}

std::string basketMarker(const std::string& key)
{
    return XorHexEncodeText(kPlain, key);
}

bool isBasketMarker(const std::string& line, const std::string& key)
{
    // An empty key is refused before decoding, so without a key no file passes as a basket.
    return !key.empty() && XorHexDecodeText(line, key) == kPlain;
}

BasketFileRead readBasketFile(const std::string& path, const std::string& key)
{
    BasketFileRead r;
    const auto bytes = platform::readBytes(path);
    // The status starts as Unreadable, so this early return already reports the failure.
    if (!bytes)
        return r;
    const auto lines = basketFileLines(*bytes);
    // The emptiness test must come first, as lines[0] does not exist for a file without lines.
    if (lines.empty() || !isBasketMarker(lines[0], key)) {
        r.status = BasketFileRead::Status::NotBasket;
        return r;
    }
    r.status = BasketFileRead::Status::Read;
    std::set<std::string> seen;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& p = lines[i];
        if (p.empty())
            continue;
        // insert reports false for a path already seen, compared as exact text. Lines marker, a,
        // b, empty, a give the paths a and b with duplicatesSkipped 1; the empty line is not
        // counted.
        if (!seen.insert(p).second) {
            ++r.duplicatesSkipped;
            continue;
        }
        r.paths.push_back(p);
    }
    return r;
}

std::string basketFileBytes(const std::vector<std::string>& paths, const std::string& key)
{
    std::vector<std::string> lines{basketMarker(key)};
    lines.insert(lines.end(), paths.begin(), paths.end());
    return platform::joinTextLines(lines);
}

bool IsBasketFile(const std::string& nodeText, const std::string& path, const std::string& key)
{
    // The basket file's view kind is fixed by its extension, whatever the tabs hold.
    if (files::GetExtension(nodeText) != ".BSK")
        return false;
    const auto bytes = platform::readBytes(path);
    if (!bytes)
        return false;
    const auto lines = basketFileLines(*bytes);
    return !lines.empty() && isBasketMarker(lines[0], key);
}

bool SaveBasketFile(const files::FileBasket& basket, const std::string& path, const std::string& key)
{
    // The question is asked only for a file with content, so an empty one is overwritten without
    // asking. Any answer but Yes returns before anything is written.
    if (files::SafeFileLen(path) > 0) {
        files::Question q;
        q.text = path + "\r\n file already exists, overwrite?";
        q.title = "Lookwise";
        q.buttons = files::Buttons::YesNo;
        q.icon = files::Icon::Exclamation;
        q.defaultButton = 2;
        if (files::talk().ask(q) != files::Answer::Yes)
            return false;
    }
    files::talk().busyPointer(true);
    const platform::GridModel& g = basket.grid;
    std::vector<std::string> paths;
    // Starts at 1 because row 0 of the grid is not a file row.
    for (int r = 1; r < g.rows(); ++r)
        paths.push_back(platform::ss(g.text(r, 2)));
    const platform::WriteResult written = platform::writeAtomic(path, basketFileBytes(paths, key));
    // The pointer is restored before the result is tested, so both the failure and the success
    // message appear with the normal pointer.
    files::talk().busyPointer(false);
    if (!written) {
        files::tell("unable to save FileBasket to:\r\n" + path + "\r\n" + written.reason(), "Lookwise");
        return false;
    }
    files::tell("FileBasket saved to:\r\n" + path);
    return true;
}

BasketShown ShowBasketFile(files::Session& s, files::ViewWindowPort& v, files::MainWindowPort* w,
                           const std::string& path, int node, const std::string& key)
{
    const BasketFileRead read = readBasketFile(path, key);
    if (read.status == BasketFileRead::Status::NotBasket)
        return BasketShown::AsText;
    if (read.status == BasketFileRead::Status::Read) {
        // The tree is used only when the node number lies within 1 to count; otherwise tree is
        // null and just the basket is filled.
        platform::NodeTree* tree = (w && node > 0 && node <= w->fileTree().count()) ? &w->fileTree() : nullptr;
        // Decided once before the loop, since the first child added would make the count nonzero
        // and stop the rest from being added.
        const bool addNodes = tree && tree->childCount(node) == 0;
        files::InitBasketGrid(s.basket, v);
        for (const auto& p : read.paths) {
            const auto len = files::SafeFileLen(p);
            if (addNodes) {
                const auto& n = tree->node(node);
                // A length of 0 takes icon 28; any other length takes the icon of the path's
                // extension.
                const std::string image =
                    "k" + std::to_string(len == 0 ? 28 : files::IconIndexOfExtension(s.state, files::GetExtension(p)));
                tree->add(n.key, "[" + n.text + "]" + p, p, image);
            }
            // A path naming the same file as a row read before is read once.
            if (len > 0 && files::BasketHoldsPath(s.basket, p))
                continue;
            addRow(s.basket, p);
        }
        if (tree)
            tree->ensureVisible(node);
    }
    // As after success, also when the file could not be read (the old list stays).
    v.setVisible(files::ViewPart::FileBasket, true);
    v.bringToFront(files::ViewPart::FileBasket);
    if (node > 0)
        files::LayoutViewWindow(s.state, v);
    auto& basket = s.basket;
    // The callback is optional, and filledButtonShown is set only when it was really called.
    if (basket.fileCount() > 0 && basket.showFilledButton) {
        basket.showFilledButton();
        basket.filledButtonShown = true;
    }
    return read.status == BasketFileRead::Status::Read ? BasketShown::Loaded : BasketShown::Unreadable;
}

std::string defaultBasketCaption(const std::string& caption, const std::string& currentFolder,
                                 const std::string& tempFolder)
{
    if (!caption.empty() && caption != "Default")
        return caption;
    // The two parts are joined without a separator, so the folder must end with one: "/data/"
    // gives "/data/temp.bsk".
    return (currentFolder.empty() ? tempFolder : currentFolder) + "temp.bsk";
}

} // namespace viewer
