#include "platform/audio/Audio.h"

#include "platform/Loadable.h"
#include "platform/Log.h"
#include "platform/loadable/AudioLibrary.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <utility>

namespace gamehall::platform {
namespace {

double clampVolume(double volume)
{
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

std::unique_ptr<AudioDevice> openDevice(const AudioLibrary* library, std::string& failure)
{
    if (library)
        return library->open(failure);
    failure = "the sound library cannot be loaded";
    return nullptr;
}

} // namespace

Audio::Audio(Files& files, bool mute)
    : m_files(files)
    , m_mayOpenDevice(!mute)
{
}

Audio::~Audio() = default;

void Audio::loadLibraryAhead()
{
    if (m_mayOpenDevice && !m_library.valid())
        m_library = std::async(std::launch::async, [] { return loadable<AudioLibrary>(); });
}

AudioDevice* Audio::device()
{
    if (std::exchange(m_mayOpenDevice, false)) {
        std::string failure;
        // ALSA tells standard error of every device that it tried.
        whileLibrariesAreQuiet([&] {
            m_device = openDevice(m_library.valid() ? m_library.get() : loadable<AudioLibrary>(), failure);
        });
        if (!m_device)
            logNotice("no audio device, going on in silence: {}", failure);
        applyVolumes();
    }
    return m_device.get();
}

bool Audio::load(SoundKind kind, const std::string& file)
{
    AudioDevice* device = this->device();
    if (device && device->has(kind, file))
        return true;
    if (const auto path = m_files.findAudio(file)) {
        std::string failure;
        if (!device || device->decode(kind, file, *path, failure))
            return true;
        if (!m_files.missingAssets().contains(file))
            logError("cannot decode {}: {}", file, failure);
    }
    m_files.reportMissing(file);
    return false;
}

void Audio::preloadMusic(const std::string& file)
{
    load(SoundKind::Music, file);
}

void Audio::playMusic(const std::string& file, bool loop)
{
    stopMusic(false);
    if (!load(SoundKind::Music, file))
        return;
    m_music = file;
    if (m_device)
        m_device->playMusic(file, loop);
    if (m_observer)
        m_observer(file);
}

void Audio::stopMusic(bool unload)
{
    if (m_device) {
        m_device->haltMusic();
        if (unload)
            m_device->unload(SoundKind::Music, m_music);
    }
    m_music.clear();
    m_musicPaused = false;
}

void Audio::pauseMusic()
{
    m_musicPaused = true;
    if (m_device)
        m_device->pauseMusic();
}

void Audio::resumeMusic()
{
    m_musicPaused = false;
    if (m_device)
        m_device->resumeMusic();
}

bool Audio::isMusicPlaying() const
{
    return !m_music.empty() && !m_musicPaused && (!m_device || m_device->isMusicPlaying());
}

void Audio::setMusicVolume(double volume)
{
    m_musicVolume = clampVolume(volume);
    applyVolumes();
}

void Audio::preloadEffect(const std::string& file)
{
    load(SoundKind::Effect, file);
}

void Audio::unloadEffect(const std::string& file)
{
    if (m_device)
        m_device->unload(SoundKind::Effect, file);
}

int Audio::playEffect(const std::string& file, bool loop)
{
    if (!load(SoundKind::Effect, file))
        return 0;
    const int id = ++m_lastEffectId;
    if (m_device)
        m_device->playEffect(file, loop, id);
    if (m_observer)
        m_observer(file);
    return id;
}

void Audio::stopEffect(int id)
{
    if (m_device)
        m_device->stopEffect(id);
}

void Audio::setEffectVolume(double volume)
{
    m_effectVolume = clampVolume(volume);
    applyVolumes();
}

void Audio::applyVolumes()
{
    if (m_device)
        m_device->setVolumes(m_musicVolume, m_effectVolume);
}

void Audio::reset()
{
    stopMusic(false);
    if (m_device)
        m_device->unloadAll();
    m_musicVolume = m_effectVolume = 1;
    applyVolumes();
}

void Audio::setObserver(std::function<void(const std::string&)> observer)
{
    m_observer = std::move(observer);
}

} // namespace gamehall::platform
