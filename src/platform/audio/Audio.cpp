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

Audio::~Audio()
{
    dropAhead();
}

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
    if (kind == SoundKind::Effect) {
        if (const auto taken = takeAhead(file))
            return *taken;
    }
    if (const auto path = m_files.findAudio(file)) {
        if (!device)
            return true;
        if (m_readObserver)
            m_readObserver(file);
        std::string failure;
        if (device->decode(kind, file, *path, failure))
            return true;
        refuse(file, failure);
        return false;
    }
    m_files.reportMissing(file);
    return false;
}

void Audio::refuse(const std::string& file, const std::string& failure)
{
    if (!m_files.missingAssets().contains(file))
        logError("cannot decode {}: {}", file, failure);
    m_files.reportMissing(file);
}

void Audio::preloadEffectsAhead(const std::vector<std::string>& files)
{
    AudioDevice* device = this->device();
    if (!device)
        return;
    std::vector<std::pair<Path, std::promise<Ahead>>> coming;
    for (const std::string& file : files) {
        if (device->has(SoundKind::Effect, file) || m_ahead.contains(file))
            continue;
        // One that is missing is reported when it is played.
        auto path = m_files.findAudio(file);
        if (!path)
            continue;
        std::promise<Ahead> promise;
        m_ahead.emplace(file, promise.get_future());
        coming.emplace_back(std::move(*path), std::move(promise));
    }
    if (coming.empty())
        return;
    std::erase_if(m_aheadThreads, [](const std::future<void>& thread) {
        return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The device's rate is all that the thread reads of it, and the device outlives the thread.
    m_aheadThreads.push_back(std::async(std::launch::async, [device, coming = std::move(coming)]() mutable {
        for (auto& [path, promise] : coming) {
            Ahead ahead;
            ahead.sound = device->read(SoundKind::Effect, path, ahead.failure);
            promise.set_value(std::move(ahead));
        }
    }));
}

std::optional<bool> Audio::takeAhead(const std::string& file)
{
    const auto found = m_ahead.find(file);
    if (found == m_ahead.end())
        return std::nullopt;
    // Those of a hand are decoded long before it plays them. The thread of one that is not may not have
    // run at all, when the processors are busy with threads of a higher priority: the frame decodes it.
    if (found->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        m_ahead.erase(found);
        return std::nullopt;
    }
    Ahead ahead = found->second.get();
    m_ahead.erase(found);
    if (!ahead.sound) {
        refuse(file, ahead.failure);
        return false;
    }
    m_device->hold(SoundKind::Effect, file, std::move(ahead.sound));
    return true;
}

void Audio::dropAhead()
{
    m_ahead.clear();
    m_aheadThreads.clear();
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
    m_ahead.erase(file);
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
    dropAhead();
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

void Audio::setReadObserver(std::function<void(const std::string&)> observer)
{
    m_readObserver = std::move(observer);
}

} // namespace gamehall::platform
