// The profile: the start-up sequence (the pointer file names the profile;
// a missing or damaged one is made anew after a question), a profile applied
// to the window, the current one as the window shows it, the Program >
// Profile commands and the options window. A profile file is read whole
// before anything is applied, and replaced only by a whole new one.
#pragma once

#include "apps/catalyx/engine/profile.h"

#include <optional>
#include <string>

namespace catalyx {

class MainForm;
struct ListerState;

class ProfileCommands {
public:
    ProfileCommands(MainForm& window, ListerState& state) : w_(window), s_(state) {}

    // Pointer file, profile (asking to create one), its application. False
    // when the user declined.
    bool startUp();
    const std::string& profilePath() const { return profilePath_; }
    // The fonts, grid, tree indentation, columns and layout of `p`, and the
    // folder tree loaded anew.
    void applyProfile(const Profile& p);
    // The profile with the table's columns and the window's layout as shown.
    Profile currentProfile() const;
    // Writes the current profile to its file (on exit); false after the message.
    bool saveCurrent();

    void profileShow();
    void profileLoad();
    void profileSaveAs();
    void profileReset();
    void openOptions();
    // After the options window changed the look of the tables and trees.
    void applyLook();

private:
    // A profile named by the pointer file: read, missing, or what is wrong.
    struct NamedProfile {
        std::optional<Profile> profile;
        bool missing = false;
        std::string reason;
    };
    static NamedProfile readProfileAt(const std::string& path);
    // Both say why when the file could not be written.
    bool writeDefaultProfileAt(const std::string& path);
    void writePointer();

    MainForm& w_;
    ListerState& s_;
    std::string profilePath_;
    // Damaged files that could not be moved aside: never written over.
    bool pointerLeftAlone_ = false;
    bool profileLeftAlone_ = false;
};

} // namespace catalyx
