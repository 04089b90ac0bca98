// Linked with platform alone, as every program is: the media library and Qt
// Multimedia come into the process with the first sound, never before.
#include "platform/sound.h"

#include "tests/support/mapped_libraries.h"
#include "tests/support/wave_file.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

bool libraryLoaded(const char* name)
{
    return testsupport::hasLibrary(testsupport::mappedLibraries(), name);
}

TEST(SoundLoading, TheMediaLibraryComesWithTheFirstSoundOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString wave = dir.filePath("chime.wav");
    ASSERT_TRUE(testsupport::writeSilentWave(wave, 800));

    EXPECT_FALSE(libraryLoaded("libQt6Multimedia"));
    // Nothing that can play loads nothing.
    platform::Sound::play(dir.filePath("missing.wav"));
    platform::Sound::play(QString());
    platform::PlaySoundFile(dir.path(), 0);
    platform::PlaySoundFile({}, 1);
    EXPECT_FALSE(libraryLoaded("libplatform_media"));
    EXPECT_FALSE(libraryLoaded("libQt6Multimedia"));

    platform::Sound::play(wave);
    EXPECT_TRUE(libraryLoaded("libplatform_media"));
    EXPECT_TRUE(libraryLoaded("libQt6Multimedia"));
    // Both players come from the one library, whatever the machine's audio.
    platform::PlaySoundFile(wave, 0);
    QTest::qWait(100);
    platform::PlaySoundFile({}, 1);
}

} // namespace
