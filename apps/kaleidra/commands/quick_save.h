// The quick fix window's trigger: run the chosen fixes in order through the
// menu rows (so each menu correction records its own undo picture), or save
// the picture as a JPEG in the program folder under a name made of the
// date and time, at half or full size.
#pragma once

#include <functional>
#include <string>

#include <QDateTime>

namespace kaleidra {

class CommandEngines;
class MainHost;
class QuickFixWindow;

// The wall-clock time the save names come from; tests give a fixed one.
using WallClock = std::function<QDateTime()>;
QDateTime systemTime();

// The save's file name: folder (with a separator added when missing) +
// ddMMMyy (English month) + "@" + hh-mm-ss + ".jpg".
std::string QuickSaveName(const std::string& folder, const QDateTime& when);

// Asks "Save file: " name (and, when a save of the same second exists, the
// host's overwrite question), then writes the picture (half size unless
// `fullSize`) at quality 100 and reports the name and length; a failure is
// reported and writes nothing. Pic1, Picture4 and PictureChanged stay as
// they were; no action is recorded. True when the file was written.
bool QuickSaveJpeg(MainHost& host, const WallClock& clock, bool fullSize);

// A quick fix request: mode "2" saves half size, "1" full size; any other mode
// runs window.chosen() first to last, selecting each as it runs. Unknown
// names are passed over.
void TriggerPhotofix(MainHost& host, CommandEngines& engines, QuickFixWindow& window, const WallClock& clock,
                     const std::string& mode);

} // namespace kaleidra
