#include "platform/audio/Audio.h"

#include "platform/Log.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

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

/// Finds the file and, when there is a device to hold it in `loaded`, decodes it.
template <class Sound, class Decode>
bool load(Files& files, const std::string& file, Loaded<Sound>* loaded, Decode decode)
{
    if (loaded && loaded->contains(file))
        return true;
    if (const auto path = files.findAudio(file)) {
        if (!loaded)
            return true;
        if (Sound* sound = decode(path->c_str())) {
            (*loaded)[file].reset(sound);
            return true;
        }
        if (!files.missingAssets().contains(file))
            logError("cannot decode {}: {}", file, SDL_GetError());
    }
    files.reportMissing(file);
    return false;
}

double clampVolume(double volume)
{
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

int toMixerVolume(double volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

struct Audio::Device {
    static std::unique_ptr<Device> open()
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return nullptr;
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(kEffectChannels);
        return std::make_unique<Device>();
    }

    ~Device()
    {
        music.clear();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// Copies of an effect that begin in the same buffer add up to one that is loud enough to distort.
    bool hasJustStarted(const Mix_Chunk* effect) const
    {
        for (int channel = 0; channel < kEffectChannels; ++channel) {
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == effect
                && SDL_GetTicks64() - channels.at(channel).startedAt < kBufferMs)
                return true;
        }
        return false;
    }

    struct Channel {
        int effectId = 0;
        Uint64 startedAt = 0;
    };

    Loaded<Mix_Music> music;
    Loaded<Mix_Chunk> effects;
    std::array<Channel, kEffectChannels> channels{};
};

Audio::Audio(Files& files, bool mute)
    : m_files(files)
    , m_mayOpenDevice(!mute)
{
}

Audio::~Audio() = default;

Audio::Device* Audio::device()
{
    if (std::exchange(m_mayOpenDevice, false)) {
        // ALSA tells standard error of every device that it tried.
        whileLibrariesAreQuiet([this] { m_device = Device::open(); });
        if (!m_device)
            logNotice("no audio device, going on in silence: {}", SDL_GetError());
        applyVolumes();
    }
    return m_device.get();
}

bool Audio::loadMusic(const std::string& file)
{
    return load(m_files, file, device() ? &m_device->music : nullptr, Mix_LoadMUS);
}

bool Audio::loadEffect(const std::string& file)
{
    return load(m_files, file, device() ? &m_device->effects : nullptr,
        [](const char* path) { return Mix_LoadWAV(path); });
}

void Audio::preloadMusic(const std::string& file)
{
    loadMusic(file);
}

void Audio::playMusic(const std::string& file, bool loop)
{
    stopMusic(false);
    if (!loadMusic(file))
        return;
    m_music = file;
    if (m_device) {
        Mix_PlayMusic(m_device->music[file].get(), loop ? kForever : 1);
        Mix_ResumeMusic();
    }
    if (m_observer)
        m_observer(file);
}

void Audio::stopMusic(bool unload)
{
    if (m_device) {
        Mix_HaltMusic();
        if (unload)
            m_device->music.erase(m_music);
    }
    m_music.clear();
    m_musicPaused = false;
}

void Audio::pauseMusic()
{
    m_musicPaused = true;
    if (m_device)
        Mix_PauseMusic();
}

void Audio::resumeMusic()
{
    m_musicPaused = false;
    if (m_device)
        Mix_ResumeMusic();
}

bool Audio::isMusicPlaying() const
{
    return !m_music.empty() && !m_musicPaused && (!m_device || Mix_PlayingMusic());
}

void Audio::setMusicVolume(double volume)
{
    m_musicVolume = clampVolume(volume);
    applyVolumes();
}

void Audio::preloadEffect(const std::string& file)
{
    loadEffect(file);
}

void Audio::unloadEffect(const std::string& file)
{
    if (m_device)
        m_device->effects.erase(file);
}

int Audio::playEffect(const std::string& file, bool loop)
{
    if (!loadEffect(file))
        return 0;
    const int id = ++m_lastEffectId;
    Mix_Chunk* effect = m_device ? m_device->effects[file].get() : nullptr;
    if (effect && (loop || !m_device->hasJustStarted(effect))) {
        const int channel = Mix_PlayChannel(kAnyChannel, effect, loop ? kForever : 0);
        if (channel >= 0)
            m_device->channels.at(channel) = {id, SDL_GetTicks64()};
    }
    if (m_observer)
        m_observer(file);
    return id;
}

void Audio::stopEffect(int id)
{
    for (int channel = 0; m_device && channel < kEffectChannels; ++channel) {
        if (id == 0 || m_device->channels.at(channel).effectId == id)
            Mix_HaltChannel(channel);
    }
}

void Audio::setEffectVolume(double volume)
{
    m_effectVolume = clampVolume(volume);
    applyVolumes();
}

void Audio::applyVolumes()
{
    if (!m_device)
        return;
    Mix_VolumeMusic(toMixerVolume(m_musicVolume));
    Mix_Volume(kEveryChannel, toMixerVolume(m_effectVolume));
}

void Audio::reset()
{
    stopMusic(false);
    if (m_device) {
        m_device->music.clear();
        m_device->effects.clear();
    }
    m_musicVolume = m_effectVolume = 1;
    applyVolumes();
}

void Audio::setObserver(std::function<void(const std::string&)> observer)
{
    m_observer = std::move(observer);
}

} // namespace gamehall::platform
