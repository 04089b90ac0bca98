#include "platform/sound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QtDebug>

#include <dlfcn.h>

namespace platform {

namespace {

// The players that make sound live in the media library (libplatform_media,
// built beside this one), which pulls Qt Multimedia and some twenty libraries
// of the sound server and the codecs into the process: about a third of a
// small program's start-up. So it is loaded on the first sound, never at
// start, and a program that plays nothing never loads it.
struct MediaLibrary {
    SoundPlayer* sound = nullptr;
    MediaSoundPlayer* media = nullptr;
};

const MediaLibrary& mediaLibrary()
{
    static const MediaLibrary loaded = [] {
        MediaLibrary found;
        Dl_info self{};
        if (dladdr(reinterpret_cast<void*>(&soundPlayer), &self) == 0 || !self.dli_fname)
            return found;
        const QString folder = QFileInfo(QString::fromLocal8Bit(self.dli_fname)).absolutePath();
        QLibrary library(folder + QStringLiteral("/libplatform_media.so"));
        if (!library.load()) {
            qWarning().noquote() << "No sound:" << library.errorString();
            return found;
        }
        using SoundFactory = SoundPlayer* (*)();
        using MediaFactory = MediaSoundPlayer* (*)();
        if (auto make = reinterpret_cast<SoundFactory>(library.resolve("platform_media_sound_player")))
            found.sound = make();
        if (auto make = reinterpret_cast<MediaFactory>(library.resolve("platform_media_media_player")))
            found.media = make();
        return found;
    }();
    return loaded;
}

// Nothing to play (no application, no file) loads nothing.
bool worthLoading(const QString& path)
{
    return QCoreApplication::instance() && !path.isEmpty() && QFileInfo(path).isFile();
}

class LoadingSoundPlayer final : public SoundPlayer {
public:
    void play(const QString& wavePath) override
    {
        if (!worthLoading(wavePath))
            return;
        if (SoundPlayer* player = mediaLibrary().sound)
            player->play(wavePath);
    }
};

class LoadingMediaSoundPlayer final : public MediaSoundPlayer {
public:
    void play(const QString& path) override
    {
        // A new sound stops the one before, even one that cannot play.
        if (!worthLoading(path)) {
            stop();
            return;
        }
        if (MediaSoundPlayer* player = mediaLibrary().media) {
            used_ = true;
            player->play(path);
        }
    }
    void stop() override
    {
        if (used_) // nothing played yet: nothing to stop, nothing to load
            mediaLibrary().media->stop();
    }

private:
    bool used_ = false;
};

SoundPlayer* installedSoundPlayer = nullptr;
MediaSoundPlayer* installedMedia = nullptr;

} // namespace

MediaSoundPlayer& mediaSoundPlayer()
{
    static LoadingMediaSoundPlayer instance;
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
    static LoadingSoundPlayer instance;
    return installedSoundPlayer ? *installedSoundPlayer : instance;
}

void setSoundPlayer(SoundPlayer* replacement)
{
    installedSoundPlayer = replacement;
}

} // namespace platform
