#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace gamehall::platform {

/// Integers, reals and texts by key. A number reads as either kind of number; a value that is missing, or a
/// text where a number is asked for and the other way round, reads as the default.
class Record {
public:
    using Value = std::variant<int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    virtual ~Record() = default;

    void setInt(std::string_view key, int64_t value) { store(key, value); }
    void setDouble(std::string_view key, double value) { store(key, value); }
    void setString(std::string_view key, std::string_view value) { store(key, std::string(value)); }

    int64_t getInt(std::string_view key, int64_t fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::optional<std::string> getString(std::string_view key) const;

    const Values& values() const { return m_values; }
    void clear() { m_values.clear(); }

protected:
    virtual void store(std::string_view key, Value value);
    virtual std::optional<Value> find(std::string_view key) const;

private:
    Values m_values;
};

} // namespace gamehall::platform
