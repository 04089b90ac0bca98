#include "platform/sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMediaDevices>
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

} // namespace

SoundPlayer& soundPlayer()
{
    return installed ? *installed : audioPlayer();
}

void setSoundPlayer(SoundPlayer* replacement)
{
    installed = replacement;
}

} // namespace platform
