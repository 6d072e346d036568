#pragma once

#include "platform/audio/Audio.h"

#include <string>
#include <vector>

namespace gamehall {

/// Background music and sound effects, named by their files below "audio". Volumes run from 0 to the maximum.
class Sound {
public:
    Sound() = delete;

    static void preloadMusic(const std::string& file) { player().preloadMusic(file); }
    static void playMusic(const std::string& file, bool loop = false) { player().playMusic(file, loop); }
    static void stopMusic(bool doUnload = false) { player().stopMusic(doUnload); }
    static void pauseMusic() { player().pauseMusic(); }
    static void resumeMusic() { player().resumeMusic(); }
    static bool isMusicPlaying() { return player().isMusicPlaying(); }
    static double getMusicVolume() { return player().musicVolume(); }
    static double getMusicMaxVolume() { return 1; }
    static void setMusicVolume(double volume) { player().setMusicVolume(volume); }

    static void preloadEffect(const std::string& file) { player().preloadEffect(file); }
    static void preloadEffectsAhead(const std::vector<std::string>& files)
    {
        player().preloadEffectsAhead(files);
    }
    static void unloadEffect(const std::string& file) { player().unloadEffect(file); }
    /// Returns the id for stopEffect().
    static int playEffect(const std::string& file, bool loop = false)
    {
        return player().playEffect(file, loop);
    }
    /// Without an id it stops every effect.
    static void stopEffect(int id = 0) { player().stopEffect(id); }
    static double getEffectVolume() { return player().effectVolume(); }
    static double getEffectMaxVolume() { return 1; }
    static void setEffectVolume(double volume) { player().setEffectVolume(volume); }

private:
    static platform::Audio& player();
};

} // namespace gamehall
