#pragma once

#include "platform/storage/FileIo.h"
#include "platform/storage/Record.h"

#include <memory>

namespace gamehall::platform {

/// Named records. They live in memory, where they also carry arguments and results between the program and
/// the host, and reach the disk only when they are saved.
class RecordStore {
public:
    explicit RecordStore(Path folder);
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;
    /// Waits for the saves that are still being written.
    ~RecordStore();

    /// The record of that name, empty at first. The reference holds until the record is removed.
    Record& operator[](std::string_view name);
    /// For reading, which makes no record.
    const Record& view(std::string_view name) const;
    /// Whether the record holds any value in memory.
    bool contains(std::string_view name) const;

    /// Replaces the values in memory by the saved ones. Without a saved record it changes nothing; a damaged
    /// one reads as empty. Both give false.
    bool load(std::string_view name);
    /// Whether the record reached the disk; once saving behind, whether it was handed over.
    bool save(std::string_view name);
    /// From now on each save is written on a thread of the store's own, in the order of the saves, and a load
    /// reads what was saved last until it has been written: writing a file through to the disk, which a
    /// frame would wait for, takes from under a millisecond to tens of them while the disk is busy. A save
    /// that fails there is logged. Called where the process may start a thread.
    void saveBehind();
    /// Writes a file of the program's own that is no record as a save is written, in turn with the saves, and
    /// logs `failure` when it cannot be written. Until saving behind, at once and whether it was written.
    bool writeFileBehind(const Path& file, std::string text, std::string failure);
    /// What such a file holds, or will hold once the writer has written it; none when it can be read neither
    /// way.
    std::optional<std::string> readFileBehind(const Path& file) const;
    /// Returns once every save so far has been written, or has failed.
    void waitForSaves();
    /// Removes the record from memory and from the disk; false when there was none.
    bool remove(std::string_view name);
    /// Drops everything from memory.
    void unloadAll();

    /// The file in which the record is saved: inside the store's folder, whatever the name.
    Path fileOf(std::string_view name) const;

private:
    class Writer;

    Path m_folder;
    Record m_empty;
    std::map<std::string, Record, std::less<>> m_records;
    std::unique_ptr<Writer> m_writer;
};

} // namespace gamehall::platform
