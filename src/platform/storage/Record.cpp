#include "platform/storage/Record.h"

#include <cmath>

namespace gamehall::platform {

int64_t Record::getInt(std::string_view key, int64_t fallback) const
{
    const Value value = find(key).value_or(fallback);
    if (const auto* real = std::get_if<double>(&value))
        return std::abs(*real) < 0x1p63 ? static_cast<int64_t>(*real) : fallback;
    const auto* whole = std::get_if<int64_t>(&value);
    return whole ? *whole : fallback;
}

double Record::getDouble(std::string_view key, double fallback) const
{
    const Value value = find(key).value_or(fallback);
    if (const auto* whole = std::get_if<int64_t>(&value))
        return static_cast<double>(*whole);
    const auto* real = std::get_if<double>(&value);
    return real ? *real : fallback;
}

std::optional<std::string> Record::getString(std::string_view key) const
{
    auto value = find(key);
    if (!value || !std::holds_alternative<std::string>(*value))
        return std::nullopt;
    return std::get<std::string>(std::move(*value));
}

void Record::store(std::string_view key, Value value)
{
    m_values.insert_or_assign(std::string(key), std::move(value));
}

std::optional<Record::Value> Record::find(std::string_view key) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return std::nullopt;
    return found->second;
}

} // namespace gamehall::platform
