// The media library's side of platform/sound.h: the players that make sound
// through Qt Multimedia. platform loads this library on the first sound (see
// sound.cpp) and asks for them through the two functions at the end.
#include "platform/media.h"
#include "platform/sound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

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

} // namespace

} // namespace platform

extern "C" Q_DECL_EXPORT platform::SoundPlayer* platform_media_sound_player()
{
    return &platform::audioPlayer();
}

extern "C" Q_DECL_EXPORT platform::MediaSoundPlayer* platform_media_media_player()
{
    static platform::AudioMediaSoundPlayer instance;
    return &instance;
}
