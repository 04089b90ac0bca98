#include "platform/random.h"

#include <chrono>
#include <cstring>
#include <ctime>

namespace platform {

namespace {

constexpr std::uint32_t kMask = 0xFFFFFF;
constexpr double kScale = 16777216.0; // 2^24

std::optional<float> heldClock;

float clockSeconds()
{
    if (heldClock)
        return *heldClock;
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    double fraction = duration<double>(now - system_clock::from_time_t(t)).count();
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction);
}

std::uint32_t step(std::uint32_t x)
{
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(x) * 0x43FD43FDu + 0xC39EC3u) & kMask);
}

} // namespace

double Random::next()
{
    state_ = step(state_);
    return state_ / kScale;
}

double Random::last() const
{
    return state_ / kScale;
}

double Random::restart(double n)
{
    // The single-precision bit pattern of n, folded into 24 bits: the same n
    // always lands on the same state, whatever came before.
    float f = static_cast<float>(n);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    state_ = (bits + (bits >> 24)) & kMask;
    lastClock_.reset();
    return next();
}

void Random::seed(double n)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &n, sizeof bits);
    auto high = static_cast<std::uint32_t>(bits >> 32);
    std::uint32_t folded = (high ^ (high >> 16)) & 0xFFFF;
    // Only bits 8..23 change: the low byte carries the old state forward, so
    // reseeding with the same clock value twice still gives new draws.
    state_ = (state_ & 0xFF) | (folded << 8);
}

void Random::seedFromClock()
{
    const float seconds = clockSeconds();
    // Mixing the same value again would keep only the low byte of the state
    // moving: a loop that reseeds before each draw would cycle within 256.
    if (lastClock_ == seconds)
        return;
    lastClock_ = seconds;
    seed(seconds);
}

HeldClock::HeldClock(float seconds)
{
    heldClock = seconds;
}

HeldClock::~HeldClock()
{
    heldClock.reset();
}

void HeldClock::set(float seconds)
{
    heldClock = seconds;
}

int Random::below(int count)
{
    if (count <= 0)
        return 0;
    int r = static_cast<int>(next() * count);
    return r < count ? r : count - 1;
}

int Random::between(int lo, int hi)
{
    if (hi < lo)
        return lo;
    auto span = static_cast<std::int64_t>(hi) - lo + 1;
    return static_cast<int>(lo + static_cast<std::int64_t>(next() * static_cast<double>(span)));
}

Random& rng()
{
    static Random generator;
    return generator;
}

} // namespace platform
