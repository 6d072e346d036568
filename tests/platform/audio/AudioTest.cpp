#include "platform/audio/Audio.h"

#include "platform/Log.h"
#include "platform/storage/Files.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <cstdlib>

#include <gmock/gmock.h>

namespace gamehall::platform {
namespace {

using namespace std::string_literals;

/// A WAV file with 256 samples of 8 bits at 8000 Hz.
void writeHum(const Path& folder)
{
    const std::string header = "RIFF\x24\x01\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1F\0\0\x40\x1F\0\0"
                               "\x01\0\x08\0data\0\x01\0\0"s;
    writeFile(folder / "audio/hum.wav", header + std::string(256, '\x80'));
}

struct Sounds : testing::TestWithParam<const char*> {
    Sounds()
    {
        writeHum(temp.path());
        setenv("SDL_AUDIODRIVER", GetParam(), 1);
    }
    ~Sounds() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    TempFolder temp;
    Files files{temp.path(), temp.path() / "data"};
    Audio audio{files, false};
};

TEST_P(Sounds, BehaveTheSameWithAndWithoutADevice)
{
    audio.loadLibraryAhead();
    audio.playMusic("hum.wav", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic(true);
    audio.resumeMusic();
    EXPECT_FALSE(audio.isMusicPlaying());

    EXPECT_EQ(audio.playEffect("hum.wav", true), 1);
    audio.unloadEffect("hum.wav");
    EXPECT_EQ(audio.playEffect("hum.wav", false), 2);
    EXPECT_EQ(audio.playEffect("gone.wav", false), 0);
    EXPECT_THAT(files.missingAssets(), testing::ElementsAre("gone.wav"));

    audio.setMusicVolume(7);
    EXPECT_EQ(audio.musicVolume(), 1);
}

TEST_P(Sounds, LoadedAheadPlayAsAnyAndAFileThatCannotBeReadIsLoggedWhenItIsPlayed)
{
    writeFile(temp.path() / "audio/bad.wav", "RIFF, but no more");
    const LogCapture log;
    audio.preloadEffectsAhead({"hum.wav", "bad.wav", "gone.wav", "hum.wav"});
    audio.preloadEffectsAhead({"hum.wav", "bad.wav"});
    EXPECT_THAT(files.missingAssets(), testing::IsEmpty());
    EXPECT_EQ(audio.playEffect("hum.wav", false), 1);
    EXPECT_EQ(audio.playEffect("hum.wav", false), 2);
    const bool hasDevice = GetParam() == std::string_view("dummy");
    EXPECT_EQ(audio.playEffect("bad.wav", false), hasDevice ? 0 : 3);
    EXPECT_EQ(log.count("cannot decode bad.wav"), hasDevice ? 1 : 0);
    EXPECT_EQ(audio.playEffect("gone.wav", false), 0);
    EXPECT_TRUE(files.missingAssets().contains("gone.wav"));
    // The run ends with effects on their way.
    audio.preloadEffectsAhead({"hum.wav", "bad.wav"});
    audio.reset();
    EXPECT_GT(audio.playEffect("hum.wav", false), 0);
}

INSTANTIATE_TEST_SUITE_P(Drivers, Sounds, testing::Values("dummy", "no such driver"));

TEST(Audio, WithTheLogOffAMissingDeviceIsOneLineOfItsOwn)
{
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "nowhere", 1);
    const TempFolder temp;
    writeHum(temp.path());
    Files files{temp.path(), temp.path() / "data"};
    Audio audio{files, false};
    setLogEnabled(false);
    testing::internal::CaptureStderr();
    audio.playMusic("hum.wav", true);
    const std::string terminal = testing::internal::GetCapturedStderr();
    setLogEnabled(true);
    unsetenv("AUDIODEV");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_THAT(terminal, testing::MatchesRegex("no audio device, going on in silence: [^\n]*\n"));
}

} // namespace
} // namespace gamehall::platform
