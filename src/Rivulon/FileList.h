#pragma once

#include "Rivulon/GameState.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gamehall {

/// The files that the program has written and deletes again when they are old, listed in a state file. The
/// image cache and the debug log each keep one. Every change is saved at once, and written behind the frames.
class FileList {
public:
    struct Entry {
        /// When the file was listed, in seconds since 1970.
        int64_t time = 0;
        std::string md5;
        std::string fullPath;
        /// The name under which an image finds a picture; empty for a log.
        std::string fileName;
    };

    /// Loads the list, without the entries that are malformed.
    explicit FileList(std::string stateFile);

    /// The first entry with that digest, or null.
    const Entry* find(std::string_view md5) const;
    /// Stamps the entry with the present time.
    void add(Entry entry);
    void remove(const Entry& entry);
    /// Drops the entries that are older than `age`, and saves the list only when it dropped any. Anyone can
    /// edit a state file, so only the files of those that `mayDelete` vouches for are deleted.
    void removeExpired(std::chrono::seconds age, const std::function<bool(const Entry&)>& mayDelete);

private:
    void save() const;

    GameState m_gameState;
    std::vector<Entry> m_cacheData;
};

} // namespace gamehall
