#include "platform/SystemValues.h"

namespace gamehall::platform {

void SystemValues::provide(std::string_view key, Provider provider)
{
    m_providers[std::string(key)] = std::move(provider);
}

void SystemValues::whenWritten(std::string_view key, std::function<void()> action)
{
    m_actions[std::string(key)] = std::move(action);
}

void SystemValues::store(std::string_view key, Value value)
{
    Record::store(key, std::move(value));
    if (const auto action = m_actions.find(key); action != m_actions.end())
        action->second();
}

std::optional<Record::Value> SystemValues::find(std::string_view key) const
{
    const auto provider = m_providers.find(key);
    return provider == m_providers.end() ? Record::find(key) : provider->second();
}

} // namespace gamehall::platform
