// The letter-tile window's files in the program folder: the settings file
// (<program>.cfg), read at the load step and written at the end, and the
// place of the scores file (<program>Scores.txt). A damaged settings file is
// kept aside before the defaults are written; one that could not be moved
// is never written over.
#pragma once

#include "games/wordtiles/common/Settings.h"

#include <QString>
#include <filesystem>
#include <string>

class QWidget;

namespace wordtiles {

class ConfigFile {
public:
    ConfigFile(QString program, bool lexitrail) : program_(std::move(program)), lexitrail_(lexitrail) {}

    std::filesystem::path path() const;
    std::filesystem::path topTenPath() const;

    // What the file holds, or the defaults of a failed read, with what the
    // game window adds before it writes.
    StoredSettings& stored() { return stored_; }
    const StoredSettings& stored() const { return stored_; }

    // How a read went: a missing file is the first run; anything else that
    // failed (an empty file too) names its problem.
    struct ReadResult {
        bool fine = false;
        bool missing = false;
        std::string problem;
    };
    // Reads the file into stored(); a failed read leaves the failed-read
    // defaults there (after the lines that could be read).
    ReadResult read();
    // After a failed read: the first run's message, or the damaged file set
    // aside as the user answers.
    void reportFailedRead(const ReadResult& result, QWidget* parent);
    // False once a damaged file could not be moved aside.
    bool writable() const { return !leftAlone_; }
    // Writes stored(); false after the message when it could not.
    bool write(QWidget* parent);

private:
    QString program_;
    bool lexitrail_;
    StoredSettings stored_;
    bool leftAlone_ = false; // something there could not be moved aside: never written over
};

} // namespace wordtiles
