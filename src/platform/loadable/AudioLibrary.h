// What the audio library, which mixes sound on SDL's audio device and decodes it with libvorbisfile and
// libmpg123, offers platform/audio. Audio opens it with the device, at the first sound.
#pragma once

#include "platform/storage/FileIo.h"

#include <memory>
#include <string>

namespace gamehall::platform {

enum class SoundKind { Music, Effect };

/// A sound file as the device holds it: an effect decoded whole, or music that has proved that it can be
/// read.
class ReadSound {
public:
    virtual ~ReadSound() = default;
};

/// The open audio device and the sounds decoded for it, each under the name of its file. One piece of music
/// plays at a time, and effects on channels of their own.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual bool has(SoundKind kind, const std::string& name) const = 0;
    /// Null, with the reason in `failure`, when the file cannot be decoded. Any thread may read files at
    /// once, while the device lives; nothing else of it changes.
    virtual std::unique_ptr<ReadSound> read(SoundKind kind, const Path& file, std::string& failure) const = 0;
    /// Holds what read() gave for that kind under the name, in place of any sound held there before.
    virtual void hold(SoundKind kind, const std::string& name, std::unique_ptr<ReadSound> sound) = 0;
    /// Reads and holds the file. False, with the reason in `failure`, when it cannot be decoded.
    bool decode(SoundKind kind, const std::string& name, const Path& file, std::string& failure)
    {
        auto sound = read(kind, file, failure);
        if (!sound)
            return false;
        hold(kind, name, std::move(sound));
        return true;
    }
    virtual void unload(SoundKind kind, const std::string& name) = 0;
    virtual void unloadAll() = 0;

    /// The music must have been decoded.
    virtual void playMusic(const std::string& name, bool loop) = 0;
    virtual void haltMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    /// Until the music is halted or, played once, ends; also while it is paused, which Audio keeps track of.
    virtual bool isMusicPlaying() const = 0;

    /// The effect must have been decoded. A copy that would start in the same buffer as another is left out,
    /// unless it loops.
    virtual void playEffect(const std::string& name, bool loop, int id) = 0;
    /// The id 0 stops every effect.
    virtual void stopEffect(int id) = 0;

    /// From 0 to 1.
    virtual void setVolumes(double music, double effects) = 0;
};

struct AudioLibrary {
    static constexpr const char* kFile = "libgamehall-audio.so";

    /// Null, with the reason in `failure`, when there is no device.
    std::unique_ptr<AudioDevice> (*open)(std::string& failure);
};

} // namespace gamehall::platform
