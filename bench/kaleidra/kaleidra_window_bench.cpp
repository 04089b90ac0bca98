// The main window's own command path on one 12-megapixel picture (4000 x
// 3000, or PICTURE_BENCH_IMAGE), each beside the bare call that does its
// pixel work, in milliseconds per call ("ms"):
// - Load: the recent-file item's road (the browser's loader, the window
//   taking the picture, its undo and original pictures, the repaint) beside
//   one QImageReader read of the same JPEG file;
// - Flip X, Rotate Left, Resize to half (the resize window's "1/2" and
//   "Apply") and Blur Normal (the action options window's "Show" and
//   "Apply"), each from its menu item to the repainted picture, beside the
//   worker alone on a bare host;
// - Undo Last beside a copy of the picture (the least a restore can do) and
//   beside reading the picture back from a bitmap file;
// - Save Full Image as PNG (with its questions answered) beside the
//   program's own PNG encoder and file write alone, and beside one
//   QImageWriter write of the same picture (Qt's encoder, for comparison).
// Each window figure is meant to stay within twice its bare one.
#include <chrono>
#include <filesystem>
#include <functional>

#include <QApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include "apps/kaleidra/engine/picture_files.h"
#include "apps/kaleidra/main/FMain.h"
#include "apps/kaleidra/tools/engines/picture/stretch.h"
#include "apps/kaleidra/tools/windows/action/action_options_window.h"
#include "apps/kaleidra/tools/windows/picture/release_button.h"
#include "bench/support/bench_picture.h"
#include "imaging/effects/effect_frame.h"
#include "imaging/effects/effect_procedures.h"
#include "imaging/effects/effects.h"
#include "imaging/effects/rotation.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace {

using benchsupport::benchPicture;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Lets the window paint what the command left to repaint.
void settle() { QApplication::processEvents(); }

// Runs `act` on the modal window the next command opens, once it shows
// (the command may let events run before it opens the window).
void onModal(std::function<void(QWidget*)> act)
{
    auto* poll = new QTimer;
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [poll, act = std::move(act)] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            act(w);
        }
    });
    poll->start();
}

void release(QWidget* window, const char* caption)
{
    for (auto* b : window->findChildren<kaleidra::ReleaseButton*>())
        if (b->text() == QString::fromUtf8(caption)) {
            emit b->released(Qt::LeftButton);
            return;
        }
}

// One window for every benchmark, in a private folder that is also its
// program folder, with its dialogs answered from a script.
class Session {
public:
    static Session& get()
    {
        static Session s;
        return s;
    }

    kaleidra::FMain& window() { return *window_; }
    platform::ScriptedDialogs& dialogs() { return dialogs_; }
    const std::string& jpeg() const { return jpeg_; }
    std::string file(const char* name) const { return (dir_.path() + "/" + name).toStdString(); }

    // The picture as loaded, changes forgotten.
    void fresh()
    {
        window_->SetPictureChanged(false);
        window_->loading().LoadPictureFromPath(jpeg_);
        settle();
    }
    void choose(const char* item)
    {
        window_->menus().action(QString::fromLatin1(item))->trigger();
        settle();
    }

private:
    Session()
    {
        platform::setProgramFolder(std::filesystem::path(dir_.path().toStdString()));
        platform::setDialogs(&dialogs_);
        QApplication::setQuitOnLastWindowClosed(false);
        jpeg_ = file("photo.jpg");
        QImageWriter writer(QString::fromStdString(jpeg_), "jpg");
        writer.setQuality(90);
        writer.write(benchPicture());
        window_ = new kaleidra::FMain(kaleidra::ToolWindows{}, dir_.path().toStdString());
        window_->show();
        fresh();
    }

    QTemporaryDir dir_;
    platform::ScriptedDialogs dialogs_;
    std::string jpeg_;
    // Never deleted: main() destroys the application before statics go, and
    // a window must not outlive it. The folder above still goes.
    kaleidra::FMain* window_ = nullptr;
};

// The workers' host with nothing around them: boxes in memory, no progress.
class BareHost : public picture::EffectHost {
public:
    void StartProgress(double, std::string_view) override {}
    void EndProgress() override {}
    void RefreshPreview() override {}
    void SetProgressValue(double) override {}
    picture::PictureBox& Pic1() override { return pic1; }
    picture::PictureBox& TempMem() override { return tempMem; }
    picture::PictureBox& Tempmem2() override { return tempMem2; }
    picture::PictureBox& Picture4() override { return picture4; }
    std::string ParameterText() const override { return {}; }
    QImage ClipboardPicture() const override { return clip; }
    void SetClipboardPicture(const QImage& image) override { clip = image; }

    picture::PictureBox pic1, tempMem, tempMem2, picture4;
    QImage clip;
};

// Times `op` alone; `before` runs untimed before each call.
void timeEach(benchmark::State& state, const std::function<void()>& before, const std::function<void()>& op)
{
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        before();
        state.ResumeTiming();
        const auto start = Clock::now();
        op();
        total += msSince(start);
    }
    if (state.iterations() > 0)
        state.counters["ms"] = total / static_cast<double>(state.iterations());
}

void nothing() {}

// --- Load ---

void Load_Window(benchmark::State& state)
{
    Session& s = Session::get();
    timeEach(state, [&] { s.window().SetPictureChanged(false); }, [&] {
        s.window().loading().LoadPictureFromPath(s.jpeg());
        settle();
    });
}

void Load_BareReader(benchmark::State& state)
{
    const QString path = QString::fromStdString(Session::get().jpeg());
    timeEach(state, nothing, [&] {
        QImageReader reader(path);
        benchmark::DoNotOptimize(reader.read());
    });
}

// --- Flip X ---

void FlipX_Window(benchmark::State& state)
{
    Session& s = Session::get();
    s.fresh();
    timeEach(state, nothing, [&] { s.choose("mnuFlipx"); });
}

void FlipX_BareWorker(benchmark::State& state)
{
    BareHost host;
    host.pic1.setPicture(benchPicture());
    effects::EffectFrame frame(host);
    timeEach(state, nothing, [&] { effects::FlipX(frame); });
}

// --- Rotate Left ---

void RotateLeft_Window(benchmark::State& state)
{
    Session& s = Session::get();
    s.fresh();
    timeEach(state, nothing, [&] { s.choose("mnuRotate0"); });
}

void RotateLeft_BareWorker(benchmark::State& state)
{
    BareHost host;
    host.pic1.setPicture(benchPicture());
    timeEach(state, nothing, [&] {
        host.picture4.resize(host.pic1.height(), host.pic1.width());
        effects::RotatePicture(host.picture4, host.pic1, 270);
    });
}

// --- Resize to half ---

void ResizeHalf_Window(benchmark::State& state)
{
    Session& s = Session::get();
    timeEach(state, [&] { s.fresh(); }, [&] {
        onModal([](QWidget* w) {
            release(w, "1/2");
            release(w, "Apply");
        });
        s.choose("mnuresize");
    });
    if (s.window().Pic1().width() != benchPicture().width() / 2)
        state.SkipWithError("the picture was not halved");
}

void ResizeHalf_BareWorker(benchmark::State& state)
{
    const QImage& source = benchPicture();
    timeEach(state, nothing, [&] {
        benchmark::DoNotOptimize(kaleidra::stretchPicture(source, source.width() / 2, source.height() / 2, true));
    });
}

// --- Blur Normal ---

int blurPasses = 0; // the strength the options window opened with

void Blur_Window(benchmark::State& state)
{
    Session& s = Session::get();
    s.fresh();
    timeEach(state, nothing, [&] {
        onModal([](QWidget* w) {
            auto* options = qobject_cast<kaleidra::ActionOptionsDialog*>(w);
            if (!options)
                return;
            blurPasses = options->StrengthValue();
            options->showButton()->click();
            options->applyButton()->click();
        });
        s.choose("mnuBlurNormal");
    });
}

void Blur_BareWorker(benchmark::State& state)
{
    BareHost host;
    host.pic1.setPicture(benchPicture());
    host.tempMem.setPicture(benchPicture());
    host.tempMem2.setPicture(benchPicture());
    effects::EffectFrame frame(host);
    frame.ResizePixelArrays();
    const int w = host.pic1.width(), h = host.pic1.height();
    timeEach(state, nothing, [&] { effects::BlurPicture(frame, 0, 0, w - 1, h - 1, std::max(blurPasses, 1)); });
}

// --- Undo Last ---

void Undo_Window(benchmark::State& state)
{
    Session& s = Session::get();
    s.fresh();
    timeEach(state, [&] { s.choose("mnuFlipx"); }, [&] { s.choose("mnuUndo"); });
}

void Undo_BareCopy(benchmark::State& state)
{
    const QImage& source = benchPicture();
    timeEach(state, nothing, [&] { benchmark::DoNotOptimize(source.copy()); });
}

void Undo_BareBitmapRead(benchmark::State& state)
{
    const QString path = QString::fromStdString(Session::get().file("undo.bmp"));
    QImageWriter(path, "bmp").write(benchPicture());
    timeEach(state, nothing, [&] {
        QImageReader reader(path);
        benchmark::DoNotOptimize(reader.read());
    });
}

// --- Save Full Image as PNG ---

void SavePng_Window(benchmark::State& state)
{
    Session& s = Session::get();
    s.fresh();
    const std::string target = s.file("saved.png");
    timeEach(state, [&] {
        std::error_code ec;
        std::filesystem::remove(target, ec);
        // Not the loaded file: a new name, then the closing report.
        s.dialogs().answerMessage(platform::MsgResult::No);
        s.dialogs().answerFile(QString::fromStdString(target), 3);
        s.dialogs().answerMessage(platform::MsgResult::Ok);
    }, [&] { s.choose("Savefile0"); });
    if (!std::filesystem::exists(target) || s.dialogs().unexpected() != 0)
        state.SkipWithError("the picture was not saved as scripted");
}

void SavePng_Encoder(benchmark::State& state)
{
    const std::string path = Session::get().file("encoder.png");
    timeEach(state, nothing, [&] {
        const std::string bytes = kaleidra::encodePng(benchPicture());
        benchmark::DoNotOptimize(platform::writeAtomic(path, bytes));
    });
}

void SavePng_BareWriter(benchmark::State& state)
{
    const QString path = QString::fromStdString(Session::get().file("bare.png"));
    timeEach(state, nothing, [&] {
        QImageWriter writer(path, "png");
        writer.write(benchPicture());
    });
}

} // namespace

BENCHMARK(Load_Window)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Load_BareReader)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(FlipX_Window)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(FlipX_BareWorker)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(RotateLeft_Window)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(RotateLeft_BareWorker)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(ResizeHalf_Window)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ResizeHalf_BareWorker)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Blur_Window)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Blur_BareWorker)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Undo_Window)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(Undo_BareCopy)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(Undo_BareBitmapRead)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(SavePng_Window)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SavePng_Encoder)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SavePng_BareWriter)->Unit(benchmark::kMillisecond)->Iterations(3);
