// A small host for looking at the viewers under an X server before the main
// window calls them: `catalyx_viewers_host view <file>` runs View on the file
// (its extension as the row's), `catalyx_viewers_host quick <file>` opens the
// quick viewer on it, `catalyx_viewers_host thumbs <file>...` opens
// the thumbnails window over the files. Not a test.
#include "apps/catalyx/viewers/Viewers.h"

#include "apps/catalyx/engine/table_texts.h"
#include "platform/fonts.h"

#include <QApplication>

#include <filesystem>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFonts();
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    catalyx::ListerOptions options;
    if (args[1] == QLatin1String("quick"))
        return catalyx::showQuickView(nullptr, args[2].toStdString(), options) ? 0 : 1;
    if (args[1] == QLatin1String("view")) {
        const std::filesystem::path path(args[2].toStdString());
        catalyx::viewRowFile(nullptr, path.string(), catalyx::ExtensionKey(path.filename().string()), options,
                             [](const std::string&) {});
        return 0;
    }
    catalyx::FileTable table;
    table.setColumns({{"NAME", catalyx::NAME, 1404}, {"DIRECTORY", catalyx::DIRECTORY, 3912}});
    for (int i = 2; i < args.size(); ++i) {
        const std::filesystem::path path(args[i].toStdString());
        catalyx::FileRow row;
        row.extKey = catalyx::ExtensionKey(path.filename().string());
        row.cells = {path.filename().string(), path.parent_path().string() + "/"};
        table.addRow(std::move(row));
    }
    catalyx::showPictureThumbnails(nullptr, table, options);
    return app.exec();
}
