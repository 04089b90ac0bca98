/*
 * Reads a settings file through a caller's parser and rewrites it whole, telling the user when
 * either fails. A damaged file that cannot be set aside blocks this keeper for the rest of its
 * life, so read() has to come before write() for that protection to work.
 */
#include "games/patience/table/SettingsFileKeeper.h"

#include "platform/dialogs.h"
#include "platform/files.h"

namespace patience {

std::string whatWasLeft(const std::filesystem::path& file)
{
    std::error_code ec;
    // The link itself is examined, not its target, so a dangling link counts as something left. A
    // failed query throws nothing and counts as no file.
    return std::filesystem::exists(std::filesystem::symlink_status(file, ec)) ? "; it is left as it is."
                                                                               : "; no file was made.";
}

std::filesystem::path SettingsFileKeeper::path() const
{
    return platform::findFile(platform::currentFolder(), name_);
}

SettingsFileKeeper::Found SettingsFileKeeper::read(const std::function<bool(std::string_view)>& parse, QWidget* parent)
{
    const platform::OwnFile file(path());
    const platform::OwnFileRead found = file.read();
    if (found.missing())
        return Found::Missing;
    std::string problem = found.reason;
    if (found.whole()) {
        // The parser is never given empty bytes; an empty file is reported with a reason of its
        // own.
        if (!found.bytes.empty() && parse(found.bytes))
            return Found::Read;
        problem = found.bytes.empty() ? "it is empty" : "its settings lines cannot be read";
        file.damaged();
    }
    if (platform::setDamagedFileAside(file.path(), QString::fromStdString(problem), title_, parent))
        return Found::SetAside;
    blocked_ = true;
    return Found::LeftInTheWay;
}

bool SettingsFileKeeper::write(std::string_view bytes, QWidget* parent)
{
    if (blocked_)
        return false; // told when it could not be set aside
    // The path is looked up afresh for each write, not remembered from the read.
    const platform::WriteResult written = platform::writeFileAtomic(path(), bytes);
    if (written)
        return true;
    platform::msgBox(QString::fromStdString(name_ + " could not be written: " + written.reason() + whatWasLeft(path())),
                     platform::MsgButtons::Ok, title_, platform::MsgIcon::Exclamation, 1, parent);
    return false;
}

} // namespace patience
