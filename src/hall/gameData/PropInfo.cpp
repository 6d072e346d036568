#include "hall/gameData/PropInfo.h"

#include "VeskEngine/core/SpriteSheet.h"

#include <algorithm>

namespace gamehall::PropInfo {
namespace {

constexpr std::string_view kExchangeSheet = "hall/exchange/exchange_pin";

struct Prop {
    int type;
    std::string_view name;
    std::string_view icon;
    /// Empty when the icon is a file of its own.
    std::string_view sheet;
};

constexpr Prop kProps[] = {
    {PhoneTicket, "话费券", "phone_ticket_small.png", kExchangeSheet},
    {Diamond, "钻石", "diamond_small.png", kExchangeSheet},
    {Gold, "金币", "hall/toolbar_en/money.png", {}},
    {DiamondNew, "钻石", "diamond_small.png", kExchangeSheet},
};

const Prop* findProp(int type)
{
    const auto* prop = std::ranges::find(kProps, type, &Prop::type);
    return prop != std::end(kProps) ? prop : nullptr;
}

} // namespace

std::optional<std::string_view> PropNameMap(int type)
{
    const Prop* prop = findProp(type);
    return prop ? std::optional(prop->name) : std::nullopt;
}

std::optional<ImageSource> PropIconMap(int type)
{
    const Prop* prop = findProp(type);
    if (!prop)
        return std::nullopt;
    return prop->sheet.empty() ? ImageSource(prop->icon) : spriteFrame(prop->sheet, prop->icon);
}

} // namespace gamehall::PropInfo
