#include "hall/main/components/HallToolBar.h"

#include "VeskEngine/ui/Image.h"
#include "hall/common/event/Event.h"

namespace gamehall {
namespace {

constexpr Point kFirecrackerPos{202, 0};

} // namespace

HallToolBar::HallToolBar(const HallConfig* hallConfig)
    : ToolBar(hallConfig)
{
    events().registerListener(g_Event->kOnToolBarItemToTop, this, [this] {
        if (!m_newer)
            focusItem(1);
    });
    events().registerListener(g_Event->kOnToolBarItemToBottom, this, [this] { focusItem(0); });
    events().registerListener(g_Event->kEnterGameEvent, this, [this] { m_newer = false; });
}

void HallToolBar::createItemLayer(const HallConfig* hallConfig)
{
    ToolBar::createItemLayer(hallConfig);
    if (!hallConfig || m_firecracker)
        return;
    m_firecracker = add<Image>("hall/toolbar/bianpao.png");
    m_firecracker->setPos(kFirecrackerPos);
}

void HallToolBar::onNewerEvent()
{
    m_newer = true;
    focusItem(0);
}

void HallToolBar::onKeyHandlerEvent(const FocusParam& param)
{
    if (!m_newer || (param.key != KLeft && param.key != KRight))
        return ToolBar::onKeyHandlerEvent(param);
    // The key manager has moved on already. KNone brings it back to the lit item without a focus event.
    if (param.event == KOnFocus)
        g_KeyManager->setCurEntry(m_heldEntry, KNone);
    else if (param.event == KOnLoseFocus)
        m_heldEntry = param.entry;
}

void HallToolBar::focusItem(size_t place)
{
    if (place < getItems().size())
        g_KeyManager->setCurEntry(getItems()[place]->selfEntry);
}

} // namespace gamehall
