// The view window's sound player (the Mp3Class members the viewer calls)
// over a playing device. The device is the suite's media playback
// (platform/media.h) in the program and a fake in tests; paths go to it as
// file URLs, never inside a command text. A file that cannot be played, or
// any file on a machine without an audio device, plays nothing and has
// length 0.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace viewer {

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    virtual void open(const std::string& path) = 0;   // "" closes
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;                          // stops and rewinds
    virtual std::int64_t positionMs() const = 0;
    virtual std::int64_t durationMs() const = 0;     // 0 when unknown or unplayable
};
std::unique_ptr<SoundDevice> makeMediaSoundDevice();

class Mp3Class {
public:
    explicit Mp3Class(std::unique_ptr<SoundDevice> device) : device_(std::move(device)) {}
    // The sound file (MP3File); "" when none is set.
    const std::string& file() const { return file_; }
    void setFile(const std::string& path) { file_ = path; }

    void MP3Play();        // closes, opens file() (trimmed) and plays from the start
    void MP3Stop();        // closes the device
    void MP3Pause();
    void MP3Resume();
    std::int64_t MP3PositionInSec() const;
    std::int64_t MP3DurationInSec() const;
    std::int64_t positionMs() const { return device_->positionMs(); }
    std::int64_t durationMs() const { return device_->durationMs(); }
    SoundDevice& device() { return *device_; }

private:
    std::unique_ptr<SoundDevice> device_;
    std::string file_;
};

} // namespace viewer
