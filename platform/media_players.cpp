// The media library's side of platform/sound.h: the players that make sound
// through Qt Multimedia. platform loads this library on the first sound (see
// sound.cpp) and asks for them through the functions at the end.
#include "platform/media.h"
#include "platform/sound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace platform {

namespace {

// Plays through QSoundEffect on the preferred device. Effects are kept per
// file, so a sound that the program repeats is read once; they live under the
// device watch, an object owned by the application, so none outlives it. When
// the devices change the effects go, and the next play makes them anew on the
// device then in force.
class AudioSoundPlayer final : public SoundPlayer {
public:
    void play(const QString& wavePath) override
    {
        if (!QCoreApplication::instance() || wavePath.isEmpty())
            return;
        const QFileInfo file(wavePath);
        if (!file.isFile() || !file.isReadable())
            return;
        if (!watch_) {
            watch_ = new AudioOutputsWatch(QCoreApplication::instance());
            effects_.clear();
            QObject::connect(watch_, &AudioOutputsWatch::changed, watch_, [this] { forget(); });
        }
        const AudioOutputs& outputs = watch_->watch();
        if (!outputs.available())
            return;
        const QString path = file.absoluteFilePath();
        QSoundEffect* effect = effects_.value(path);
        if (!effect) {
            effect = new QSoundEffect(outputs.preferred(), watch_);
            effect->setSource(QUrl::fromLocalFile(path));
            effects_.insert(path, effect);
        }
        effect->play();
    }

private:
    void forget()
    {
        for (QSoundEffect* effect : std::as_const(effects_)) {
            effect->stop();
            effect->deleteLater();
        }
        effects_.clear();
    }

    QPointer<AudioOutputsWatch> watch_;
    QHash<QString, QSoundEffect*> effects_;
};

AudioSoundPlayer& audioPlayer()
{
    static AudioSoundPlayer instance;
    return instance;
}

// One playback for the whole program, made on the first sound.
class AudioMediaSoundPlayer final : public MediaSoundPlayer {
public:
    void play(const QString& path) override
    {
        if (!QCoreApplication::instance())
            return;
        if (!playback_)
            playback_ = new MediaPlayback(QCoreApplication::instance());
        playback_->open(path);
        playback_->play();
    }
    void stop() override
    {
        if (playback_)
            playback_->open({});
    }

private:
    QPointer<MediaPlayback> playback_;
};

// The device behind platform::makeMediaDevice: a playback of its own, shown
// in the screen when there is one. The playback is a child of the screen, so
// a window's tests find it there; it goes with the device or the screen,
// whichever goes first.
class PlaybackDevice final : public MediaDevice {
public:
    explicit PlaybackDevice(QWidget* screen)
    {
        // The playback first: it picks the media back end the video widget uses.
        playback_ = new MediaPlayback(screen);
        if (screen) {
            auto* video = new QVideoWidget(screen);
            auto* layout = new QVBoxLayout(screen);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(video);
            playback_->setVideoOutput(video);
        }
    }
    ~PlaybackDevice() override { delete playback_.data(); }
    void open(const QString& path) override
    {
        if (playback_)
            playback_->open(path);
    }
    void play() override
    {
        if (playback_)
            playback_->play();
    }
    void pause() override
    {
        if (playback_)
            playback_->pause();
    }
    void stop() override
    {
        if (playback_)
            playback_->stop();
    }
    qint64 positionMs() const override { return playback_ ? playback_->positionMs() : 0; }
    qint64 durationMs() const override { return playback_ ? playback_->durationMs() : 0; }

private:
    QPointer<MediaPlayback> playback_;
};

} // namespace

} // namespace platform

extern "C" Q_DECL_EXPORT platform::MediaDevice* platform_media_device(QWidget* screen)
{
    return new platform::PlaybackDevice(screen);
}

extern "C" Q_DECL_EXPORT platform::SoundPlayer* platform_media_sound_player()
{
    return &platform::audioPlayer();
}

extern "C" Q_DECL_EXPORT platform::MediaSoundPlayer* platform_media_media_player()
{
    static platform::AudioMediaSoundPlayer instance;
    return &instance;
}
