#include "hall/common/audio/GameSound.h"

#include "VeskEngine/core/Sound.h"
#include "platform/Log.h"

namespace gamehall {

void GameSound::setPathPrefixAndExtName(std::string_view prefix, std::string_view extName)
{
    m_prefix = prefix;
    m_extName = extName;
}

std::optional<std::string> GameSound::getPath(std::string_view key) const
{
    if (key.empty())
        return std::nullopt;
    return fmt::format("{}{}{}", m_prefix, key, m_extName);
}

std::optional<std::string> GameSound::getPathToPlay(std::string_view key) const
{
    if (key.empty())
        logInfo("没有该音效: ");
    return getPath(key);
}

void GameEffect::preload(std::string_view key)
{
    if (const auto path = getPath(key))
        Sound::preloadEffect(*path);
}

void GameEffect::preloadAhead(std::span<const std::string> keys)
{
    std::vector<std::string> files;
    for (const std::string& key : keys) {
        if (auto path = getPath(key))
            files.push_back(std::move(*path));
    }
    Sound::preloadEffectsAhead(files);
}

void GameEffect::unload(std::string_view key)
{
    if (const auto path = getPath(key))
        Sound::unloadEffect(*path);
}

void GameEffect::preloadAll(std::span<const std::string_view> keys)
{
    for (const std::string_view key : keys) {
        if (mLoadedMap.emplace(key).second)
            preload(key);
    }
}

void GameEffect::unloadAll(std::span<const std::string_view> keys)
{
    for (const std::string_view key : keys) {
        if (mLoadedMap.erase(std::string(key)) > 0)
            unload(key);
        else
            logInfo("the effect {} was not preloaded", key);
    }
}

std::optional<int> GameEffect::play(std::string_view key, bool loop)
{
    const auto path = getPathToPlay(key);
    return path ? std::optional(Sound::playEffect(*path, loop)) : std::nullopt;
}

void GameEffect::stop(int id)
{
    Sound::stopEffect(id);
}

void GameEffect::setVolume(double volume)
{
    Sound::setEffectVolume(volume);
}

double GameEffect::getVolume() const
{
    return Sound::getEffectVolume();
}

double GameEffect::getMaxVolume() const
{
    return Sound::getEffectMaxVolume();
}

GameMusic::~GameMusic()
{
    stop(true);
}

void GameMusic::preload(std::string_view key)
{
    if (const auto path = getPath(key))
        Sound::preloadMusic(*path);
}

void GameMusic::play(std::string_view key, bool loop)
{
    if (const auto path = getPathToPlay(key))
        Sound::playMusic(*path, loop);
}

void GameMusic::stop(bool doUnload)
{
    Sound::stopMusic(doUnload);
}

void GameMusic::pause()
{
    Sound::pauseMusic();
}

void GameMusic::resume()
{
    Sound::resumeMusic();
}

bool GameMusic::isPlaying() const
{
    return Sound::isMusicPlaying();
}

void GameMusic::setVolume(double volume)
{
    Sound::setMusicVolume(volume);
}

double GameMusic::getVolume() const
{
    return Sound::getMusicVolume();
}

double GameMusic::getMaxVolume() const
{
    return Sound::getMusicMaxVolume();
}

} // namespace gamehall
