#include "Rivulon/api/ModuleFactory.h"

#include <stdexcept>

#include <fmt/format.h>

namespace gamehall::detail {

void throwWrongModuleData(std::string_view path)
{
    throw std::logic_error(fmt::format("module '{}' is registered with another type of data", path));
}

void ModuleRegistry::add(std::string_view path, std::shared_ptr<const ModuleFactory> factory)
{
    m_factories.insert_or_assign(std::string(path), std::move(factory));
}

std::shared_ptr<const ModuleFactory> ModuleRegistry::find(std::string_view path) const
{
    const auto found = m_factories.find(path);
    if (found == m_factories.end())
        throw std::logic_error(fmt::format("module '{}' not found", path));
    return found->second;
}

} // namespace gamehall::detail
