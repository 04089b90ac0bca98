/*
 * Serves a quick fix request along one of two paths. One looks up each chosen name in a fixed
 * table and hands it on as a menu command, a filter action or the soften step. The other takes the
 * current picture, settles a file name, asks the user, writes the JPEG and reports the result,
 * with the busy pointer shown from start to finish.
 */
#include "apps/kaleidra/commands/quick_save.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include <QLocale>
#include <QString>

#include "apps/kaleidra/commands/menu_rows.h"
#include "apps/kaleidra/host/main_host.h"
#include "apps/kaleidra/tools/engines/picture/stretch.h"
#include "apps/kaleidra/tools/windows/effect/photo_fix.h"
#include "imaging/picture/jpeg_writer.h"
#include "platform/dialogs.h"

namespace kaleidra {

namespace {

// A correction of the quick fix list: a menu row (control, index) run as
// its menu item runs, or a filter action number; Soften has its own step.
struct Correction {
    std::string_view name;
    // When set, it decides the route and filterAction is not looked at.
    const char* control; // nullptr: not a menu command
    int index;
    FilterAction filterAction;
};

// An entry with neither a control nor a filter action runs the soften step, so a new entry must
// fill in one of the two. "Rotate Right", for example, runs the mnuRotate row of index 1.
constexpr Correction kCorrections[] = {
    {"Reduce Noise", "mnuReduceNoise", -1, FilterAction::None},
    {"Auto Balance Color", "mnuAutobalance", -1, FilterAction::None},
    {"Enhance Details", "mnuenhanced", 0, FilterAction::None},
    {"Enhance Edges", "mnuenhanced", 1, FilterAction::None},
    {"Enhance Focus", "mnuenhanced", 2, FilterAction::None},
    {"Gamma Correct", nullptr, -1, FilterAction::Gamma},
    {"Smoothen", "mnuSmoothen", -1, FilterAction::None},
    {"Soften", nullptr, -1, FilterAction::None},
    {"Sharpen", nullptr, -1, FilterAction::Sharpen},
    {"Make Brighter", nullptr, -1, FilterAction::MakeBrighter},
    {"Make Darker", nullptr, -1, FilterAction::MakeDarker},
    {"Contrast More", nullptr, -1, FilterAction::MoreContrast},
    {"Contrast Less", nullptr, -1, FilterAction::LessContrast},
    {"Rotate Left", "mnuRotate", 0, FilterAction::None},
    {"Rotate Right", "mnuRotate", 1, FilterAction::None},
};

void runCorrection(MainHost& host, CommandEngines& engines, std::string_view name)
{
    for (const Correction& c : kCorrections) {
        if (c.name != name)
            continue;
        if (c.control) {
            // A control and index without a row is passed over without a message, so these pairs
            // must match the menu tables exactly.
            if (const MenuRow* row = findMenuRow(c.control, c.index))
                RunMenuCommand(host, engines, *row);
        } else if (c.filterAction != FilterAction::None) {
            // This goes straight to the engines, so the BeginAction that RunMenuCommand makes for
            // a menu row is not made here.
            engines.Run(FilterActionRequest{c.filterAction, {}});
        } else {
            engines.Run(SoftenRequest{});
        }
        return;
    }
}

void tell(MainHost& host, const QString& text)
{
    platform::msgBox(text, platform::MsgButtons::Ok, {}, platform::MsgIcon::None, 1, host.ProgramWindow());
}

} // namespace

QDateTime systemTime()
{
    return QDateTime::currentDateTime();
}

std::string QuickSaveName(const std::string& folder, const QDateTime& when)
{
    std::string name = folder;
    // An empty folder stays empty, which makes the name relative to the current directory instead
    // of the root.
    if (!name.empty() && name.back() != '/')
        name += '/';
    // The C locale keeps the month in English whatever the user's language: 5 March 2024 at
    // 14:07:09 gives 05Mar24@14-07-09.jpg. The time takes hyphens because Windows allows no colon
    // in a file name.
    const QLocale english = QLocale::c();
    name += english.toString(when.date(), QStringLiteral("ddMMMyy")).toStdString();
    name += '@';
    name += english.toString(when.time(), QStringLiteral("hh-mm-ss")).toStdString();
    name += ".jpg";
    return name;
}

bool QuickSaveJpeg(MainHost& host, const WallClock& clock, bool fullSize)
{
    const QString failure = QStringLiteral("Error in saving picture to jpeg format, image not saved");
    // Every return below has to switch the busy pointer off again.
    host.SetBusyPointer(true);
    // The copy is drawn in a picture of its own: Picture4 keeps the selection.
    const QImage& source = host.Pic1().Image;
    QImage copy;
    if (!source.isNull()) {
        // Halving rounds down, so a 5 x 1 picture would become 2 x 0; the lower limit of 1 makes
        // it 2 x 1.
        copy = fullSize ? source
                        : stretchPicture(source, std::max(1, source.width() / 2), std::max(1, source.height() / 2),
                                         true);
    }
    // Catches both an empty source picture and a stretch that gave no image.
    if (copy.isNull()) {
        host.SetBusyPointer(false);
        tell(host, failure);
        return false;
    }
    // The name is made once, so the questions, the write and the report all speak of the same file
    // even if the second changes meanwhile. An empty clock falls back to the system time.
    const std::string name = QuickSaveName(host.ProgramFolder(), clock ? clock() : systemTime());
    if (platform::msgBox(QStringLiteral("Save file: ") + QString::fromStdString(name), platform::MsgButtons::YesNo, {},
                         platform::MsgIcon::None, 1, host.ProgramWindow()) != platform::MsgResult::Yes) {
        host.SetBusyPointer(false);
        return false;
    }
    // Two saves within one second share a name: the earlier file is only
    // replaced when the user agrees.
    if (!host.ConfirmOverwrite(name)) {
        host.SetBusyPointer(false);
        return false;
    }
    std::string why;
    const bool written = picture::SaveDIB(copy, name, 100, &why);
    host.SetBusyPointer(false);
    std::error_code ec;
    // The overload with an error code does not throw; a file whose length can't be read is
    // reported as a failure below.
    const auto length = written ? std::filesystem::file_size(name, ec) : 0;
    if (!written || ec) {
        tell(host, failure + QStringLiteral("\r\n") + QString::fromStdString(written ? ec.message() : why));
        return false;
    }
    tell(host, QStringLiteral("Picture copied in jpeg format to:\r\n") + QString::fromStdString(name) +
         QStringLiteral("\r\n") + QString::number(length) + QStringLiteral(" bytes"));
    return true;
}

void TriggerPhotofix(MainHost& host, CommandEngines& engines, QuickFixWindow& window, const WallClock& clock,
                     const std::string& mode)
{
    if (mode == "2" || mode == "1") {
        // The result is not needed here, as QuickSaveJpeg tells the user of success or failure
        // itself.
        QuickSaveJpeg(host, clock, mode == "1");
        return;
    }
    // A copy: a correction never changes the list, but the loop must not
    // depend on it.
    const std::vector<std::string> names = window.chosen().items();
    for (std::size_t i = 0; i < names.size(); ++i) {
        window.selectChosen(static_cast<int>(i));
        runCorrection(host, engines, names[i]);
    }
}

} // namespace kaleidra
