#include "platform/sound.h"

#include "platform/files.h"
#include "platform/media.h"
#include "platform/qt_text.h"
#include "tests/support/byte_names.h"
#include "tests/support/wave_file.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QFile>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVideoSink>
#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(Sound, PlaysThroughTheInstalledPlayerInOrder)
{
    RecordingSoundPlayer recorder;
    {
        ScopedSoundPlayer guard(recorder);
        Sound::play("ding.wav");
        Sound::play("/data/fanfare.wav");
        Sound::play("ding.wav");
    }
    EXPECT_EQ(recorder.played(), (QStringList{"ding.wav", "/data/fanfare.wav", "ding.wav"}));
    Sound::play("after.wav"); // guard gone: the audio player, not the recorder
    EXPECT_EQ(recorder.played().size(), 3);
    EXPECT_EQ(dynamic_cast<RecordingSoundPlayer*>(&soundPlayer()), nullptr);
    recorder.clear();
    EXPECT_TRUE(recorder.played().isEmpty());
}

TEST(Sound, PlaySoundFileModes)
{
    RecordingMediaSoundPlayer recorder;
    {
        ScopedMediaSoundPlayer guard(recorder);
        PlaySoundFile("/music/a.mp3", 0);
        PlaySoundFile("/music/b.wav", 0);
        PlaySoundFile("ignored", 1);
        PlaySoundFile("/music/c.mid", 2); // neither play nor stop
    }
    EXPECT_EQ(recorder.played(), (QStringList{"/music/a.mp3", "/music/b.wav"}));
    EXPECT_EQ(recorder.stops(), 1);
    EXPECT_EQ(dynamic_cast<RecordingMediaSoundPlayer*>(&mediaSoundPlayer()), nullptr);
}

// Whatever the machine's audio, the real player must neither crash nor block
// on good, missing, damaged or empty input.
TEST(Sound, AudioPlayerIsHarmlessOnAnyInput)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(testsupport::writeSilentWave(dir.filePath("good.wav"), 800));
    QFile bad(dir.filePath("bad.wav"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("RIFF\x10\0\0\0WAVEjunk", 16);
    bad.close();

    for (const QString& path : {dir.filePath("good.wav"), dir.filePath("good.wav"), dir.filePath("bad.wav"),
                                dir.filePath("missing.wav"), dir.path(), QString()})
        Sound::play(path);
    QTest::qWait(200); // let any loading finish while the files still exist
    EXPECT_EQ(dynamic_cast<RecordingSoundPlayer*>(&soundPlayer()), nullptr); // the real player ran

    // The media player: each sound replaces the one before, stop ends it.
    for (const QString& path : {dir.filePath("good.wav"), dir.filePath("bad.wav"), dir.filePath("missing.wav"),
                                dir.path(), QString()})
        PlaySoundFile(path, 0);
    PlaySoundFile(dir.filePath("good.wav"), 0);
    QTest::qWait(100);
    PlaySoundFile({}, 1);
    PlaySoundFile({}, 1);
    EXPECT_EQ(dynamic_cast<RecordingMediaSoundPlayer*>(&mediaSoundPlayer()), nullptr);
}

// The device list is faked, so nothing below depends on this machine's audio.
// With a faked device nothing is ever started: the back end would write to a
// device that does not exist. Opening a file already makes the output.
class Media : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeAudioOutputs outputs; // empty until a test adds a device
    ScopedAudioOutputs scoped{outputs};
    QString wave; // one second long

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        wave = dir.filePath("one second.wav");
        ASSERT_TRUE(testsupport::writeSilentWave(wave, 8000));
    }
    static bool loaded(const MediaPlayback& p)
    {
        return QTest::qWaitFor([&p] { return p.durationMs() > 0; }, 5000);
    }
    // The process-wide effects playing `path`.
    static int effectsFor(const QString& path)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int n = 0;
        for (const QSoundEffect* e : QCoreApplication::instance()->findChildren<QSoundEffect*>())
            n += e->source() == QUrl::fromLocalFile(path) ? 1 : 0;
        return n;
    }
};

TEST_F(Media, WithoutADeviceASoundMakesNoPlayerAndReportsNoLength)
{
    MediaPlayback p;
    p.open(wave);
    p.play();
    QTest::qWait(200); // time for any loading to show itself
    EXPECT_EQ(p.player(), nullptr);
    EXPECT_EQ(p.audioOutput(), nullptr);
    EXPECT_EQ(p.durationMs(), 0);
    EXPECT_EQ(p.positionMs(), 0);
    p.pause();
    p.play();
    p.stop();
    p.open({});
    EXPECT_EQ(p.player(), nullptr);
}

TEST_F(Media, ADeviceThatAppearsIsUsedFromTheNextOpenAndLetGoWhenItGoes)
{
    MediaPlayback p;
    p.open(wave);
    outputs.setAvailable(true);
    EXPECT_EQ(p.player(), nullptr); // nothing made behind the user's back

    p.open(wave);
    ASSERT_NE(p.player(), nullptr);
    ASSERT_NE(p.audioOutput(), nullptr);
    EXPECT_EQ(p.player()->audioOutput(), p.audioOutput());
    EXPECT_EQ(p.player()->source(), QUrl::fromLocalFile(wave));
    ASSERT_TRUE(loaded(p));
    EXPECT_NEAR(p.durationMs(), 1000, 50);

    outputs.setAvailable(false); // unplugged: a sound has nowhere to go
    EXPECT_EQ(p.audioOutput(), nullptr);
    EXPECT_EQ(p.player()->audioOutput(), nullptr);
    EXPECT_EQ(p.durationMs(), 0);
    p.play(); // and playing again with no device starts nothing
    EXPECT_TRUE(p.player()->source().isEmpty());
}

TEST_F(Media, FilesThatCannotBeReadMakeNoPlayerEvenWithADevice)
{
    outputs.setAvailable(true);
    for (const QString& path : {dir.filePath("missing.wav"), dir.path(), QString()}) {
        MediaPlayback p;
        p.open(path);
        p.play();
        EXPECT_EQ(p.player(), nullptr) << path.toStdString();
        EXPECT_EQ(p.durationMs(), 0) << path.toStdString();
    }
}

TEST_F(Media, ADamagedFileReportsNoLength)
{
    QFile bad(dir.filePath("bad.wav"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("RIFF\x10\0\0\0WAVEjunk", 16);
    bad.close();
    outputs.setAvailable(true);
    MediaPlayback p;
    p.open(bad.fileName());
    ASSERT_NE(p.player(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&p] { return p.player()->error() != QMediaPlayer::NoError; }, 5000));
    EXPECT_EQ(p.durationMs(), 0);
    EXPECT_EQ(p.positionMs(), 0);
}

TEST_F(Media, AVideoPlaysSilentlyWithoutADevice)
{
    QVideoSink screen;
    MediaPlayback p;
    p.setVideoOutput(&screen);
    p.open(wave);
    p.play();
    ASSERT_NE(p.player(), nullptr);
    EXPECT_EQ(p.audioOutput(), nullptr);
    EXPECT_EQ(p.player()->videoSink(), &screen);
    EXPECT_EQ(p.player()->playbackState(), QMediaPlayer::PlayingState);
    ASSERT_TRUE(loaded(p));

    outputs.setAvailable(true); // waits for the next open or play
    EXPECT_EQ(p.audioOutput(), nullptr);
    p.stop();
    EXPECT_EQ(p.player()->playbackState(), QMediaPlayer::StoppedState);
    p.open({});
    EXPECT_EQ(p.durationMs(), 0);
}

TEST_F(Media, AVideoGoesOnSilentlyWhenItsDeviceGoes)
{
    outputs.setAvailable(true);
    QVideoSink screen;
    MediaPlayback p;
    p.setVideoOutput(&screen);
    p.open(wave);
    ASSERT_NE(p.audioOutput(), nullptr);
    outputs.setAvailable(false);
    EXPECT_EQ(p.audioOutput(), nullptr);
    EXPECT_EQ(p.player()->source(), QUrl::fromLocalFile(wave));
    EXPECT_TRUE(loaded(p));
}

// Installing another list is a change like any other for those playing.
TEST_F(Media, SwappingTheDeviceListIsAChange)
{
    outputs.setAvailable(true);
    MediaPlayback p;
    p.open(wave);
    ASSERT_NE(p.audioOutput(), nullptr);
    FakeAudioOutputs none;
    setAudioOutputs(&none);
    EXPECT_EQ(p.audioOutput(), nullptr);
    setAudioOutputs(&outputs);
    EXPECT_EQ(&audioOutputs(), &outputs);
    p.open(wave);
    EXPECT_NE(p.audioOutput(), nullptr);
}

// The wave player (every game's sounds) follows the same list.
TEST_F(Media, WaveSoundsWaitForADevice)
{
    Sound::play(wave);
    EXPECT_EQ(effectsFor(wave), 0);
    outputs.setAvailable(true);
    Sound::play(wave);
    Sound::play(wave); // read once, played twice
    EXPECT_EQ(effectsFor(wave), 1);
    outputs.setAvailable(false);
    EXPECT_EQ(effectsFor(wave), 0);
    Sound::play(wave);
    EXPECT_EQ(effectsFor(wave), 0);
}

// Media files played by name (the file lister's sounds) go through one
// playback that, without a device, holds neither an output nor a file.
TEST_F(Media, MediaFilesByNameMakeNoOutputWithoutADevice)
{
    PlaySoundFile(wave, 0);
    QTest::qWait(100);
    const auto all = QCoreApplication::instance()->findChildren<MediaPlayback*>();
    ASSERT_FALSE(all.isEmpty());
    for (const MediaPlayback* p : all) {
        EXPECT_EQ(p->audioOutput(), nullptr);
        EXPECT_TRUE(!p->player() || p->player()->source().isEmpty());
        EXPECT_EQ(p->durationMs(), 0);
    }
    PlaySoundFile({}, 1);
}

// The player is handed the file opened by its name's bytes, so a name from
// an old disk plays as any other; the device goes when the file is closed.
TEST_F(Media, AFileWhoseNameIsNotUtf8IsPlayedFromItsOwnBytes)
{
    const std::string folder = ss(dir.path()) + "/old\xE9" "disk";
    const testsupport::RemovedAtEnd removed{folder};
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const QByteArray wave = testsupport::silentWave(8000);
    for (const std::string& name : std::vector<std::string>{"caf\xE9.wav", "x" + testsupport::everyHighByte() + ".wav", "plain.wav"}) {
        SCOPED_TRACE(testing::PrintToString(name));
        const std::string path = folder + "/" + name;
        ASSERT_TRUE(platform::writeAtomic(path, wave.toStdString()));
        QVideoSink screen;
        MediaPlayback p;
        p.setVideoOutput(&screen);
        p.open(qs(path));
        p.play();
        ASSERT_NE(p.player(), nullptr);
        const QIODevice* given = p.player()->sourceDevice();
        ASSERT_NE(given, nullptr);
        EXPECT_TRUE(given->isOpen());
        EXPECT_TRUE(given->isReadable());
        ASSERT_TRUE(loaded(p));
        EXPECT_NEAR(p.durationMs(), 1000, 50);
        EXPECT_EQ(p.player()->error(), QMediaPlayer::NoError) << p.player()->errorString().toStdString();
        p.open({});
        EXPECT_EQ(p.player()->sourceDevice(), nullptr);
        EXPECT_EQ(p.durationMs(), 0);
    }
}

} // namespace
