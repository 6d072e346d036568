// The two players behind the audio manager. They take sound keys, and an empty key does nothing.
#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace gamehall {

/// Turns sound keys into the names of their files.
class GameSound {
public:
    void setPathPrefixAndExtName(std::string_view prefix, std::string_view extName);
    std::optional<std::string> getPath(std::string_view key) const;

protected:
    /// As getPath(), with a log line when there is nothing to play.
    std::optional<std::string> getPathToPlay(std::string_view key) const;

private:
    std::string m_prefix;
    std::string m_extName;
};

class GameEffect : public GameSound {
public:
    void preload(std::string_view key);
    /// Decodes the keys' files on a thread while the frames go on, so that none of them waits for a file
    /// when it first plays one.
    void preloadAhead(std::span<const std::string> keys);
    void unload(std::string_view key);
    /// Preloads the keys that this has not preloaded yet.
    void preloadAll(std::span<const std::string_view> keys);
    /// Releases the keys that preloadAll() loaded.
    void unloadAll(std::span<const std::string_view> keys);

    /// Returns the id that stop() takes.
    std::optional<int> play(std::string_view key, bool loop = false);
    void stop(int id);

    void setVolume(double volume);
    double getVolume() const;
    double getMaxVolume() const;

private:
    std::set<std::string, std::less<>> mLoadedMap;
};

/// The background music, which ends with this player.
class GameMusic : public GameSound {
public:
    GameMusic() = default;
    GameMusic(const GameMusic&) = delete;
    GameMusic& operator=(const GameMusic&) = delete;
    ~GameMusic();

    void preload(std::string_view key);
    void play(std::string_view key, bool loop = false);
    void stop(bool doUnload = false);
    void pause();
    void resume();
    bool isPlaying() const;

    void setVolume(double volume);
    double getVolume() const;
    double getMaxVolume() const;
};

} // namespace gamehall
