// A small host for looking at the three windows under an X server (not a
// test): mainlib_host contents|other|options [colors|fonts|other].
#include "apps/viewer/mainlib/ContentsFilterForm.h"
#include "apps/viewer/mainlib/OptionsForm.h"
#include "apps/viewer/mainlib/OtherFilterForm.h"
#include "apps/viewer/mainlib/engine/temp_folders.h"
#include "files/session.h"
#include "platform/widget_style.h"
#include "platform/node_tree.h"

#include <QApplication>
#include <QTimer>

namespace {

// One object plays the main window and both form hosts, so port() can return the object itself.
// Fonts and the examine flag are held in memory, so a form reads back what it set; the calls with
// empty bodies are dropped.
struct Host : files::MainWindowPort, viewer::ContentsFilterHost, viewer::OptionsHost {
    platform::NodeTree tree;
    int examine = 0;
    viewer::TempFolders temp;
    viewer::TreeFont dir, file;
    platform::NodeTree& fileTree() override { return tree; }
    std::string fileTypeTag() const override { return "ALL"; }
    void setFileTypeCaption(const std::string&) override {}
    void setPathLabels(const std::string&) override {}
    std::string currentFolder() const override { return "/tmp/"; }
    void showFilterButton(const std::string&, bool) override {}
    void freezeFileTree(bool) override {}
    void showNotSorted() override {}
    files::MainWindowPort& port() override { return *this; }
    int fileTreeType() const override { return 0; }
    void treeFromBackup() override {}
    int& examineZippedFiles() override { return examine; }
    // Stays empty until a form has called choose() on tempFolders() with success; main() makes no
    // such call itself.
    std::string tempFolder() const override { return temp.path(); }
    viewer::TreeFont dirTreeFont() const override { return dir; }
    viewer::TreeFont fileTreeFont() const override { return file; }
    void setDirTreeFont(const viewer::TreeFont& f) override { dir = f; }
    void setFileTreeFont(const viewer::TreeFont& f) override { file = f; }
    void applyColour(int) override {}
    void applyDefaultColours() override {}
    void applyViewFont() override {}
    void unmarkFileNodes() override {}
    void clearHistories() override {}
    viewer::TempFolders& tempFolders() override { return temp; }
};

} // namespace

int main(int argc, char** argv)
{
    // Constructed before every widget and, being the first local, destroyed after the session, the
    // host and the forms on the stack.
    QApplication app(argc, argv);
    platform::installLook();
    files::Session session;
    Host host;
    const QString which = argc > 1 ? argv[1] : "contents";
    const QString page = argc > 2 ? argv[2] : "colors";
    if (which == "other") {
        viewer::OtherFilterForm form(session);
        return form.showModal();
    }
    if (which == "options") {
        viewer::OptionsForm form(session.state.Options, host);
        // The zero timer fires only once an event loop runs, which here is the one of showModal(),
        // so the page is switched after the form has opened. The captured form and page outlive
        // that call. Any other page word, "colors" included, leaves the page the form opens with.
        QTimer::singleShot(0, &form, [&] {
            if (page == "fonts")
                form.showFonts();
            else if (page == "other")
                form.showOther();
        });
        return form.showModal();
    }
    auto* form = new viewer::ContentsFilterForm(session, host);
    form->openFromMenu();
    // This form is on the heap without a modal loop, so its destruction is what ends exec().
    // Session and host are locals of main() and outlive the loop.
    QObject::connect(form, &QObject::destroyed, &app, &QApplication::quit);
    return app.exec();
}
