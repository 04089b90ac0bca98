#include "platform/sound.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace platform {

namespace {

// Plays through QSoundEffect. Effects are kept per file, so a sound that the
// program repeats is read once; they live under an object owned by the
// application, so none outlives it.
class AudioSoundPlayer final : public SoundPlayer {
public:
    void play(const QString& wavePath) override
    {
        if (!QCoreApplication::instance() || wavePath.isEmpty())
            return;
        const QFileInfo file(wavePath);
        if (!file.isFile() || !file.isReadable())
            return;
        if (QMediaDevices::defaultAudioOutput().isNull())
            return;
        if (!owner_) {
            owner_ = new QObject(QCoreApplication::instance());
            effects_.clear();
        }
        const QString path = file.absoluteFilePath();
        QSoundEffect* effect = effects_.value(path);
        if (!effect) {
            effect = new QSoundEffect(owner_);
            effect->setSource(QUrl::fromLocalFile(path));
            effects_.insert(path, effect);
        }
        effect->play();
    }

private:
    QPointer<QObject> owner_;
    QHash<QString, QSoundEffect*> effects_;
};

AudioSoundPlayer& audioPlayer()
{
    static AudioSoundPlayer instance;
    return instance;
}

SoundPlayer* installed = nullptr;

// One QMediaPlayer, made on the first sound: making one on a machine whose
// default backend lacks its plugins can crash, so the FFmpeg backend is
// chosen first unless the user chose.
class AudioMediaSoundPlayer final : public MediaSoundPlayer {
public:
    void play(const QString& path) override
    {
        stop();
        if (!QCoreApplication::instance() || path.isEmpty())
            return;
        const QFileInfo file(path);
        if (!file.isFile() || !file.isReadable())
            return;
        if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", "ffmpeg");
        if (QMediaDevices::defaultAudioOutput().isNull())
            return;
        if (!owner_) {
            owner_ = new QObject(QCoreApplication::instance());
            player_ = new QMediaPlayer(owner_);
            player_->setAudioOutput(new QAudioOutput(owner_));
        }
        player_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
        player_->play();
    }
    void stop() override
    {
        if (owner_ && player_) {
            player_->stop();
            player_->setSource(QUrl());
        }
    }

private:
    QPointer<QObject> owner_;
    QMediaPlayer* player_ = nullptr; // a child of owner_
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
