// A small host for looking at the view window before the viewer program
// exists: `viewer_view_host <file> <view kind> [extension]` shows one file
// (the extension "VI" shows the icons inside it);
// `viewer_view_host --basket <file>...` fills the basket and shows its grid;
// `viewer_view_host --thumbs <picture>...` shows thumbnail pages;
// `viewer_view_host --zip <archive> <entry>` shows one entry of a zip file
// as the viewer's file tree does (extracted only as far as its view shows).
#include "apps/viewer/view/ViewWindow.h"

#include "apps/viewer/view/basket_pane.h"
#include "apps/viewer/view/entry_view.h"
#include "apps/viewer/view/page_views.h"
#include "apps/viewer/view/view_messages.h"

#include "files/ViewerState.h"
#include "files/basket/basket.h"
#include "files/paths.h"
#include "files/qt/dialog_talk.h"
#include "files/session.h"
#include "files/view_kinds.h"
#include "platform/widget_style.h"
#include "platform/text.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace {

struct HostServices : viewer::MainWindowServices, files::MainWindowPort {
    platform::NodeTree tree;
    std::vector<std::string> pictures;
    files::MainWindowPort& port() override { return *this; }
    int pressedFileNode() const override { return 0; }
    void clearPressedFileNode() override {}
    std::string openingFolderKey() const override { return {}; }
    void clearOpeningFolderNode() override {}
    std::string pathLabelx() const override { return {}; }
    int fileTreeGrouping() const override { return 0; }
    std::vector<std::string>& pictureList() override { return pictures; }
    void endFileTreeDrag() override {}
    void triggerFileSizes() override {}
    void showOptions() override {}
    void focusFileTree() override {}   // no main window here
    platform::NodeTree& fileTree() override { return tree; }
    std::string fileTypeTag() const override { return {}; }
    void setFileTypeCaption(const std::string&) override {}
    void setPathLabels(const std::string&) override {}
    std::string currentFolder() const override { return "/tmp/"; }
    void showFilterButton(const std::string&, bool) override {}
    void freezeFileTree(bool) override {}
    void showNotSorted() override {}
};

// The view kinds as this tool's command line numbers them: the filter tab
// positions 0 to 5, the kinds of their own below 0.
std::optional<files::ViewKind> kindOfArgument(int number)
{
    using K = files::ViewKind;
    constexpr std::pair<int, K> kKinds[] = {
        {0, K::Text},     {1, K::Picture},    {2, K::Web},         {3, K::Archive},    {4, K::Sound},
        {5, K::Database}, {-1, K::Document},  {-2, K::Font},       {-3, K::Sheets},    {-4, K::Video},
        {-5, K::TifPicture}, {-6, K::BasketFile}, {-8, K::Ole},    {-9, K::Unknown},
    };
    for (const auto& [n, kind] : kKinds)
        if (n == number)
            return kind;
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt's GStreamer media backend fails hard without the base plugins; the
    // FFmpeg one needs nothing more.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    platform::installLook();
    files::installDialogTalk();
    files::Session session;
    files::setDefaultFilterTabs(session.state);
    files::OwnedFolders temps;
    session.state.Options.TempFolder = temps.create("");
    HostServices services;
    viewer::ViewWindow v(session, services, viewer::makeMediaSoundDevice());
    files::setDialogTalkOwner(&v);
    v.resize(900, 640);
    v.show();
    // The arguments' own bytes: a file's name need not be UTF-8.
    const std::vector<std::string> args(argv, argv + argc);
    QTimer::singleShot(200, &v, [&] {
        if (args.size() >= 2 && args[1] == "--basket") {
            for (std::size_t i = 2; i < args.size(); ++i) {
                const std::string p = args[i];
                files::AddFileToBasket(session, v, services, p.substr(0, p.size() - files::FileNameOf(p).size()),
                                       files::FileNameOf(p), files::NodeKind::ListedFile, "", files::Confirm::No);
            }
            v.basket().refresh();
            v.basket().item(viewer::BasketItem::ShowHide)->trigger();
        } else if (args.size() >= 2 && args[1] == "--thumbs") {
            for (std::size_t i = 2; i < args.size(); ++i)
                services.pictures.push_back(args[i]);
            v.pages().showPictureThumbnails();
        } else if (args.size() >= 4 && args[1] == "--zip") {
            viewer::viewZipEntry(v, args[2], args[3], 1, false);
        } else if (args.size() >= 3) {
            const std::string p = args[1];
            const std::string extension = args.size() >= 4 ? args[3] : files::GetExtension(p);
            const bool icons = extension == "VI";
            const auto number = platform::leadingNumberInRange<int>(args[2]);
            if (!number) {
                std::fprintf(stderr, "viewer_view_host: the view kind %s\n", number.reason.c_str());
                QCoreApplication::exit(2);
                return;
            }
            const auto kind = kindOfArgument(*number);
            if (!kind) {
                std::fprintf(stderr, "viewer_view_host: no view kind %d\n", *number);
                QCoreApplication::exit(2);
                return;
            }
            v.triggerView({p.substr(0, p.size() - files::FileNameOf(p).size()), files::FileNameOf(p),
                           icons ? files::GetExtension(p) : extension, *kind, icons});
        }
    });
    const int rc = app.exec();
    temps.remove(session.state.Options.TempFolder);
    return rc;
}
