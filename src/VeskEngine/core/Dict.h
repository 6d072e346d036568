#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gamehall {

/// A view of one named record. Values live in memory, shared by every Dict of that name, until save().
class Dict {
public:
    explicit Dict(std::string_view name);

    bool load();
    bool save();
    /// Removes the record from memory and from storage. The Dict itself stays usable.
    bool destroy();

    void setBoolean(std::string_view key, bool value);
    /// True only for the integer 1.
    bool getBoolean(std::string_view key, bool defaultValue = false) const;
    void setInt(std::string_view key, int64_t value);
    int64_t getInt(std::string_view key, int64_t defaultValue = 0) const;
    void setDouble(std::string_view key, double value);
    double getDouble(std::string_view key, double defaultValue = 0) const;
    void setString(std::string_view key, std::string_view value);
    /// Empty for a missing key.
    std::string getString(std::string_view key) const;

private:
    std::string m_name;
};

} // namespace gamehall
