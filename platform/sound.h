// Wave sounds. Sound::play hands a wave file to the process-wide player, which
// plays it on the audio device platform/media.h names. With no audio device, a
// missing or unreadable file, or no application object, it does nothing and
// reports nothing. Whether sound is on is the program's switch: callers check it first.
// Tests install a RecordingSoundPlayer so that nothing is played.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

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

// Sound files of any kind the media system reads (MP3, WAV, AU, MIDI where it
// can), one at a time: starting one stops the one before. Behind it is one
// MediaPlayback (platform/media.h), made on the first play. Silent with no
// audio device or for a file that cannot be read. Tests install a
// RecordingMediaSoundPlayer.
class MediaSoundPlayer {
public:
    virtual ~MediaSoundPlayer() = default;
    virtual void play(const QString& path) = 0;
    virtual void stop() = 0;
};

MediaSoundPlayer& mediaSoundPlayer();
// Installs `replacement` (not owned); nullptr restores the media system's.
void setMediaSoundPlayer(MediaSoundPlayer* replacement);

// Mode 0 plays the file (stopping any sound before), mode 1 stops; any
// other mode does nothing.
void PlaySoundFile(const QString& path, int mode);

// Test double: lists what was played and counts the stops.
class RecordingMediaSoundPlayer : public MediaSoundPlayer {
public:
    void play(const QString& path) override { played_ << path; }
    void stop() override { ++stops_; }
    const QStringList& played() const { return played_; }
    int stops() const { return stops_; }

private:
    QStringList played_;
    int stops_ = 0;
};

class ScopedMediaSoundPlayer {
public:
    explicit ScopedMediaSoundPlayer(MediaSoundPlayer& p) { setMediaSoundPlayer(&p); }
    ~ScopedMediaSoundPlayer() { setMediaSoundPlayer(nullptr); }
    ScopedMediaSoundPlayer(const ScopedMediaSoundPlayer&) = delete;
    ScopedMediaSoundPlayer& operator=(const ScopedMediaSoundPlayer&) = delete;
};

// One media file at a time for a window with its own sound or video
// controls: a MediaPlayback (platform/media.h) behind it, made with the first
// file that can be played, so the media library loads only then. With a
// screen, a video shows in it, filling it; where the media library is missing
// the screen says so instead. Positions and durations are 0 until a file plays.
class MediaDevice {
public:
    virtual ~MediaDevice() = default;
    virtual void open(const QString& path) = 0; // stops what plays; "" closes
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0; // and back to the start
    virtual qint64 positionMs() const = 0;
    virtual qint64 durationMs() const = 0;
};

// `screen` (not owned) must outlive the device.
std::unique_ptr<MediaDevice> makeMediaDevice(QWidget* screen = nullptr);

} // namespace platform
