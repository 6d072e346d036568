#pragma once

#include "platform/storage/FileIo.h"
#include "platform/storage/Record.h"

namespace gamehall::platform {

/// Named records. They live in memory, where they also carry arguments and results between the program and
/// the host, and reach the disk only when they are saved.
class RecordStore {
public:
    explicit RecordStore(Path folder);

    /// The record of that name, empty at first. The reference holds until the record is removed.
    Record& operator[](std::string_view name);
    /// For reading, which makes no record.
    const Record& view(std::string_view name) const;
    /// Whether the record holds any value in memory.
    bool contains(std::string_view name) const;

    /// Replaces the values in memory by the saved ones. Without a saved record it changes nothing; a damaged
    /// one reads as empty. Both give false.
    bool load(std::string_view name);
    bool save(std::string_view name);
    /// Removes the record from memory and from the disk; false when there was none.
    bool remove(std::string_view name);
    /// Drops everything from memory.
    void unloadAll();

    /// The file in which the record is saved: inside the store's folder, whatever the name.
    Path fileOf(std::string_view name) const;

private:
    Path m_folder;
    Record m_empty;
    std::map<std::string, Record, std::less<>> m_records;
};

} // namespace gamehall::platform
