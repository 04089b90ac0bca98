/*
 * Plays one sound file through a SoundDevice and supplies the device that forwards its calls to
 * the platform's media playback. Playing reopens the device on the trimmed path, stopping closes
 * it, and positions and lengths in milliseconds are rounded to whole seconds.
 */
#include "apps/viewer/view/sound_player.h"

#include "platform/qt_text.h"
#include "platform/sound.h"
#include "platform/text.h"

namespace viewer {

namespace {

// The suite's one media playback: with no audio device it plays nothing and
// reports length 0, and the media library loads only with the first sound.
class MediaSoundDevice : public SoundDevice {
public:
    void open(const std::string& path) override { device_->open(platform::qs(path)); }
    void play() override { device_->play(); }
    void pause() override { device_->pause(); }
    void stop() override { device_->stop(); }
    std::int64_t positionMs() const override { return device_->positionMs(); }
    std::int64_t durationMs() const override { return device_->durationMs(); }

private:
    std::unique_ptr<platform::MediaDevice> device_ = platform::makeMediaDevice();
};

} // namespace

std::unique_ptr<SoundDevice> makeMediaSoundDevice()
{
    return std::make_unique<MediaSoundDevice>();
}

void Mp3Class::MP3Play()
{
    // Closes whatever was open, so playing the same file again starts over with a fresh open.
    device_->open({});
    device_->open(platform::trim(file_));
    // With a blank path the open above was just another close, so there is nothing to start.
    if (!platform::trim(file_).empty())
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
    // Halves go to the even second: 2500 ms gives 2 and 3500 ms gives 4.
    return platform::roundHalfEven(static_cast<double>(device_->positionMs()) / 1000.0);
}

std::int64_t Mp3Class::MP3DurationInSec() const
{
    return platform::roundHalfEven(static_cast<double>(device_->durationMs()) / 1000.0);
}

} // namespace viewer
