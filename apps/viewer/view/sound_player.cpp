#include "apps/viewer/view/sound_player.h"

#include "platform/text.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace viewer {

namespace {

// The player is made on the first sound: a window that plays nothing never
// starts the media backend.
class MediaSoundDevice : public SoundDevice {
public:
    void open(const std::string& path) override
    {
        if (path.empty() && !player_)
            return;
        make();
        player_->stop();
        player_->setSource(path.empty() ? QUrl() : QUrl::fromLocalFile(QString::fromStdString(path)));
    }
    void play() override
    {
        if (player_)
            player_->play();
    }
    void pause() override
    {
        if (player_)
            player_->pause();
    }
    void stop() override
    {
        if (player_)
            player_->stop();
    }
    std::int64_t positionMs() const override { return player_ ? player_->position() : 0; }
    std::int64_t durationMs() const override
    {
        return player_ && player_->error() == QMediaPlayer::NoError ? player_->duration() : 0;
    }

private:
    void make()
    {
        if (player_)
            return;
        player_ = std::make_unique<QMediaPlayer>();
        output_ = std::make_unique<QAudioOutput>();
        player_->setAudioOutput(output_.get());
    }
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
};

} // namespace

std::unique_ptr<SoundDevice> makeMediaSoundDevice()
{
    return std::make_unique<MediaSoundDevice>();
}

void Mp3Class::MP3Play()
{
    device_->open({});
    device_->open(platform::trim(MP3File));
    if (!platform::trim(MP3File).empty())
        device_->play();
}

void Mp3Class::MP3Stop()
{
    device_->stop();
    device_->open({});
}

void Mp3Class::MP3Pause()
{
    device_->pause();
}

void Mp3Class::MP3Resume()
{
    device_->play();
}

std::int64_t Mp3Class::MP3PositionInSec() const
{
    return platform::roundHalfEven(static_cast<double>(device_->positionMs()) / 1000.0);
}

std::int64_t Mp3Class::MP3DurationInSec() const
{
    return platform::roundHalfEven(static_cast<double>(device_->durationMs()) / 1000.0);
}

} // namespace viewer
