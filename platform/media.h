// Media playback: every sound and video file the suite plays goes through here.
//
// AudioOutputs says whether an audio output device exists and which one to
// use. The media back end crashes when it is given an audio output on a
// machine without a device, so nothing here makes an audio output (or, for
// sounds, a player at all) unless the list in force names a device. A device
// that appears later is used from the next open or play on; a device that goes
// away is let go at once. Tests install a FakeAudioOutputs with
// setAudioOutputs(); the system's list is read only when something is played,
// so a program that plays nothing never starts the media back end.
#pragma once

#include <QAudioDevice>
#include <QObject>
#include <QPointer>
#include <QString>

#include <string>

class QAudioOutput;
class QFile;
class QMediaPlayer;

namespace platform {

class AudioOutputs : public QObject {
    Q_OBJECT
public:
    // The device to play on; null when there is none. A fake may name a
    // device by available() alone and return a null one here.
    virtual QAudioDevice preferred() const = 0;
    virtual bool available() const = 0;

signals:
    void changed(); // a device came, went, or another became the default
};

// The list in force: the system's (over QMediaDevices) unless a test
// installed another.
AudioOutputs& audioOutputs();
// Installs `replacement` (not owned); nullptr puts back the system's.
void setAudioOutputs(AudioOutputs* replacement);

// A device list a test sets by hand: empty until setAvailable(true).
class FakeAudioOutputs : public AudioOutputs {
    Q_OBJECT
public:
    QAudioDevice preferred() const override { return {}; }
    bool available() const override { return available_; }
    void setAvailable(bool on)
    {
        available_ = on;
        emit changed();
    }

private:
    bool available_ = false;
};

class ScopedAudioOutputs {
public:
    explicit ScopedAudioOutputs(AudioOutputs& outputs) { setAudioOutputs(&outputs); }
    ~ScopedAudioOutputs() { setAudioOutputs(nullptr); }
    ScopedAudioOutputs(const ScopedAudioOutputs&) = delete;
    ScopedAudioOutputs& operator=(const ScopedAudioOutputs&) = delete;
};

// Calls `onChange` whenever the list in force reports a change, following the
// list a test installs or removes; made on the first watch() call.
class AudioOutputsWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The list in force, now watched.
    AudioOutputs& watch();

signals:
    void changed();

private:
    QPointer<AudioOutputs> watched_;
    QMetaObject::Connection link_;
};

// One media file at a time, heard on the preferred device and, when a video
// output is set, shown there. With no audio device a sound is not played at
// all (no player is made: position and duration stay 0), while a video still
// plays, silently. A file that is missing or cannot be read plays nothing.
class MediaPlayback : public QObject {
    Q_OBJECT
public:
    // Picks the media back end (FFmpeg unless QT_MEDIA_BACKEND says), so make
    // it before its video output; it makes nothing else until a file plays.
    explicit MediaPlayback(QObject* parent = nullptr);
    ~MediaPlayback() override;

    // Where the pictures go (a QVideoWidget, QGraphicsVideoItem or
    // QVideoSink); without one the file is only heard.
    void setVideoOutput(QObject* output);
    void open(const QString& path); // a name's bytes as qs() gives them; stops what plays; "" closes
    void play();                    // from where it stands; again after stop
    void pause();
    void stop(); // and back to the start
    qint64 positionMs() const;
    qint64 durationMs() const; // 0 when unknown, unplayable or not played

    // What is made, for tests: both null until something can be played.
    QMediaPlayer* player() const { return player_; }
    QAudioOutput* audioOutput() const { return output_; }

private:
    void prepare(); // player, output and source for the file and devices now
    void devicesChanged();
    void dropOutput();
    void closeSource();
    bool hasSource() const;

    std::string path_; // the file's name, its bytes
    QFile* source_ = nullptr; // what the player reads, a child of the player
    QPointer<QObject> video_;
    QMediaPlayer* player_ = nullptr;  // a child of this
    QAudioOutput* output_ = nullptr;  // a child of this
    AudioOutputsWatch watch_;
};

} // namespace platform
