#include "hall/main/ToolBarLook.h"

#include "hall/common/util/ToolsUtil.h"

#include <fmt/format.h>

namespace gamehall::ToolBarLook {

std::string headPicture(int icon)
{
    return ToolsUtil::pictureOr(ToolsUtil::getHeadPath(icon), ToolsUtil::getHeadPath(0));
}

std::string coinsText(int64_t money)
{
    constexpr int64_t kShortMoneyFrom = 100'000;
    return ToolsUtil::formatMoney(money, ",", kShortMoneyFrom);
}

std::string picture(std::string_view folder, int id, bool selected, std::string_view fallback)
{
    const auto fileOf = [&](const auto& name) {
        return fmt::format("{}/{}{}.png", folder, name, selected ? "_" : "");
    };
    return ToolsUtil::pictureOr(fileOf(id), fileOf(fallback));
}

} // namespace gamehall::ToolBarLook
