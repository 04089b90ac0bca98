// Wave sounds. Sound::play hands a wave file to the process-wide player, which
// plays it through the default audio output. With no audio device, a missing
// or unreadable file, or no application object, it does nothing and reports
// nothing. Whether sound is on is the program's switch: callers check it first.
// Tests install a RecordingSoundPlayer so that nothing is played.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& wavePath) = 0;
};

// The player in force (the audio output unless a test installed another).
SoundPlayer& soundPlayer();
// Installs `replacement` (not owned); nullptr restores the audio output.
void setSoundPlayer(SoundPlayer* replacement);

class Sound {
public:
    // Starts the wave file and returns at once; a sound still playing goes on.
    static void play(const QString& wavePath) { soundPlayer().play(wavePath); }
};

// Test double: lists the paths played, in order.
class RecordingSoundPlayer : public SoundPlayer {
public:
    void play(const QString& wavePath) override { played_ << wavePath; }
    const QStringList& played() const { return played_; }
    void clear() { played_.clear(); }

private:
    QStringList played_;
};

// Installs a player for the lifetime of the guard.
class ScopedSoundPlayer {
public:
    explicit ScopedSoundPlayer(SoundPlayer& p) { setSoundPlayer(&p); }
    ~ScopedSoundPlayer() { setSoundPlayer(nullptr); }
    ScopedSoundPlayer(const ScopedSoundPlayer&) = delete;
    ScopedSoundPlayer& operator=(const ScopedSoundPlayer&) = delete;
};

} // namespace platform
