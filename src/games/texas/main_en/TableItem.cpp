#include "games/texas/main_en/TableItem.h"

#include "Rivulon/api/Director.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "games/texas/TexasManager.h"
#include "games/texas/config/Scenes.h"
#include "hall/common/language/Language.h"
#include "hall/common/ui/Message.h"
#include "hall/common/util/ToolsUtil.h"
#include "hall/common/util/UIUtil.h"
#include "hall/gameData/UserInfo.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

namespace gamehall {
namespace {

constexpr Color kRestingTint{190, 190, 200};
constexpr double kTextWidth = 240;
constexpr double kNameFontSize = 30;
constexpr double kLineFontSize = 22;
constexpr int kNameLength = 16;
/// Amounts below this are written out.
constexpr int64_t kLongestAmount = 1'000'000;

std::string amountText(int64_t amount)
{
    return ToolsUtil::formatMoney(amount, ",", kLongestAmount);
}

/// The server appends the level's zone to its name, behind a "|".
std::string nameText(const RoomLevel& room)
{
    return ToolsUtil::formatNick(room.levelname.substr(0, room.levelname.find('|')), kNameLength);
}

std::string blindsText(const RoomLevel& room)
{
    const int64_t small = std::clamp<int64_t>(room.base_chip, 0, std::numeric_limits<int64_t>::max() / 2);
    return g_Language->format("texas_lobby_blinds", amountText(small), amountText(2 * small));
}

std::string limitText(const RoomLevel& room)
{
    if (room.min_money.value_or(0) <= 0)
        return g_Language->get("texas_lobby_noMinimum");
    return g_Language->format("texas_lobby_minimum", amountText(*room.min_money));
}

} // namespace

TableItem::TableItem(int rank)
    : m_rank(rank)
{
    setSize(SceneLoader::load("games/texas/layout/Texas_TableItem_layout")->addTo(this)->getSize());
    find<Text>("name")->setBold(true);
    setFocused(false);
}

void TableItem::setFocused(bool focused)
{
    find("picture")->setColor(focused ? kNoTint : kRestingTint);
}

void TableItem::setLevels(const std::vector<RoomLevel>& levels)
{
    const auto index = static_cast<size_t>(std::max(m_rank - 1, 0));
    m_room = index < levels.size() ? std::optional(levels[index]) : std::nullopt;
    if (isQuickStart()) {
        showFace("quickStart", g_Language->get("texas_lobby_quickStart"),
            g_Language->get("texas_lobby_quickStart_tips01"),
            g_Language->get("texas_lobby_quickStart_tips02"));
    } else if (m_room) {
        showFace(fmt::format("table{}", m_rank), nameText(*m_room), blindsText(*m_room), limitText(*m_room));
    } else {
        showFace("closed", g_Language->get("texas_lobby_closed"), {}, {});
    }
}

void TableItem::showFace(std::string_view picture, std::string name, std::string blinds, std::string limit)
{
    find<Image>("picture")->setFile(fmt::format("games/texas/main/{}.png", picture));
    setFittedText(*find<Text>("name"), std::move(name), kNameFontSize, kTextWidth);
    setFittedText(*find<Text>("blinds"), std::move(blinds), kLineFontSize, kTextWidth);
    setFittedText(*find<Text>("limit"), std::move(limit), kLineFontSize, kTextWidth);
}

void TableItem::onEnter() const
{
    if (m_room && m_room->isShort(g_UserInfo->getMoney()))
        g_TexasManager->offerCoins({.level = m_room->level, .needMoney = *m_room->min_money});
    else if (isQuickStart())
        g_Director->replaceScene(Scenes::Texas::Room);
    else if (m_room)
        g_Director->replaceScene(Scenes::Texas::Room, {.level = m_room->level});
    else
        UIUtil::showToast({.msg = "Coming soon."});
}

} // namespace gamehall
