#include "hall/common/audio/AudioManager.h"

#include "VeskEngine/core/System.h"

namespace gamehall {

AudioManager::AudioManager()
{
    const bool ogg = System::getPlatform() == kPlatformAndroid;
    const std::string_view prefix = ogg ? "ogg/" : "mp3/";
    const std::string_view extName = ogg ? ".ogg" : ".mp3";
    mGameEffect.setPathPrefixAndExtName(prefix, extName);
    mGameMusic.setPathPrefixAndExtName(prefix, extName);
}

void AudioManager::playMusic(std::string_view key, bool loop)
{
    mGameMusic.play(key, loop);
    if (m_musicPaused)
        mGameMusic.pause();
}

void AudioManager::stopMusic(bool doUnload)
{
    mGameMusic.stop(doUnload);
}

std::optional<int> AudioManager::playEffect(std::string_view key)
{
    return m_effectPaused ? std::nullopt : mGameEffect.play(key);
}

void AudioManager::pauseMusic()
{
    m_musicPaused = true;
    mGameMusic.pause();
}

void AudioManager::resumeMusic()
{
    m_musicPaused = false;
    mGameMusic.resume();
}

} // namespace gamehall
