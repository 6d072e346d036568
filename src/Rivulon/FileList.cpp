#include "Rivulon/FileList.h"

#include "platform/Platform.h"

#include <algorithm>

namespace gamehall {

FileList::FileList(std::string stateFile)
{
    m_gameState.init(&GameState::passThrough, std::move(stateFile));
    const platform::Path file = m_gameState.getGameStatePath();
    if (!platform::isFile(file) && !platform::current().records().readFileBehind(file))
        return;
    const Json list = m_gameState.load();
    if (!list.is_array())
        return;
    for (const Json& saved : list) {
        const std::optional<int64_t> time = optint64(field(saved, "time"));
        if (!time || !field(saved, "md5").is_string() || !field(saved, "fullPath").is_string())
            continue;
        m_cacheData.push_back({.time = *time,
            .md5 = checkstring(field(saved, "md5")),
            .fullPath = checkstring(field(saved, "fullPath")),
            .fileName = checkstring(field(saved, "fileName"))});
    }
}

const FileList::Entry* FileList::find(std::string_view md5) const
{
    const auto found = std::ranges::find(m_cacheData, md5, &Entry::md5);
    return found == m_cacheData.end() ? nullptr : &*found;
}

void FileList::add(Entry entry)
{
    entry.time = platform::current().clock().unixTime();
    m_cacheData.push_back(std::move(entry));
    save();
}

void FileList::remove(const Entry& entry)
{
    m_cacheData.erase(m_cacheData.begin() + (&entry - m_cacheData.data()));
    save();
}

void FileList::removeExpired(std::chrono::seconds age, const std::function<bool(const Entry&)>& mayDelete)
{
    const int64_t oldest = platform::current().clock().unixTime() - age.count();
    const auto isExpired = [oldest](const Entry& entry) { return entry.time < oldest; };
    for (const Entry& entry : m_cacheData) {
        std::error_code error;
        if (isExpired(entry) && platform::isFile(entry.fullPath) && mayDelete(entry))
            std::filesystem::remove(entry.fullPath, error);
    }
    // The launch runs this, and writing the list through to the disk would keep the first frame waiting.
    if (std::erase_if(m_cacheData, isExpired) > 0)
        save();
}

void FileList::save() const
{
    Json list = Json::array();
    for (const Entry& entry : m_cacheData) {
        list.push_back({{"time", entry.time}, {"md5", entry.md5}, {"fullPath", entry.fullPath}});
        if (!entry.fileName.empty())
            list.back()["fileName"] = entry.fileName;
    }
    m_gameState.save(list);
}

} // namespace gamehall
