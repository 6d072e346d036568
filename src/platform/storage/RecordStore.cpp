#include "platform/storage/RecordStore.h"

#include "platform/Log.h"
#include "wire/Json.h"
#include "wire/Md5.h"

#include <cctype>

namespace gamehall::platform {
namespace {

constexpr size_t kLongestFileStem = 200;

} // namespace

RecordStore::RecordStore(Path folder)
    : m_folder(std::move(folder))
{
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
    const auto text = readFile(fileOf(name));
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
    if (writeFile(fileOf(name), toJsonText(saved)))
        return true;
    logError("the record {} could not be saved", name);
    return false;
}

bool RecordStore::remove(std::string_view name)
{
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
