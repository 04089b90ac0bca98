#include "platform/sound.h"

#include "platform/media.h"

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

SoundPlayer* installed = nullptr;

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

MediaSoundPlayer* installedMedia = nullptr;

} // namespace

MediaSoundPlayer& mediaSoundPlayer()
{
    static AudioMediaSoundPlayer instance;
    return installedMedia ? *installedMedia : instance;
}

void setMediaSoundPlayer(MediaSoundPlayer* replacement)
{
    installedMedia = replacement;
}

void PlaySoundFile(const QString& path, int mode)
{
    if (mode == 0)
        mediaSoundPlayer().play(path);
    else if (mode == 1)
        mediaSoundPlayer().stop();
}

SoundPlayer& soundPlayer()
{
    return installed ? *installed : audioPlayer();
}

void setSoundPlayer(SoundPlayer* replacement)
{
    installed = replacement;
}

} // namespace platform
