#include "platform/sound.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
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

// A short silent PCM wave file: 16-bit mono, 8000 Hz.
QByteArray silentWave(int samples)
{
    QByteArray data(samples * 2, '\0');
    QByteArray out;
    auto u32 = [&out](quint32 v) {
        for (int i = 0; i < 4; ++i)
            out.append(char((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&out](quint16 v) {
        out.append(char(v & 0xFF));
        out.append(char(v >> 8));
    };
    out += "RIFF";
    u32(36 + data.size());
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    out += "data";
    u32(data.size());
    out += data;
    return out;
}

// Whatever the machine's audio, the real player must neither crash nor block
// on good, missing, damaged or empty input.
TEST(Sound, AudioPlayerIsHarmlessOnAnyInput)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile good(dir.filePath("good.wav"));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write(silentWave(800));
    good.close();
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

} // namespace
