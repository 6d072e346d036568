// Plays sound through SDL_mixer, in a library of its own that Audio opens with the device: the mixer's
// decoders would otherwise be loaded at every start, also by runs that stay silent.

#include "platform/loadable/AudioLibrary.h"

#include <array>
#include <cmath>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

namespace gamehall::platform {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 2048;
constexpr int kEffectChannels = 24;
constexpr int kEveryChannel = -1;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;
constexpr Uint64 kBufferMs = 1000 * kBufferSamples / kSampleRate;

struct Unload {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
};

template <class Sound>
using Loaded = std::map<std::string, std::unique_ptr<Sound, Unload>>;

int toMixerVolume(double volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class MixerDevice final : public AudioDevice {
public:
    MixerDevice() { Mix_AllocateChannels(kEffectChannels); }
    ~MixerDevice() override
    {
        unloadAll();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    bool has(SoundKind kind, const std::string& name) const override
    {
        return kind == SoundKind::Music ? m_music.contains(name) : m_effects.contains(name);
    }

    bool decode(SoundKind kind, const std::string& name, const Path& file, std::string& failure) override
    {
        const bool decoded = kind == SoundKind::Music ? keep(m_music, name, Mix_LoadMUS(file.c_str()))
                                                      : keep(m_effects, name, Mix_LoadWAV(file.c_str()));
        if (!decoded)
            failure = SDL_GetError();
        return decoded;
    }

    void unload(SoundKind kind, const std::string& name) override
    {
        if (kind == SoundKind::Music)
            m_music.erase(name);
        else
            m_effects.erase(name);
    }

    void unloadAll() override
    {
        m_music.clear();
        m_effects.clear();
    }

    void playMusic(const std::string& name, bool loop) override
    {
        Mix_PlayMusic(m_music.at(name).get(), loop ? kForever : 1);
        Mix_ResumeMusic();
    }
    void haltMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    bool isMusicPlaying() const override { return Mix_PlayingMusic(); }

    void playEffect(const std::string& name, bool loop, int id) override
    {
        Mix_Chunk* effect = m_effects.at(name).get();
        if (!loop && hasJustStarted(effect))
            return;
        const int channel = Mix_PlayChannel(kAnyChannel, effect, loop ? kForever : 0);
        if (channel >= 0)
            m_channels.at(channel) = {id, SDL_GetTicks64()};
    }

    void stopEffect(int id) override
    {
        for (int channel = 0; channel < kEffectChannels; ++channel) {
            if (id == 0 || m_channels.at(channel).effectId == id)
                Mix_HaltChannel(channel);
        }
    }

    void setVolumes(double music, double effects) override
    {
        Mix_VolumeMusic(toMixerVolume(music));
        Mix_Volume(kEveryChannel, toMixerVolume(effects));
    }

private:
    struct Channel {
        int effectId = 0;
        Uint64 startedAt = 0;
    };

    template <class Sound>
    static bool keep(Loaded<Sound>& loaded, const std::string& name, Sound* sound)
    {
        if (sound)
            loaded[name].reset(sound);
        return sound != nullptr;
    }

    /// Copies of an effect that begin in the same buffer add up to one that is loud enough to distort.
    bool hasJustStarted(const Mix_Chunk* effect) const
    {
        for (int channel = 0; channel < kEffectChannels; ++channel) {
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == effect
                && SDL_GetTicks64() - m_channels.at(channel).startedAt < kBufferMs)
                return true;
        }
        return false;
    }

    Loaded<Mix_Music> m_music;
    Loaded<Mix_Chunk> m_effects;
    std::array<Channel, kEffectChannels> m_channels{};
};

std::unique_ptr<AudioDevice> open(std::string& failure)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        failure = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<MixerDevice>();
}

constexpr AudioLibrary kLibrary{.open = open};

} // namespace
} // namespace gamehall::platform

extern "C" [[gnu::visibility("default")]] const gamehall::platform::AudioLibrary* gamehall_loadable()
{
    return &gamehall::platform::kLibrary;
}
