// A sound device that plays nothing, for the viewer's benchmarks and the
// window tests that open the viewer.
#pragma once

#include "apps/viewer/view/sound_player.h"

#include <cstdint>
#include <string>

namespace benchsupport {

struct SilentSound : viewer::SoundDevice {
    void open(const std::string&) override {}
    void play() override {}
    void pause() override {}
    void stop() override {}
    std::int64_t positionMs() const override { return 0; }
    std::int64_t durationMs() const override { return 0; }
};

} // namespace benchsupport
