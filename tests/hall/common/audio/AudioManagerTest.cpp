#include "hall/common/audio/AudioManager.h"
#include "VeskEngine/core/Sound.h"
#include "VeskEngine/core/SystemEvent.h"
#include "support/HallFixture.h"

namespace gamehall {
namespace {

using HallAudio = HallFixture;

TEST_F(HallAudio, EffectsPlayInThePlatformsFormatUnlessSwitchedOff)
{
    g_AudioManager->pauseEffect();
    EXPECT_FALSE(g_AudioManager->playEffect(AudioConfig::Hall::ENTER));
    g_AudioManager->resumeEffect();
    EXPECT_FALSE(g_AudioManager->playEffect(""));
    EXPECT_TRUE(g_AudioManager->playEffect(AudioConfig::Hall::BACK));
    restartHall({.kind = kPlatformAndroid});
    g_AudioManager->playEffect(AudioConfig::Hall::BACK);

    EXPECT_EQ(soundsPlayed,
        (std::vector<std::string>{"mp3/games/hall/effect/back.mp3", "ogg/games/hall/effect/back.ogg"}));
}

TEST_F(HallAudio, MusicThatIsSwitchedOffStaysOffThroughANewTrackAndTheBackground)
{
    restartHall({.kind = kPlatformAndroid});
    g_AudioManager->pauseMusic();
    g_AudioManager->playMusic(AudioConfig::Hall::RedPacketAnim);
    event_pause();
    event_resume();
    EXPECT_FALSE(Sound::isMusicPlaying());

    g_AudioManager->resumeMusic();
    EXPECT_TRUE(Sound::isMusicPlaying());
    event_pause();
    EXPECT_FALSE(Sound::isMusicPlaying());
    event_resume();
    EXPECT_TRUE(Sound::isMusicPlaying());
}

} // namespace
} // namespace gamehall
