#include "platform/sound.h"

#include "platform/module.h"
#include "platform/qt_text.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <QtDebug>

#include <sys/stat.h>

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
    MediaDevice* (*device)(QWidget* screen) = nullptr;
    QString problem; // why nothing plays, when the library is missing
};

const char* const kMediaModule = "platform_media";
const char* const kMediaJob = "media library";

template<typename Function>
Function mediaFunction(const char* symbol, QString& problem)
{
    const ModuleSymbol found = moduleSymbol(kMediaModule, symbol, kMediaJob);
    if (!found.address && problem.isEmpty())
        problem = QString::fromStdString(found.problem);
    return reinterpret_cast<Function>(found.address);
}

const MediaLibrary& mediaLibrary()
{
    static const MediaLibrary loaded = [] {
        MediaLibrary found;
        using SoundFactory = SoundPlayer* (*)();
        using MediaFactory = MediaSoundPlayer* (*)();
        if (auto make = mediaFunction<SoundFactory>("platform_media_sound_player", found.problem))
            found.sound = make();
        if (auto make = mediaFunction<MediaFactory>("platform_media_media_player", found.problem))
            found.media = make();
        found.device = mediaFunction<MediaDevice* (*)(QWidget*)>("platform_media_device", found.problem);
        if (!found.problem.isEmpty())
            qWarning().noquote() << "No sound:" << found.problem;
        return found;
    }();
    return loaded;
}

// Nothing to play (no application, no file) loads nothing. The file is
// looked at by its name's bytes, which Qt's file facts cannot always spell.
bool worthLoading(const QString& path)
{
    struct stat st {};
    return QCoreApplication::instance() && !path.isEmpty() && ::stat(ss(path).c_str(), &st) == 0 &&
           S_ISREG(st.st_mode);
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

class LoadingMediaDevice final : public MediaDevice {
public:
    explicit LoadingMediaDevice(QWidget* screen) : screen_(screen) {}
    void open(const QString& path) override
    {
        if (!real_ && worthLoading(path))
            load();
        if (real_)
            real_->open(path);
    }
    void play() override
    {
        if (real_)
            real_->play();
    }
    void pause() override
    {
        if (real_)
            real_->pause();
    }
    void stop() override
    {
        if (real_)
            real_->stop();
    }
    qint64 positionMs() const override { return real_ ? real_->positionMs() : 0; }
    qint64 durationMs() const override { return real_ ? real_->durationMs() : 0; }

private:
    void load()
    {
        const MediaLibrary& library = mediaLibrary();
        if (library.device) {
            real_.reset(library.device(screen_));
            return;
        }
        if (screen_ && !missing_) {
            // A video window without its pictures says why.
            missing_ = new QLabel(library.problem, screen_);
            missing_->setWordWrap(true);
            missing_->setAlignment(Qt::AlignCenter);
            auto* layout = new QVBoxLayout(screen_);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(missing_);
        }
    }

    QWidget* screen_ = nullptr;
    QLabel* missing_ = nullptr;
    std::unique_ptr<MediaDevice> real_;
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

std::unique_ptr<MediaDevice> makeMediaDevice(QWidget* screen)
{
    return std::make_unique<LoadingMediaDevice>(screen);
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
