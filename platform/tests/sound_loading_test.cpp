// Linked with platform alone, as every program is: the media library and Qt
// Multimedia come into the process with the first sound, never before.
#include "platform/sound.h"

#include "tests/support/wave_file.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <link.h>

#include <cstring>

namespace {

bool libraryLoaded(const char* name)
{
    struct Search {
        const char* name;
        bool found;
    } search{name, false};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            if (info->dlpi_name && std::strstr(info->dlpi_name, s->name))
                s->found = true;
            return 0;
        },
        &search);
    return search.found;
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
