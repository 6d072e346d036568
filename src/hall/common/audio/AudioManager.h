#pragma once

#include "VeskEngine/core/Runtime.h"
#include "hall/common/audio/AudioConfig.h"
#include "hall/common/audio/GameSound.h"

namespace gamehall {

/// Plays music and effects by their keys in AudioConfig, and holds the two switches of the sound settings.
class AudioManager {
public:
    AudioManager();

    /// While music is switched off, the track is loaded and waits for resumeMusic().
    void playMusic(std::string_view key, bool loop = true);
    void stopMusic(bool doUnload = false);
    /// Returns the effect's id, or nothing when effects are switched off or the key is empty.
    std::optional<int> playEffect(std::string_view key);

    void pauseMusic();
    void resumeMusic();
    /// Effects that are already playing go on.
    void pauseEffect() { m_effectPaused = true; }
    void resumeEffect() { m_effectPaused = false; }
    bool isMusicPause() const { return m_musicPaused; }
    bool isEffectPause() const { return m_effectPaused; }

    GameEffect& getGameEffect() { return mGameEffect; }
    GameMusic& getGameMusic() { return mGameMusic; }

private:
    GameEffect mGameEffect;
    GameMusic mGameMusic;
    bool m_musicPaused = false;
    bool m_effectPaused = false;
};

inline constinit Global<AudioManager> g_AudioManager;

} // namespace gamehall
