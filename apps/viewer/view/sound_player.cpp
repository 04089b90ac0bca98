#include "apps/viewer/view/sound_player.h"

#include "platform/text.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace viewer {

namespace {

class MediaSoundDevice : public SoundDevice {
public:
    MediaSoundDevice()
    {
        player_.setAudioOutput(&output_);
    }
    void open(const std::string& path) override
    {
        player_.stop();
        player_.setSource(path.empty() ? QUrl() : QUrl::fromLocalFile(QString::fromStdString(path)));
    }
    void play() override { player_.play(); }
    void pause() override { player_.pause(); }
    void stop() override { player_.stop(); }
    std::int64_t positionMs() const override { return player_.position(); }
    std::int64_t durationMs() const override
    {
        return player_.error() == QMediaPlayer::NoError ? player_.duration() : 0;
    }

private:
    QMediaPlayer player_;
    QAudioOutput output_;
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
