// What the registries of scenes and of dialogs share: both find a factory by module path, and both hand it
// data whose type only the caller and the registered class know.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace gamehall {

/// The data type of a scene or dialog that takes none.
struct NoData {};

namespace detail {

struct ModuleFactory {
    virtual ~ModuleFactory() = default;
};

[[noreturn]] void throwWrongModuleData(std::string_view path);

/// The factory with the data type that the caller's entry names.
template <class Typed>
const Typed& factoryAs(const ModuleFactory& factory, std::string_view path)
{
    const auto* typed = dynamic_cast<const Typed*>(&factory);
    if (!typed)
        throwWrongModuleData(path);
    return *typed;
}

class ModuleRegistry {
public:
    void add(std::string_view path, std::shared_ptr<const ModuleFactory> factory);
    bool contains(std::string_view path) const { return m_factories.contains(path); }
    /// A path without a factory is a programming error and throws.
    std::shared_ptr<const ModuleFactory> find(std::string_view path) const;

private:
    std::map<std::string, std::shared_ptr<const ModuleFactory>, std::less<>> m_factories;
};

} // namespace detail
} // namespace gamehall
