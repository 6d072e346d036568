#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gamehall::platform {

class AudioDevice;
class Files;
class ReadSound;
struct AudioLibrary;
enum class SoundKind;

/// One piece of music and any number of effects, named by their files below "audio". Volumes run from 0 to 1.
/// When muted or without an audio device it keeps its state and its checks for missing files, in silence.
class Audio {
public:
    Audio(Files& files, bool mute);
    ~Audio();

    /// Begins to load the library that plays sound on another thread, so that the first sound, which the
    /// first screen plays, need not wait for it. Platform asks once the window is open.
    void loadLibraryAhead();

    void preloadMusic(const std::string& file);
    void playMusic(const std::string& file, bool loop);
    void stopMusic(bool unload);
    void pauseMusic();
    void resumeMusic();
    /// False while the music is paused.
    bool isMusicPlaying() const;
    /// The file of the music that plays or is paused; empty when there is none.
    const std::string& currentMusic() const { return m_music; }
    double musicVolume() const { return m_musicVolume; }
    void setMusicVolume(double volume);

    void preloadEffect(const std::string& file);
    /// Decodes the effects on a thread of their own, so that no frame that plays one need read its file.
    /// Those that are loaded or on their way already are left; a file that is missing or damaged is reported
    /// when it is played, as one that is not loaded ahead.
    void preloadEffectsAhead(const std::vector<std::string>& files);
    void unloadEffect(const std::string& file);
    /// The id for stopEffect(), counted from 1; 0 when the file is missing.
    int playEffect(const std::string& file, bool loop);
    /// The id 0 stops every effect.
    void stopEffect(int id);
    double effectVolume() const { return m_effectVolume; }
    void setEffectVolume(double volume);

    /// Stops and unloads everything and turns the volumes up again.
    void reset();
    /// Tells of every music and effect that starts, which is how a test listens.
    void setObserver(std::function<void(const std::string& file)> observer);
    /// Tells of every sound file that is read on the thread that loads or plays it.
    void setReadObserver(std::function<void(const std::string& file)> observer);

private:
    /// Opened at the first sound, with the library that plays it; null when there is none.
    AudioDevice* device();
    /// What a thread has made of an effect's file.
    struct Ahead {
        std::unique_ptr<ReadSound> sound;
        std::string failure;
    };

    /// Finds the file and, when there is a device to hold it, decodes it, or takes what was decoded ahead.
    bool load(SoundKind kind, const std::string& file);
    /// Null when the effect is not on its way, or not there yet; else holds it, and whether it could be read.
    std::optional<bool> takeAhead(const std::string& file);
    /// Logs why the file cannot be decoded, once, and reports it missing.
    void refuse(const std::string& file, const std::string& failure);
    /// Forgets the effects that are on their way and waits for the threads that decode them.
    void dropAhead();
    void applyVolumes();

    Files& m_files;
    bool m_mayOpenDevice;
    std::future<const AudioLibrary*> m_library;
    std::unique_ptr<AudioDevice> m_device;
    std::function<void(const std::string&)> m_observer;
    std::function<void(const std::string&)> m_readObserver;
    std::string m_music;
    bool m_musicPaused = false;
    double m_musicVolume = 1;
    double m_effectVolume = 1;
    int m_lastEffectId = 0;
    /// After the device, which their threads read with.
    std::map<std::string, std::future<Ahead>, std::less<>> m_ahead;
    std::vector<std::future<void>> m_aheadThreads;
};

} // namespace gamehall::platform
