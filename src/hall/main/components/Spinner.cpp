#include "hall/main/components/Spinner.h"

#include "Rivulon/actions/Actions.h"
#include "Rivulon/ui/UrlImage.h"
#include "VeskEngine/ui/Text.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/event/Event.h"
#include "hall/common/ui/Message.h"
#include "hall/common/util/ToolsUtil.h"
#include "hall/main/ToolBarLook.h"

#include <algorithm>

namespace gamehall {
namespace {

constexpr Point kFirstLine{0, 5};
constexpr double kLineOverlap = 8;
constexpr double kTitleSize = 20;
constexpr double kTitleWidth = 150;
constexpr double kFadeTime = 200;

constexpr Point kFirstTile{30, 20};
constexpr double kTileOverlap = 10;

std::vector<HallEntry> sortedEntries(std::vector<HallEntry> entries)
{
    std::ranges::stable_sort(entries, {}, &HallEntry::sort);
    return entries;
}

/// A full path would reach the pictures of the data folder, which are not a server's to show.
std::string assetOr(const std::string& file, const std::string& fallback)
{
    return file.starts_with('/') ? fallback : ToolsUtil::pictureOr(file, fallback);
}

std::string gamePicture(const HallEntry& game, bool isLight)
{
    return assetOr(
        isLight ? game.light : game.bg, ToolBarLook::picture("hall/toolbar", game.id, isLight, "game"));
}

} // namespace

std::vector<HallEntry> displayedEntries(std::vector<HallEntry> entries)
{
    std::erase_if(entries, [](const HallEntry& entry) { return !entry.display; });
    return entries;
}

Spinner::Spinner(double x, double y, std::vector<HallEntry> data)
    : m_data(std::move(data))
{
    setPos(x, y);
}

void Spinner::setSelectedIndex(int index, bool isPlayEffect)
{
    m_index = index;
    highlight(index);
    if (isPlayEffect)
        g_AudioManager->playEffect(AudioConfig::Hall::TOP_SPINNER_ONFOCUS);
}

const HallEntry* Spinner::getSelectedItemData() const
{
    return m_index >= 1 && m_index <= count() ? &m_data[m_index - 1] : nullptr;
}

HallSpinnerItem::HallSpinnerItem(const HallEntry& entry)
{
    setSize(add<Image>(assetOr(entry.bg, "hall/toolbar/item_bg_2.png"))->getSize());
    m_light = add<Image>(assetOr(entry.light, "hall/toolbar/item_bg_2_selected.png"));
    showLight(false);
    if (entry.title.empty())
        return;
    auto* title = add<Text>("", TextOptions{.color = Color{255, 255, 255}});
    setFittedText(*title, entry.title, kTitleSize, kTitleWidth);
    title->setAlign(kAlignCenter);
}

HallSpinner::HallSpinner(double x, double y, std::vector<HallEntry> data)
    : Spinner(x, y, sortedEntries(std::move(data)))
{
    Point at = kFirstLine;
    for (const HallEntry& entry : m_data) {
        auto* item = add<HallSpinnerItem>(entry);
        item->setPos(at);
        at.y += item->getSize().height - kLineOverlap;
        m_items.emplace_back(item);
    }
    HallSpinner::highlight(m_index);
}

void HallSpinner::show()
{
    setVisible(true);
    stopAllAction();
    runAction(FadeIn::create({.time = kFadeTime, .autoRemove = true}));
}

void HallSpinner::hide()
{
    setVisible(false);
}

void HallSpinner::handleKey(KeyName key)
{
    if (key == KTop) {
        setSelectedIndex(std::max(m_index - 1, 1));
    } else if (key == KBottom) {
        if (m_index >= count())
            events().dispatch(g_Event->kOnToolBarItemToBottom, getParent());
        if (!isDestroyed())
            setSelectedIndex(std::min(m_index + 1, count()));
    }
}

void HallSpinner::highlight(int index)
{
    for (int place = 1; HallSpinnerItem * item : m_items)
        item->showLight(place++ == index);
}

GameSpinner::GameSpinner(double x, double y, std::vector<HallEntry> data)
    : Spinner(x, y, displayedEntries(std::move(data)))
{
    Point at = kFirstTile;
    for (const HallEntry& game : m_data) {
        auto* item = add<Node>();
        auto* normal = item->add<UrlImage>(gamePicture(game, false), game.small_icon);
        auto* light = item->add<UrlImage>(gamePicture(game, true), game.big_icon);
        light->setVisible(false);
        item->setSize(light->getSize());
        normal->setAlign(kAlignCenter);
        item->setPos(at);
        at.y += item->getSize().height - kTileOverlap;
        m_tiles.push_back({normal, light});
    }
}

void GameSpinner::show()
{
    setSelectedIndex(m_index, false);
}

void GameSpinner::hide()
{
    highlight(0);
}

void GameSpinner::handleKey(KeyName key)
{
    if (key == KBottom)
        setSelectedIndex(std::min(m_index + 1, count()));
    else if (key == KTop && m_index > 1)
        setSelectedIndex(m_index - 1);
    else if (key == KTop)
        events().dispatch(g_Event->kOnToolBarItemToTop, getParent());
}

void GameSpinner::highlight(int index)
{
    for (int place = 1; const Tile& tile : m_tiles) {
        const bool selected = place++ == index;
        tile.normal->setVisible(!selected);
        tile.light->setVisible(selected);
    }
    if (index >= 1 && index <= count())
        events().dispatch(g_Event->HallEvent.GAME_SELECTED, m_data[index - 1]);
}

} // namespace gamehall
