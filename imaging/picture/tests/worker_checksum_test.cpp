// Every worker's output, byte for byte, on small odd-sized pictures: a 64-bit
// FNV-1a of each output (size, row length and every byte, padding included)
// against the value the straightforward loops gave, with one thread and with
// several. Faster versions of the workers must keep each of these.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "imaging/picture/effect_host.h"
#include "imaging/picture/filter.h"
#include "imaging/picture/histogram.h"
#include "imaging/picture/img_process.h"
#include "imaging/picture/parallel.h"
#include "imaging/picture/pixel_buffer.h"
#include "platform/random.h"

namespace picture {
namespace {

// Takes the running hash and returns the new one, so blocks are chained by passing the result of
// one call to the next. The order of the calls therefore counts.
std::uint64_t fnv(std::uint64_t h, const void* data, std::size_t n)
{
    const auto* p = static_cast<const std::uint8_t*>(data);
    for (std::size_t i = 0; i < n; ++i) {
        // FNV-1a mixes the byte in before it multiplies; the other order is a different hash and
        // would match none of the recorded values.
        h ^= p[i];
        h *= 0x100000001b3ull;
    }
    return h;
}

std::uint64_t fnv(std::uint64_t h, const PixelBuffer& b)
{
    // The shape goes in first because different pictures can have the same bytes: padded buffers
    // of 1 by 3 and 3 by 1 both hold 12. The three numbers are hashed as they lie in memory, so
    // the recorded values belong to one byte order.
    const std::int32_t shape[3] = {b.width, b.height, b.rowBytes};
    h = fnv(h, shape, sizeof shape);
    return fnv(h, b.bytes.data(), b.bytes.size());
}

// A quarter of the pixels grey (all three bytes equal), the rest any colour;
// a smooth variant adds gradients so neighbours are alike, as in a photo.
PixelBuffer makePicture(int w, int h, bool padded, std::uint32_t seed, bool smooth)
{
    PixelBuffer p = padded ? PixelBuffer::padded(w, h) : PixelBuffer::unpadded(w, h);
    std::uint32_t s = seed;
    // Unsigned arithmetic wraps at 32 bits, so a seed gives the same picture on each platform. The
    // top eight bits are used because the low bits of such a generator repeat after a short cycle.
    // One call more or less, or in another place, changes all the pixels after it and so the
    // recorded checksums.
    auto next = [&] {
        s = s * 1664525u + 1013904223u;
        return static_cast<int>(s >> 24);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* q = p.row(y) + 3 * x;
            if (smooth) {
                // next() / 16 is 0 to 15, so the noise is -8 to 7. One value serves all three
                // channels, and the clamp keeps the ends in a byte: 255 + 7 stays 255.
                const int n = next() / 16 - 8;
                // A picture one pixel wide would divide by zero without the max; there x is 0 and
                // the gradient is 0.
                q[0] = static_cast<std::uint8_t>(std::clamp(x * 255 / std::max(1, w - 1) + n, 0, 255));
                q[1] = static_cast<std::uint8_t>(std::clamp(y * 255 / std::max(1, h - 1) + n, 0, 255));
                // Red climbs in steps of 4 and drops from 252 to 0 where x + y reaches 64, which
                // puts sharp edges into the smooth picture.
                q[2] = static_cast<std::uint8_t>(std::clamp((x + y) * 4 % 256 + n, 0, 255));
            } else if ((next() & 3) == 0) {
                // One draw decides on grey and a second gives the level, so the level does not
                // depend on the test for the low two bits.
                q[0] = q[1] = q[2] = static_cast<std::uint8_t>(next());
            } else {
                // Separate statements fix the order of the draws as blue, green, red.
                q[0] = static_cast<std::uint8_t>(next());
                q[1] = static_cast<std::uint8_t>(next());
                q[2] = static_cast<std::uint8_t>(next());
            }
        }
    // Padding bytes hold something too, so a worker that writes them shows.
    for (int y = 0; y < h; ++y)
        for (int i = 3 * w; i < p.rowBytes; ++i)
            p.row(y)[i] = static_cast<std::uint8_t>(next());
    return p;
}

// Built at the first call and then shared by all cases, so a worker must be given a copy. The
// sizes include a single pixel, a single column and a single row, where neighbours are missing,
// and one buffer made without padding.
const std::vector<PixelBuffer>& pictures()
{
    static const std::vector<PixelBuffer> all = [] {
        std::vector<PixelBuffer> v;
        // The order, sizes and seeds are part of the checksums: runCase folds the outputs one
        // after another, so a change here alters the recorded values of all cases.
        v.push_back(makePicture(37, 23, true, 1, false));
        v.push_back(makePicture(1, 1, true, 2, false));
        v.push_back(makePicture(1, 17, true, 3, false));
        v.push_back(makePicture(19, 1, true, 4, false));
        v.push_back(makePicture(37, 23, false, 5, false));
        v.push_back(makePicture(5, 5, true, 6, false));
        v.push_back(makePicture(41, 29, true, 7, true));
        v.push_back(makePicture(130, 70, true, 8, true));
        v.push_back(makePicture(66, 131, true, 9, false));
        return v;
    }();
    return all;
}

// A picture beyond the size where colour reduction remembers nearest colours.
const PixelBuffer& largePicture()
{
    static const PixelBuffer p = makePicture(613, 437, true, 10, true);
    return p;
}

// The name is the key into the table of recorded checksums, so it must be unique and stay as it
// is. The operation changes the buffer in place and may replace it with one of another size.
struct WorkerCase {
    std::string name;
    std::function<void(PixelBuffer&, HeadlessHost&)> op;
    bool large = false;   // also run on the large picture
};

// Lists the cases in the order they run. That order matters where a case sets a global such as
// LumaFiltering or the reduced palette, as the next case meets what it leaves. The operations are
// only stored here and run later, so they capture loop variables by value.
std::vector<WorkerCase> cases()
{
    std::vector<WorkerCase> v;
    auto add = [&](std::string name, std::function<void(PixelBuffer&, HeadlessHost&)> op, bool large = false) {
        v.push_back({std::move(name), std::move(op), large});
    };
    // ---- filters ----
    const std::vector<double> user3{1, -2, 3, 0, 5, 0, -1, 2, 1};
    std::vector<double> user5(25);
    // Gives -1, 1, 3, 0, 2 in each row of five, since 7i mod 5 repeats after five steps. The
    // kernel is uneven from left to right, so a mirrored one changes the result, and its sum is
    // 25.
    for (int i = 0; i < 25; ++i)
        user5[static_cast<std::size_t>(i)] = (i * 7) % 5 - 1;
    for (int kind = 1; kind <= 12; ++kind)
        for (int size : {1, 3, 5})
            for (int reverse = 0; reverse < 2; ++reverse)
                for (int bpp : {4, 3}) {
                    // With bpp 3, size 5 is run for just these two kinds; the combinations skipped
                    // here need no recorded checksum.
                    if (bpp == 3 && size == 5 && kind != kBox && kind != kUserKernel)
                        continue;
                    std::ostringstream name;
                    name << (reverse ? "deconvolve " : "convolve ") << kind << " size " << size << " bpp " << bpp;
                    add(name.str(), [=](PixelBuffer& p, HeadlessHost& host) {
                        cFilter f(&host);
                        f.setBPP(bpp);
                        f.setKernelSize(size);
                        // A fresh copy for each picture, so nothing a filter does to the kernel
                        // reaches the next run.
                        std::vector<double> k = size == 5 ? user5 : user3;
                        // Size 1 takes a kernel of a single value instead of the nine in user3.
                        if (kind == kUserKernel && size == 1)
                            k = {3};
                        if (reverse)
                            f.DeConvolve(p, kind, k);
                        else
                            f.Convolve(p, kind, k);
                    });
                }
    add("convolve gaussian power 3 sd 1.5 size 5", [](PixelBuffer& p, HeadlessHost& host) {
        cFilter f(&host);
        f.setKernelSize(5);
        f.setFilterPower(3);
        f.setGaussian_SD(1.5f);
        std::vector<double> k;
        f.Convolve(p, kGaussian, k);
    });
    add("deconvolve exponential power 2 size 3", [](PixelBuffer& p, HeadlessHost& host) {
        cFilter f(&host);
        f.setFilterPower(2);
        std::vector<double> k;
        f.DeConvolve(p, kExponential, k);
    });
    add("convolve box size 7 colour channels", [](PixelBuffer& p, HeadlessHost& host) {
        cFilter f(&host);
        f.setKernelSize(7);
        // This switch is global. It must be true again before the next case, or the filters after
        // it would run on separate channels and miss their checksums.
        LumaFiltering = false;
        std::vector<double> k;
        f.Convolve(p, kBox, k);
        LumaFiltering = true;
    });
    for (int type = 1; type <= 4; ++type)
        for (int size : {1, 3, 5, 7})
            for (int bpp : {4, 3}) {
                std::ostringstream name;
                name << "rank " << type << " size " << size << " bpp " << bpp;
                add(name.str(), [=](PixelBuffer& p, HeadlessHost& host) {
                    cFilter f(&host);
                    f.setBPP(bpp);
                    f.setKernelSize(size);
                    f.RankFilter(p, type);
                });
            }
    for (int type = 2; type <= 3; ++type)
        add("rank " + std::to_string(type) + " size 5 colour channels", [=](PixelBuffer& p, HeadlessHost& host) {
            cFilter f(&host);
            f.setKernelSize(5);
            LumaFiltering = false;
            f.RankFilter(p, type);
            LumaFiltering = true;
        });
    for (int kind = 13; kind <= 16; ++kind)
        for (int dir = 0; dir < 8; ++dir)
            for (int grey = 0; grey < 2; ++grey) {
                std::ostringstream name;
                name << "edge " << kind << " direction " << dir << (grey ? " grey" : "");
                add(name.str(), [=](PixelBuffer& p, HeadlessHost& host) {
                    cFilter f(&host);
                    f.EdgeDetection(p, kind, dir, grey != 0);
                });
            }
    // ---- histogram ----
    for (int type = 0; type <= 5; ++type)
        for (int bpp : {4, 3}) {
            add("equalize type " + std::to_string(type) + " bpp " + std::to_string(bpp), [=](PixelBuffer& p, HeadlessHost&) {
                cHistogram h;
                h.setBPP(bpp);
                h.EqualizeHisto(p, type);
            });
            for (int delta : {0, 2, 10})
                add("stretch type " + std::to_string(type) + " delta " + std::to_string(delta) + " bpp " + std::to_string(bpp),
                    [=](PixelBuffer& p, HeadlessHost&) {
                        cHistogram h;
                        h.setBPP(bpp);
                        // Delta 10 is also the case with the halved factor, so both factors are
                        // covered without another loop; the name shows just the delta.
                        float factor = delta == 10 ? 0.5f : 1.0f;
                        h.StretchHisto(p, delta, factor, type);
                    });
        }
    // ---- colour workers ----
    for (int kind = 0; kind < 3; ++kind)
        for (int amount : {0, 25, 50, 70, 100})
            for (int channel = 0; channel <= 3; ++channel) {
                std::ostringstream name;
                name << "table " << kind << " amount " << amount << " channel " << channel;
                add(name.str(), [=](PixelBuffer& p, HeadlessHost& host) {
                    cImgProcess ip(&host);
                    const auto c = static_cast<std::int16_t>(channel);
                    if (kind == 0)
                        ip.ChangeBrightness(p, amount, c);
                    else if (kind == 1)
                        ip.ChangeContrast(p, amount, c);
                    else
                        ip.ChangeGamma(p, amount, c);
                });
            }
    add("grey scale", [](PixelBuffer& p, HeadlessHost& host) { cImgProcess(&host).GrayScale(p); });
    add("black and white", [](PixelBuffer& p, HeadlessHost& host) { cImgProcess(&host).BlackWhite(p); });
    add("negative", [](PixelBuffer& p, HeadlessHost& host) { cImgProcess(&host).Negative(p); });
    for (const char* text : {"0", "30", "77", "-20", "200"})
        add(std::string("colourise ") + text, [=](PixelBuffer& p, HeadlessHost& host) {
            // The amount is not an argument of the worker but text held by the host, so it has to
            // be set before the call.
            host.setParameterText(text);
            cImgProcess(&host).Colourise(p);
        }, true);
    for (const char* text : {"0", "60", "255", "400"})
        add(std::string("fade ") + text, [=](PixelBuffer& p, HeadlessHost& host) {
            host.setParameterText(text);
            cImgProcess(&host).Fade(p);
        });
    for (int percent : {0, 40, 100})
        add("noise " + std::to_string(percent), [=](PixelBuffer& p, HeadlessHost& host) {
            cImgProcess ip(&host);
            std::uint32_t s = 99;
            // The seed is captured by value and the lambda is made anew for each picture, so each
            // one starts the same sequence. The result is 24 bits divided by 2^24, from 0 up to
            // but not including 1.
            ip.setRandom([s]() mutable {
                s = s * 1103515245u + 12345u;
                return static_cast<double>((s >> 8) & 0xFFFFFF) / 16777216.0;
            });
            ip.AddNoise(p, percent);
        });
    add("noise 40 program generator", [](PixelBuffer& p, HeadlessHost& host) {
        // The program's generator is shared, so its state is set first; otherwise the result would
        // depend on what ran before.
        platform::rng().setState(0x123456);
        cImgProcess(&host).AddNoise(p, 40);
        // The generator's state after the run is part of the result.
        const std::uint32_t state = platform::rng().state();
        // The four bytes go after the pixels, and the hash covers the whole vector. A worker that
        // draws more or fewer numbers fails here even when its pixels are right.
        p.bytes.insert(p.bytes.end(), reinterpret_cast<const std::uint8_t*>(&state),
                       reinterpret_cast<const std::uint8_t*>(&state) + sizeof state);
    });
    for (int diffuse = 0; diffuse < 2; ++diffuse) {
        add(std::string("reduce colours cube") + (diffuse ? " diffused" : ""), [=](PixelBuffer& p, HeadlessHost& host) {
            // The palette and its flag are global, so the case sets both and does not rely on an
            // earlier one.
            BuildCubePalette();
            PaletteReady = true;
            cImgProcess(&host).ReduceColors(p, diffuse != 0);
        }, true);
        add(std::string("reduce colours own palette") + (diffuse ? " diffused" : ""), [=](PixelBuffer& p, HeadlessHost& host) {
            std::uint32_t s = 5;
            for (auto& e : ReducedPalette) {
                s = s * 1664525u + 1013904223u;
                e = {static_cast<std::uint8_t>(s >> 24), static_cast<std::uint8_t>(s >> 16), static_cast<std::uint8_t>(s >> 8)};
            }
            // Two equal entries make a nearest-colour search meet a tie.
            ReducedPalette[7] = ReducedPalette[3];
            cImgProcess(&host).ReduceColors(p, diffuse != 0);
            // Puts the colour cube back for the cases that follow. The flag is not set in this
            // case, which runs with what the cube case before it left.
            BuildCubePalette();
        }, true);
    }
    // ---- displacement and geometry ----
    for (const char* text : {"0", "1", "3", "10", "0.3"})
        add(std::string("bathroom ") + text, [=](PixelBuffer& p, HeadlessHost& host) {
            host.setParameterText(text);
            cImgProcess(&host).BathRoom(p);
        });
    add("melt", [](PixelBuffer& p, HeadlessHost& host) { cImgProcess(&host).Melt(p); });
    add("relief", [](PixelBuffer& p, HeadlessHost& host) { cImgProcess(&host).Relief(p); });
    for (const char* text : {"", "1", "3", "8", "40"})
        add(std::string("pixelize ") + text, [=](PixelBuffer& p, HeadlessHost& host) {
            host.setParameterText(text);
            cImgProcess(&host).Pixelize(p, 0);
        });
    for (int rMax : {0, 9})
        for (std::int32_t colour : {0, 0x123456}) {
            const std::string tail = " radius " + std::to_string(rMax) + " colour " + std::to_string(colour);
            add("caricature" + tail, [=](PixelBuffer& p, HeadlessHost& host) {
                // A captured value is const inside the lambda, so the worker gets a variable of
                // its own, with the same colour at the start of each run.
                std::int32_t c = colour;
                cImgProcess(&host).Caricature(p, rMax, c);
            });
            add("fish eye" + tail, [=](PixelBuffer& p, HeadlessHost& host) {
                std::int32_t c = colour;
                cImgProcess(&host).FishEye(p, rMax, c);
            });
            add("swirl" + tail, [=](PixelBuffer& p, HeadlessHost& host) {
                // Radius 0 goes with angle 0 and radius 9 with 7.5.
                cImgProcess(&host).Swirle(p, rMax == 0 ? 0.0f : 7.5f, static_cast<float>(rMax), colour);
            });
        }
    for (int dir : {0, 1, 2}) {
        add("flip " + std::to_string(dir), [=](PixelBuffer& p, HeadlessHost& host) { cImgProcess(&host).Flip(p, dir); });
        add("rotate " + std::to_string(dir), [=](PixelBuffer& p, HeadlessHost& host) { cImgProcess(&host).Rotate(p, dir); });
    }
    struct Size {
        int w, h;
    };
    // Several sizes enlarge one side and shrink the other: 200x3 on the 37 by 23 picture does both
    // at once.
    for (Size s : {Size{1, 1}, Size{7, 5}, Size{18, 11}, Size{50, 47}, Size{200, 3}, Size{3, 90}})
        add("resample " + std::to_string(s.w) + "x" + std::to_string(s.h), [=](PixelBuffer& p, HeadlessHost& host) {
            cImgProcess(&host).Resample(s.w, s.h, p);
        });
    // Integer halves: the 19 by 1 picture asks for 9 by 0 and the single pixel for 0 by 0, so the
    // answer to an empty size is part of this checksum.
    add("resample half", [](PixelBuffer& p, HeadlessHost& host) { cImgProcess(&host).Resample(p.width / 2, p.height / 2, p); },
        true);
    add("image round trip", [](PixelBuffer& p, HeadlessHost&) { p = bufferFromImage(imageFromBuffer(p)); });
    return v;
}

// The checksums the straightforward loops gave, case by case.
const std::map<std::string, std::uint64_t>& expected()
{
    static const std::map<std::string, std::uint64_t> table = {
#include "imaging/picture/tests/worker_checksums.inc"
    };
    return table;
}

// Runs a case on every picture and folds the outputs into one checksum; the
// progress values the host saw are appended to `progress`.
std::uint64_t runCase(const WorkerCase& c, std::vector<std::string>* progress)
{
    // The starting value of 64-bit FNV. One hash runs through all pictures, so a mismatch names
    // the case but not the picture.
    std::uint64_t h = 0xcbf29ce484222325ull;
    std::vector<const PixelBuffer*> inputs;
    for (const auto& p : pictures())
        inputs.push_back(&p);
    if (c.large)
        inputs.push_back(&largePicture());
    for (const PixelBuffer* input : inputs) {
        // The copy keeps the shared input unchanged, and a new host keeps parameter text and
        // progress from passing between pictures.
        PixelBuffer p = *input;
        HeadlessHost host;
        c.op(p, host);
        h = fnv(h, p);
        // Each progress run is kept as its caption, maximum, number of values and last value. The
        // values in between are compared by the progress test below.
        if (progress)
            for (const auto& run : host.runs())
                progress->push_back(run.caption + " " + std::to_string(run.max) + " " + std::to_string(run.valueCount) +
                                    " " + std::to_string(run.lastValue));
    }
    return h;
}

class WorkerChecksums : public ::testing::Test {
protected:
    // The palette cases leave entries past the colour cube set: later tests
    // must meet the palette the program starts with, whatever order they run in.
    void TearDown() override
    {
        // The thread count is global like the palette, so it is reset here even when a check has
        // failed.
        setWorkerThreads(0);
        ReducedPalette = {};
        PaletteReady = false;
    }
};

TEST_F(WorkerChecksums, OneThreadAndManyGiveTheRecordedBytes)
{
    const auto& table = expected();
    std::ostringstream missing;
    for (const WorkerCase& c : cases()) {
        // Set again for each case, as the loop below leaves the count at 5.
        setWorkerThreads(1);
        std::vector<std::string> progressOne, progressMany;
        const std::uint64_t one = runCase(c, &progressOne);
        const auto it = table.find(c.name);
        if (it == table.end()) {
            // Written in the form of a table entry. The case skips its threaded runs, and the test
            // fails once at the end with all the missing names together.
            missing << "{\"" << c.name << "\", 0x" << std::hex << one << std::dec << "ull},\n";
            continue;
        }
        EXPECT_EQ(one, it->second) << c.name << " with one thread";
        for (int threads : {2, 5}) {
            setWorkerThreads(threads);
            progressMany.clear();
            // Compared with the recorded value and not with `one`, so a fault with several threads
            // is told apart from one with a single thread.
            EXPECT_EQ(runCase(c, &progressMany), it->second) << c.name << " with " << threads << " threads";
            EXPECT_EQ(progressMany, progressOne) << c.name << " progress with " << threads << " threads";
        }
    }
    EXPECT_TRUE(missing.str().empty()) << "cases without a recorded checksum:\n" << missing.str();
}

// A host that records every progress value and the thread that set it.
class RecordingHost : public HeadlessHost {
public:
    void SetProgressValue(double value) override
    {
        values.push_back(value);
        if (std::this_thread::get_id() != owner)
            ++foreignCalls;
        HeadlessHost::SetProgressValue(value);
    }
    std::vector<double> values;
    // Taken when the host is made, so the host must be built on the thread that calls the worker.
    std::thread::id owner = std::this_thread::get_id();
    int foreignCalls = 0;
};

TEST_F(WorkerChecksums, ProgressComesInOrderFromTheCallingThread)
{
    const PixelBuffer input = makePicture(300, 700, true, 11, true);
    using Run = std::function<void(PixelBuffer&, EffectHost&)>;
    const std::pair<const char*, Run> runs[] = {
        {"box", [](PixelBuffer& p, EffectHost& h) { std::vector<double> k; cFilter(&h).Convolve(p, kBox, k); }},
        {"disc 5", [](PixelBuffer& p, EffectHost& h) { cFilter f(&h); f.setKernelSize(5); std::vector<double> k; f.Convolve(p, kDisc, k); }},
        {"minimum", [](PixelBuffer& p, EffectHost& h) { cFilter(&h).RankFilter(p, 2); }},
        {"edge", [](PixelBuffer& p, EffectHost& h) { cFilter(&h).EdgeDetection(p, 13, 2, true); }},
        {"negative", [](PixelBuffer& p, EffectHost& h) { cImgProcess(&h).Negative(p); }},
        {"swirl", [](PixelBuffer& p, EffectHost& h) { cImgProcess(&h).Swirle(p, 0, 0, 0); }},
    };
    // Each worker runs with one thread first, because that run fills the reference the run with
    // four is compared with. The list of thread counts must keep that order.
    for (const auto& [name, run] : runs) {
        std::vector<double> reference;
        for (int threads : {1, 4}) {
            setWorkerThreads(threads);
            RecordingHost host;
            // Both runs start from the same pixels, since the workers change the buffer they are
            // given.
            PixelBuffer p = input;
            run(p, host);
            EXPECT_EQ(host.foreignCalls, 0) << name;
            ASSERT_FALSE(host.values.empty()) << name;
            // Equal neighbours pass; a value lower than the one before it fails.
            EXPECT_TRUE(std::is_sorted(host.values.begin(), host.values.end())) << name;
            if (threads == 1)
                reference = host.values;
            else
                EXPECT_EQ(host.values, reference) << name;
        }
    }
}

} // namespace
} // namespace picture
