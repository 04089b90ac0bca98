// The program's temporary folder: always a private QTemporaryDir made inside
// the folder the user chose (profile or Options), so the folder deleted at
// exit is only one this program made. Changing the choice makes a new
// private folder; the earlier ones stay until the object ends (files viewed
// from them may still be open), then all are removed.
#pragma once

#include <memory>
#include <string>
#include <vector>

class QTemporaryDir;

namespace viewer {

class TempFolders {
public:
    TempFolders();
    ~TempFolders();
    TempFolders(const TempFolders&) = delete;
    TempFolders& operator=(const TempFolders&) = delete;

    // Makes the chosen folder (and missing parents) and a private folder
    // inside it. An empty choice uses the system's temporary folder. False,
    // with nothing changed, when either cannot be made.
    bool choose(const std::string& chosen);
    // The private folder with a trailing "/", empty before choose() worked.
    std::string path() const;
    // The folder the user chose, with a trailing "/" (what the profile keeps).
    std::string chosen() const { return chosen_; }
    // Removes every private folder made so far (exit).
    void removeAll();

private:
    std::vector<std::unique_ptr<QTemporaryDir>> dirs_;
    std::string chosen_;
};

} // namespace viewer
