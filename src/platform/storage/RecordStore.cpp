#include "platform/storage/RecordStore.h"

#include "platform/Log.h"
#include "wire/Json.h"
#include "wire/Md5.h"

#include <cctype>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <thread>

namespace gamehall::platform {
namespace {

constexpr size_t kLongestFileStem = 200;

} // namespace

/// Writes the saved texts in the order of their saves. A record saved again before its turn is written once,
/// with its last text.
class RecordStore::Writer {
public:
    void put(std::string file, std::string failure, std::string text)
    {
        {
            const std::scoped_lock lock(m_mutex);
            Unwritten& unwritten = m_unwritten[file];
            unwritten.failure = std::move(failure);
            unwritten.text = std::make_shared<const std::string>(std::move(text));
            if (!std::exchange(unwritten.queued, true))
                m_queue.push_back(std::move(file));
        }
        m_changed.notify_all();
    }

    std::optional<std::string> unwritten(const std::string& file)
    {
        const std::scoped_lock lock(m_mutex);
        const auto found = m_unwritten.find(file);
        return found == m_unwritten.end() ? std::nullopt : std::optional(*found->second.text);
    }

    void waitUntilWritten()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_unwritten.empty(); });
    }

private:
    struct Unwritten {
        /// What is logged when it cannot be written.
        std::string failure;
        std::shared_ptr<const std::string> text;
        /// Saved again since the writer took its last text.
        bool queued = false;
    };

    /// Until the queue is empty, also once asked to stop.
    void serve(const std::stop_token& stop)
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, stop, [this] { return !m_queue.empty(); });
            if (m_queue.empty())
                return;
            const std::string file = std::move(m_queue.front());
            m_queue.pop_front();
            Unwritten& unwritten = m_unwritten.at(file);
            unwritten.queued = false;
            const std::shared_ptr<const std::string> text = unwritten.text;
            lock.unlock();
            const bool written = writeFile(file, *text);
            lock.lock();
            const auto found = m_unwritten.find(file);
            if (!written)
                logError("{}", found->second.failure);
            if (!found->second.queued)
                m_unwritten.erase(found);
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    /// By file.
    std::map<std::string, Unwritten> m_unwritten;
    std::deque<std::string> m_queue;
    /// Last, so that it has written everything and ended before the rest goes.
    std::jthread m_thread{[this](const std::stop_token& stop) { serve(stop); }};
};

RecordStore::RecordStore(Path folder)
    : m_folder(std::move(folder))
{
}

RecordStore::~RecordStore() = default;

void RecordStore::saveBehind()
{
    if (!m_writer)
        m_writer = std::make_unique<Writer>();
}

void RecordStore::waitForSaves()
{
    if (m_writer)
        m_writer->waitUntilWritten();
}

std::optional<std::string> RecordStore::readFileBehind(const Path& file) const
{
    if (m_writer) {
        if (auto text = m_writer->unwritten(file.native()))
            return text;
    }
    return readFile(file);
}

Record& RecordStore::operator[](std::string_view name)
{
    return m_records[std::string(name)];
}

const Record& RecordStore::view(std::string_view name) const
{
    const auto found = m_records.find(name);
    return found == m_records.end() ? m_empty : found->second;
}

bool RecordStore::contains(std::string_view name) const
{
    return !view(name).values().empty();
}

bool RecordStore::load(std::string_view name)
{
    const auto text = readFileBehind(fileOf(name));
    if (!text)
        return false;
    Record& record = (*this)[name];
    record.clear();
    const auto saved = parseJson(*text);
    if (!saved || !saved->is_object()) {
        logError("the record {} is damaged and reads as empty", name);
        return false;
    }
    for (const auto& [key, value] : saved->items()) {
        if (value.is_string())
            record.setString(key, checkstring(value));
        else if (value.is_number_integer())
            record.setInt(key, checkint64(value));
        else if (value.is_number())
            record.setDouble(key, checknumber(value));
    }
    return true;
}

bool RecordStore::save(std::string_view name)
{
    Json saved = Json::object();
    for (const auto& [key, value] : (*this)[name].values())
        saved[key] = std::visit([](const auto& held) { return Json(held); }, value);
    return writeFileBehind(
        fileOf(name), toJsonText(saved), fmt::format("the record {} could not be saved", name));
}

bool RecordStore::writeFileBehind(const Path& file, std::string text, std::string failure)
{
    if (m_writer) {
        m_writer->put(file.native(), std::move(failure), std::move(text));
        return true;
    }
    if (writeFile(file, text))
        return true;
    logError("{}", failure);
    return false;
}

bool RecordStore::remove(std::string_view name)
{
    // After the saves before it.
    waitForSaves();
    const bool wasInMemory = contains(name);
    m_records.erase(std::string(name));
    std::error_code error;
    return std::filesystem::remove(fileOf(name), error) || wasInMemory;
}

void RecordStore::unloadAll()
{
    m_records.clear();
}

Path RecordStore::fileOf(std::string_view name) const
{
    std::string stem;
    for (const unsigned char character : name) {
        if (std::isalnum(character) || character == '_' || character == '-')
            stem += static_cast<char>(character);
        else
            stem += fmt::format("%{:02X}", character);
    }
    if (stem.size() > kLongestFileStem)
        stem = "=" + md5(name);
    return m_folder / (stem + ".json");
}

} // namespace gamehall::platform
