#include "apps/viewer/main/archive_lister.h"

#include "apps/viewer/main/MainWindow.h"
#include "apps/viewer/main/window_talk.h"
#include "apps/viewer/main/file_pane.h"
#include "apps/viewer/main/tree_rules.h"
#include "apps/viewer/main/tree_widgets.h"
#include "apps/viewer/view/InfoForm.h"
#include "apps/viewer/view/ViewWindow.h"
#include "files/ViewerState.h"
#include "files/archive/list_archive.h"
#include "files/archive/entry_helpers.h"
#include "files/paths.h"
#include "files/talk.h"
#include "files/tree/file_info.h"
#include "files/tree/file_listing.h"
#include "files/view_kinds.h"
#include "platform/text.h"
#include "platform/qt_text.h"

#include <QLabel>
#include <QScopeGuard>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

namespace viewer {

using namespace parts;
using platform::qs;

std::string archiveCountNote(const files::ArchiveQuery& query)
{
    switch (query.counted) {
    case files::ArchiveQuery::Counted::Not: return {};
    case files::ArchiveQuery::Counted::ByDirectory: return " " + std::to_string(query.count);
    case files::ArchiveQuery::Counted::ByEntries: return ".... " + std::to_string(query.count);
    }
    return {};
}

namespace {

// One entry's facts into the information window.
void showEntry(InfoForm* info, const files::ArchiveEntry& e)
{
    const double ratio = e.size ? std::max(0.0, 1.0 - double(e.packedSize) / double(e.size)) : 0.0;
    std::string folderPart = e.folder;
    std::replace(folderPart.begin(), folderPart.end(), '/', '\\');
    const std::string ratioText = platform::formatNumber(ratio * 100.0, "00.0") + "%";
    using files::ArchiveKind;
    const bool encrypted = e.kind == ArchiveKind::Zip ? (e.flags & 1) != 0 : (e.flags & 4) != 0;
    const std::string method = e.kind == ArchiveKind::Zip   ? files::ZipMethodName(e.method, int(e.flags))
                               : e.kind == ArchiveKind::Rar ? files::RarMethodName(e.method, int(e.flags))
                               : e.kind == ArchiveKind::Ace ? files::AceMethodName(e.method, int(e.flags))
                                                            : files::CabMethodName(e.method);
    const std::vector<std::string> values = {
        platform::numberText(e.total), platform::numberText(e.index), folderPart, files::extensionOf(e.kind),
        files::FormatEntryDate(e.modified), files::FormatSize(double(e.size)),
        files::FormatSize(double(e.packedSize)), ratioText, platform::numberText(e.method), method,
        encrypted ? "True" : "False", e.comment};
    for (std::size_t i = 0; i < values.size(); ++i)
        info->valueLabel(i + 2)->setText(qs(values[i]));
}

} // namespace

bool ArchiveLister::isArchiveName(const std::string& name) const
{
    return files::ViewTypeOfExtension(w_.session().state, files::GetExtension(name)) == files::ViewKind::Archive;
}

std::string ArchiveLister::archiveFileOf(const std::string& nodeKey) const
{
    const auto it = extracted_.find(nodeKey);
    if (it != extracted_.end())
        return it->second;
    if (std::filesystem::is_regular_file(nodeKey))
        return nodeKey;  // the archive file itself, as listed
    return {};
}

std::string ArchiveLister::ListArchive(const std::string& path)
{
    const auto dot = path.rfind('.');
    const auto kind =
        files::archiveKindOf(dot == std::string::npos ? std::string() : platform::asciiLower(path.substr(dot + 1)));
    if (!kind)
        return {};
    auto& s = w_.session().state;
    const files::ArchiveContents listed = files::listForQuery(path, *kind, s.ArchiveQuery);
    const files::ArchiveQuery& q = s.ArchiveQuery;
    if (q.kind == files::ArchiveQuery::Kind::Count)
        return listed.reason();
    for (const files::ArchiveEntry& e : listed.entries()) {
        if (e.name.empty())
            continue;
        const std::string p = e.folder + e.name;
        if (q.kind == files::ArchiveQuery::Kind::List) {
            state_.collectedFiles.push_back(p);
            continue;
        }
        if (p == q.entry)
            showEntry(w_.view().infoForm(), e);
    }
    return listed.reason();
}

void ArchiveLister::expandArchiveNode(int node, const std::string& path)
{
    auto& s = w_.session().state;
    auto& tree = w_.filePane().nodes();
    s.ArchiveQuery = files::ArchiveQuery::listAll();
    state_.collectedFiles.clear();
    const std::string problem = ListArchive(path);
    const bool none = state_.collectedFiles.empty();
    AddArchiveEntries(s, tree, node, state_.collectedFiles);
    if (tree.childCount(node) > 0) {
        tree.node(node).expanded = true;
        tree.ensureVisible(tree.childIndexes(node).front());
    }
    w_.filePane().show();
    if (problem.empty())
        return;
    if (unlisted_)
        unlisted_->push_back(path + ": " + problem);
    else
        w_.talk().tell((none ? "nothing could be listed in:\r\n" : "only part of this archive could be listed:\r\n") +
                    path + "\r\n" + problem,
                kTitle);
}

void ArchiveLister::archiveProperties(const std::string& path)
{
    auto& s = w_.session().state;
    s.ArchiveQuery = files::ArchiveQuery::countOnly();
    ListArchive(path);
    auto* info = w_.view().infoForm();
    info->setWindowTitle(qs(path));
    info->activate(InfoForm::Variant::File);
    info->fillFromProperties(files::ReadFileProperties(s, path));
    info->valueLabel(8)->setText(info->valueLabel(8)->text() + " ;" + qs(archiveCountNote(s.ArchiveQuery)) + " files");
    w_.talk().runModal(info);
}

void ArchiveLister::entryProperties(const std::string& folder, const std::string& name, const std::string& extra)
{
    auto& s = w_.session().state;
    auto* info = w_.view().infoForm();
    info->activate(InfoForm::Variant::ArchiveEntry);
    s.ArchiveQuery = files::ArchiveQuery::oneEntry(name);
    ListArchive(folder);
    info->setWindowTitle(qs(extra));
    std::string source = extra;
    for (auto p = source.find(name); !name.empty() && p != std::string::npos; p = source.find(name))
        source.erase(p, name.size());
    info->valueLabel(0)->setText(qs(source));
    info->valueLabel(1)->setText(qs(name));
    w_.talk().runModal(info);
}

void ArchiveLister::showAllZipped()
{
    auto& pane = w_.filePane();
    auto& tree = pane.nodes();
    w_.view().raise();
    files::StartLongWork();
    // Each listed archive would draw the whole tree again, so the walk's
    // cost would grow with the square of the entries: it builds the nodes
    // and the tree is drawn once at the end.
    struct Hold {
        FilePane& pane;
        explicit Hold(FilePane& p) : pane(p) { pane.hold(true); }
        ~Hold() { pane.hold(false); }
    };
    std::optional<Hold> hold(std::in_place, pane);
    std::vector<std::string> unlisted;
    unlisted_ = &unlisted;
    auto gathered = qScopeGuard([this] { unlisted_ = nullptr; });
    int expanded = 0;
    bool cancelled = false;
    // An archive node is listed at most once per command, so an archive that
    // lists nothing (or contains itself) cannot keep the passes going.
    std::vector<std::string> done;
    for (;;) {
        const auto todo = UnlistedArchiveNodes(tree, done, [this](const std::string& t) { return isArchiveName(t); });
        if (todo.empty())
            break;
        std::vector<std::string> keys;
        for (int i : todo)
            keys.push_back(tree.node(i).key);
        for (const auto& key : keys) {
            if (files::PollCancel()) {
                cancelled = true;
                break;
            }
            const int i = tree.find(key);
            if (!i)
                continue;
            done.push_back(key);
            state_.pendingCommand = Command::ExpandZipped;
            pane.fileNodeClick(i);
            state_.pendingCommand.clear();
            ++expanded;
        }
        if (cancelled)
            break;
    }
    gathered.dismiss();
    unlisted_ = nullptr;
    hold.reset();
    pane.show();
    if (!unlisted.empty()) {
        std::string text = "these archives could not be listed whole:";
        for (const auto& line : unlisted)
            text += "\r\n" + line;
        w_.talk().tell(text, kTitle);
    }
    files::ShowFileCount(w_.session().listing, w_, tree.count() - 1);
    w_.talk().tell(expanded == 0 ? std::string("no files expanded") : platform::numberText(expanded) + " files expanded", kTitle);
}

} // namespace viewer
