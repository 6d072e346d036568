// Names for scenes. An entry of the table `Scenes` gives the module path of a scene and the type of its data:
//
//     inline constexpr SceneEntry<MarketData> MarketScene{"hall/market/MarketScene"};
//
// The data type may be only declared there; whoever passes data includes its definition.
#pragma once

#include "Rivulon/api/ModuleFactory.h"

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

namespace gamehall {

class GameScene;
class SceneConfig;

/// What tells scenes apart: the director keeps at most one scene for each module path.
struct SceneKey {
    /// Not copied, so it must be a literal.
    std::string_view path;

    friend bool operator==(const SceneKey&, const SceneKey&) = default;
};

template <class Data = NoData>
struct SceneEntry : SceneKey {
    constexpr explicit SceneEntry(std::string_view modulePath)
        : SceneKey{modulePath}
    {
    }

    /// This scene with default data, for a table that says what a menu item or a jump opens.
    SceneConfig with(Data data) const;
};

namespace detail {

template <class Data>
struct SceneFactory : ModuleFactory {
    /// `data` is null when the caller gave none.
    virtual GameScene* make(const Data* data) const = 0;
};

} // namespace detail

/// Any scene, together with the data that it is to be made with. Every entry converts to one.
class SceneConfig : public SceneKey {
public:
    template <class Data>
    SceneConfig(const SceneEntry<Data>& entry, std::type_identity_t<std::shared_ptr<const Data>> data = {})
        : SceneKey(entry)
        , m_make([path = entry.path, data = std::move(data)](const detail::ModuleFactory& factory) {
            return detail::factoryAs<detail::SceneFactory<Data>>(factory, path).make(data.get());
        })
    {
    }

private:
    friend class Director;

    std::function<GameScene*(const detail::ModuleFactory&)> m_make;
};

template <class Data>
SceneConfig SceneEntry<Data>::with(Data data) const
{
    return {*this, std::make_shared<const Data>(std::move(data))};
}

} // namespace gamehall
