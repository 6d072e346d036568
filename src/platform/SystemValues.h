#pragma once

#include "platform/storage/Record.h"

#include <functional>

namespace gamehall::platform {

/// The engine's values by key: screen size, folders, counters and switches. A key may be computed whenever it
/// is read, or act when it is written.
class SystemValues : public Record {
public:
    using Provider = std::function<std::optional<Value>()>;

    void provide(std::string_view key, Provider provider);
    void whenWritten(std::string_view key, std::function<void()> action);

protected:
    void store(std::string_view key, Value value) override;
    std::optional<Value> find(std::string_view key) const override;

private:
    std::map<std::string, Provider, std::less<>> m_providers;
    std::map<std::string, std::function<void()>, std::less<>> m_actions;
};

} // namespace gamehall::platform
