// A patience's own settings file in the folder it starts in, read and written
// through the own-files layer. A file whose bytes the program's parser refuses
// (garbage, cut short, empty) or that cannot be read is set aside, the user
// told once, before the defaults are written in its place; what cannot be
// set aside (a folder) is left alone and never written to. A write that fails
// says so, and why, in the program's own words ("<name> could not be written").
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace patience {

// How a failed-write message ends: an old file stays as it was; where there
// was none, none was made.
std::string whatWasLeft(const std::filesystem::path& file);

class SettingsFileKeeper {
public:
    enum class Found { Read, Missing, SetAside, LeftInTheWay };

    SettingsFileKeeper(std::string name, QString title) : name_(std::move(name)), title_(std::move(title)) {}

    // Reads the file; `parse` takes its bytes and says whether they are whole
    // settings. Read: `parse` took them; Missing: nothing is there; SetAside:
    // damaged and moved aside (told); LeftInTheWay: damaged and still there
    // (told), so write() does nothing from now on.
    Found read(const std::function<bool(std::string_view)>& parse, QWidget* parent);
    // Rewrites the file; false, with a message, when it could not be written.
    bool write(std::string_view bytes, QWidget* parent);
    std::filesystem::path path() const;

private:
    std::string name_;
    QString title_;
    bool blocked_ = false;
};

} // namespace patience
