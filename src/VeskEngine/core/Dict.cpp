#include "VeskEngine/core/Dict.h"

#include "VeskEngine/core/Constants.h"
#include "platform/Platform.h"

namespace gamehall {
namespace {

platform::RecordStore& store()
{
    return platform::current().records();
}

} // namespace

Dict::Dict(std::string_view name)
    : m_name(name)
{
}

bool Dict::load()
{
    return store().load(m_name);
}

bool Dict::save()
{
    return store().save(m_name);
}

bool Dict::destroy()
{
    return store().remove(m_name);
}

void Dict::setBoolean(std::string_view key, bool value)
{
    setInt(key, value ? kTrue : kFalse);
}

bool Dict::getBoolean(std::string_view key, bool defaultValue) const
{
    return getInt(key, defaultValue ? kTrue : kFalse) == kTrue;
}

void Dict::setInt(std::string_view key, int64_t value)
{
    store()[m_name].setInt(key, value);
}

int64_t Dict::getInt(std::string_view key, int64_t defaultValue) const
{
    return store().view(m_name).getInt(key, defaultValue);
}

void Dict::setDouble(std::string_view key, double value)
{
    store()[m_name].setDouble(key, value);
}

double Dict::getDouble(std::string_view key, double defaultValue) const
{
    return store().view(m_name).getDouble(key, defaultValue);
}

void Dict::setString(std::string_view key, std::string_view value)
{
    store()[m_name].setString(key, value);
}

std::string Dict::getString(std::string_view key) const
{
    return store().view(m_name).getString(key).value_or("");
}

} // namespace gamehall
