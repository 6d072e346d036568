#include "hall/main/ToolbarScene.h"

#include "hall/common/event/Event.h"
#include "hall/common/php/PHPCMD.h"
#include "hall/gameData/DataManager.h"
#include "hall/gameData/UserInfo.h"
#include "hall/main/components/ToolBar.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace gamehall {
namespace {

constexpr int kTopLevel = 1000;

double middleOf(const DrawingBase& view)
{
    return view.convertPointToSurface({view.getSize().width / 2, 0}).x;
}

std::optional<int> entryOf(const ToolbarScene::Item* item)
{
    return item ? item->selfEntry : std::nullopt;
}

void focus(std::optional<int> entry)
{
    if (entry)
        g_KeyManager->setCurEntry(*entry);
}

} // namespace

ToolbarScene::ToolbarScene()
{
    auto* top = add<Node>();
    top->setFillParent(true, true);
    top->setLevel(kTopLevel);

    // Under the top node, so that the focus still moves once a subclass has dropped the scene's listeners.
    events().registerListener(
        g_Event->kOnToolCenterItemToTop, top, handler(this, &ToolbarScene::onToolCenterItemToTop));
    events().registerListener(
        g_Event->kOnToolBarItemToBottom, top, handler(this, &ToolbarScene::onToolBarItemToBottom));
    events().registerListener(PHPCMD::PHP_UPDATE_USERINFO, this, &ToolbarScene::onUpdateUserinfo);
    events().registerListener(g_Event->HallEvent.REFRESHUI, this, &ToolbarScene::onUpdateUserinfo);

    const HallConfig* config = g_DataManager->getHallData().getHallConfigInfo();
    if (!config)
        return;
    mToolBar = top->add<ToolBar>(config);
    onUpdateUserinfo();
    for (ToolBarItem* item : mToolBar->getItems())
        m_topItemList.push_back({item, item->selfEntry});
}

void ToolbarScene::setCenterItemList(const FocusRow& list, int startEntry)
{
    m_centerItemList.clear();
    for (int entry = startEntry; Object * object : list.views) {
        Item item{.view = typeOf<DrawingBase>(object)};
        if (!item.view)
            throw std::invalid_argument("ToolbarScene.setCenterItemList, need all item is DrawingBase");
        if (const KeyConfig* config = g_KeyManager->getkeyConfig(entry++); config && config->selfEntry != 0)
            item.selfEntry = config->selfEntry;
        m_centerItemList.push_back(item);
    }
}

const ToolbarScene::Item* ToolbarScene::findNearItemInList(
    const DrawingBase& target, const std::vector<Item>& list)
{
    const Item* nearest = nullptr;
    double least = std::numeric_limits<double>::infinity();
    for (const Item& item : list) {
        if (!item.view)
            continue;
        if (const double distance = std::abs(middleOf(*item.view) - middleOf(target)); distance <= least) {
            least = distance;
            nearest = &item;
        }
    }
    return nearest;
}

std::optional<int> ToolbarScene::getMappedTopItemEntry(const DrawingBase& centerItem) const
{
    return entryOf(findNearItemInList(centerItem, m_topItemList));
}

std::optional<int> ToolbarScene::getMappedCenterItemEntry(const DrawingBase& topItem) const
{
    return entryOf(findNearItemInList(topItem, m_centerItemList));
}

void ToolbarScene::onToolCenterItemToTop(const DrawingBase* centerItem)
{
    if (isRunning() && centerItem)
        focus(getMappedTopItemEntry(*centerItem));
}

void ToolbarScene::onToolBarItemToBottom(const DrawingBase* topItem)
{
    if (isRunning() && topItem)
        focus(getMappedCenterItemEntry(*topItem));
}

void ToolbarScene::onUpdateUserinfo()
{
    if (mToolBar)
        mToolBar->refreshUI(g_UserInfo->getRefreshData());
}

} // namespace gamehall
