#include "games/texas/main_en/TexasMainEnSceneUI.h"

#include "VeskEngine/core/SceneLoader.h"
#include "config/ModleConfig.h"
#include "games/texas/TexasManager.h"
#include "games/texas/main_en/TableItem.h"
#include "hall/common/animation/MoveEffectAnim.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/event/Event.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/gameData/DataManager.h"
#include "hall/gameData/UserInfo.h"
#include "hall/toolbar_en/HallToolBarEn.h"

namespace gamehall {
namespace {

// Room for the quick start and the five levels that the hall keeps.
constexpr int kColumns = 3;
constexpr int kRows = 2;
constexpr Point kTileStep{316, 260};

constexpr int kGlideFrames = 8;
constexpr int kBounceFrames = 4;
constexpr double kBounce = 12;

/// The tiles have consecutive entries, row by row.
void linkInGrid(int index, int entry, KeyConfig& config)
{
    const int column = (index - 1) % kColumns;
    const int row = (index - 1) / kColumns;
    const auto entryIf = [](bool exists, int next) { return exists ? std::optional(next) : std::nullopt; };
    config.left = entryIf(column > 0, entry - 1);
    config.right = entryIf(column < kColumns - 1, entry + 1);
    config.top = entryIf(row > 0, entry - kColumns);
    config.bottom = entryIf(row < kRows - 1, entry + kColumns);
}

} // namespace

TexasMainEnSceneUI::TexasMainEnSceneUI()
{
    setFillParent(true, true);
    addChild(SceneLoader::load("games/texas/layout/Texas_MainEn_layout"));
    addChild(SceneLoader::load("hall/common/layout/bottom_layout"));
    add<HallToolBarEn>(g_DataManager->getHallData().getHallConfigInfo())
        ->refreshUI(g_UserInfo->getRefreshData());
    createGrid();
    showLevels();

    events().registerListener(
        g_Event->kOnToolBarItemToBottomEn, this, [this] { g_KeyManager->setCurEntry(m_lastEntry); });
    events().registerListener(PHPCMD::PHP_GAME_LEVEL_LIST, this, &TexasMainEnSceneUI::onGetGameLevelList);

    // A change of table only passes through the lobby, and must not raise the loading dialog.
    RequestOptions option;
    if (!g_TexasManager->getIsChangeRoom())
        option.delay = 0;
    g_TVSocket->sendMsg(PHPCMD::PHP_GAME_LEVEL_LIST, {{"game_id", ModleConfig::Texas}}, std::move(option));
}

void TexasMainEnSceneUI::createGrid()
{
    DrawingBase* grid = find("gridView");
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            auto* item = grid->add<TableItem>(row * kColumns + column);
            item->setPos(column * kTileStep.x, row * kTileStep.y);
            m_items.emplace_back(item);
        }
    }
    g_KeyManager->pushEntry(g_KeyManager->autoBind(
        m_items, this, &TexasMainEnSceneUI::onKeyHandlerEvent, kHorizontal, linkInGrid));
}

void TexasMainEnSceneUI::showLevels()
{
    for (TableItem* item : m_items)
        item->setLevels(g_DataManager->getRoomList());
}

void TexasMainEnSceneUI::onGetGameLevelList(const Json& reply)
{
    // A failed request leaves the levels that are known.
    if (field(field(reply, "info"), "levels").is_null())
        return;
    g_DataManager->setRoomList(reply);
    showLevels();
}

void TexasMainEnSceneUI::onKeyHandlerEvent(const FocusParam& param)
{
    TableItem& item = *param.view<TableItem>();
    if (param.event == KOnFocus) {
        m_lastEntry = param.entry;
        g_AudioManager->playEffect(AudioConfig::Hall::FOCUS);
        item.setFocused(true);
        glideTo(item);
    } else if (param.event == KOnLoseFocus) {
        item.setFocused(false);
    } else if (param.event == KOnEnter) {
        g_AudioManager->playEffect(AudioConfig::Hall::ENTER);
        item.onEnter();
    } else {
        onEdge(item, param);
    }
}

void TexasMainEnSceneUI::glideTo(const TableItem& item)
{
    if (m_anim)
        return m_anim->addAnim({.pos = item.getPos(), .duration = kGlideFrames});
    m_anim = item.getParent()->add<MoveEffectAnim>("games/texas/main/tileFocus.png");
    m_anim->setPos(item.getPos());
}

void TexasMainEnSceneUI::onEdge(TableItem& item, const FocusParam& param)
{
    const auto bounce = [&](Point by) {
        if (m_anim)
            m_anim->addAnim({.pos = item.getPos() + by, .duration = kBounceFrames, .reMove = true});
    };
    if (param.key == KLeft) {
        bounce({-kBounce, 0});
    } else if (param.key == KRight) {
        bounce({kBounce, 0});
    } else if (param.key == KBottom) {
        bounce({0, kBounce});
    } else if (param.key == KTop) {
        events().dispatch(g_Event->kOnToolBarItemToTopEn, &item);
        // A toolbar without items leaves the focus here.
        if (g_KeyManager->getCurEntry() != param.entry)
            gamehall::destroy(m_anim);
    }
}

} // namespace gamehall
