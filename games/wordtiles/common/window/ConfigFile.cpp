/*
 * Loads and saves a program's settings as text lines in a file in the program folder. read fills
 * stored_ and returns the outcome without showing a message; reportFailedRead takes a failed
 * outcome to the user, and write turns stored_ back into lines. lexitrail_ is passed to both the
 * parsing and the writing of those lines.
 */
#include "games/wordtiles/common/window/ConfigFile.h"

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"

namespace wordtiles {

std::filesystem::path ConfigFile::path() const
{
    return platform::findFile(platform::programFolder(), program_.toStdString() + ".cfg");
}

std::filesystem::path ConfigFile::topTenPath() const
{
    // The suffix joins the name directly: a program_ of "Abc" gives AbcScores.txt beside Abc.cfg.
    return platform::findFile(platform::programFolder(), program_.toStdString() + "Scores.txt");
}

ConfigFile::ReadResult ConfigFile::read()
{
    const platform::OwnFile file(path());
    const platform::OwnFileRead read = file.read();
    // An empty file, or one whose lines cannot be read, is the user's damaged file.
    ReadResult result;
    result.missing = read.missing();
    result.problem = read.reason;
    if (read.whole() && read.bytes.empty())
        result.problem = "it is empty";
    else if (read.whole() && !readSettingsLines(platform::splitLines(read.bytes), lexitrail_, stored_, &result.problem))
        result.problem = result.problem.empty() ? std::string("its settings cannot be read") : result.problem;
    // Only a file that was read whole but has unusable content is marked damaged, not a missing or
    // unreadable one. A failed parse always leaves a non-empty problem, through the fallback text
    // above, and both this test and fine depend on that.
    if (read.whole() && !result.problem.empty())
        file.damaged();
    result.fine = read.whole() && result.problem.empty();
    if (!result.fine)
        applyFailedReadDefaults(stored_);
    return result;
}

// Meant for a result that is not fine, since fine is not checked here. A missing file only brings
// a message; the file itself is not created here. Otherwise leftAlone_ becomes true when the file
// could not be set aside.
void ConfigFile::reportFailedRead(const ReadResult& result, QWidget* parent)
{
    const auto where = path();
    if (result.missing)
        platform::msgBox(QStringLiteral("Configuration file:\n%1\nnot found, default file will be created")
                             .arg(QString::fromStdString(where.string())),
                         platform::MsgButtons::Ok, program_, platform::MsgIcon::None, 1, parent);
    else
        leftAlone_ = !platform::setDamagedFileAside(where, QString::fromStdString(result.problem), program_, parent);
}

bool ConfigFile::write(QWidget* parent)
{
    const auto where = path();
    const platform::WriteResult written =
        platform::writeFileAtomic(where, platform::joinLines(settingsLines(stored_, lexitrail_, settingsStamp())));
    if (written)
        return true;
    platform::msgBox(QStringLiteral("Configuration file:\n%1\n%2 (%3), options not saved")
                         .arg(QString::fromStdString(where.string()),
                              lexitrail_ ? QStringLiteral("could not be accessed")
                                         : QStringLiteral("could not be created"),
                              QString::fromStdString(written.reason())),
                     platform::MsgButtons::Ok, program_, platform::MsgIcon::None, 1, parent);
    return false;
}

} // namespace wordtiles
