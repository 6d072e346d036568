#include "hall/gameData/PropInfo.h"

#include "VeskEngine/core/SpriteSheet.h"
#include "hall/common/language/Language.h"

#include <algorithm>

namespace gamehall::PropInfo {
namespace {

constexpr std::string_view kExchangeSheet = "hall/exchange/exchange_pin";

struct Prop {
    int type;
    /// The key of its name in the text tables.
    std::string_view name;
    std::string_view icon;
    /// Empty when the icon is a file of its own.
    std::string_view sheet;
};

constexpr Prop kProps[] = {
    {PhoneTicket, "prop_phone_ticket", "phone_ticket_small.png", kExchangeSheet},
    {Diamond, "prop_diamond", "diamond_small.png", kExchangeSheet},
    {Gold, "prop_gold", "hall/toolbar_en/money.png", {}},
    {DiamondNew, "prop_diamond", "diamond_small.png", kExchangeSheet},
};

const Prop* findProp(int type)
{
    const auto* prop = std::ranges::find(kProps, type, &Prop::type);
    return prop != std::end(kProps) ? prop : nullptr;
}

} // namespace

std::optional<std::string> PropNameMap(int type)
{
    const Prop* prop = findProp(type);
    return prop ? std::optional(g_Language->get(prop->name)) : std::nullopt;
}

std::optional<ImageSource> PropIconMap(int type)
{
    const Prop* prop = findProp(type);
    if (!prop)
        return std::nullopt;
    return prop->sheet.empty() ? ImageSource(prop->icon) : spriteFrame(prop->sheet, prop->icon);
}

} // namespace gamehall::PropInfo
