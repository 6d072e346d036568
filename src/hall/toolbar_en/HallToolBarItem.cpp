#include "hall/toolbar_en/HallToolBarItem.h"

#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "config/ModleConfig.h"
#include "hall/common/event/Event.h"
#include "hall/common/ui/Message.h"
#include "hall/main/MenuFunctions.h"
#include "hall/main/ToolBarLook.h"

#include <algorithm>

namespace gamehall {
namespace {

constexpr double kFontSize = HallToolBarItem::kTitleSize;
/// From the title's left, so that it ends a few units clear of the focus frame's inner edge, which lies about
/// eight units inside the item's right side.
constexpr double kTitleWidth = 84;
constexpr double kFirstEntryY = 80;
constexpr Size kEntrySize{169, 78};
constexpr double kEntryTextWidth = 150;
constexpr double kLineRaise = 10;
constexpr Size kFrameSize{175, 78};
constexpr Color kEntryColor{138, 140, 214};
constexpr Color kFocusedEntryColor{255, 255, 255};

} // namespace

ItemText::ItemText(HallEntry data)
    : m_data(std::move(data))
{
    setSize(kEntrySize);
    auto* line = add<Image>("hall/toolbar_en/line.png");
    line->setAlign(kAlignBottom);
    line->setPos(0, kLineRaise);
    m_itemTxt = add<Text>("", TextOptions{.color = kEntryColor});
    m_itemTxt->setAlign(kAlignCenter);
    fitTitle(kFontSize);
}

double ItemText::fitTitle(double fontSize)
{
    return setFittedText(*m_itemTxt, m_data.title, fontSize, kEntryTextWidth);
}

void ItemText::setStatus(bool focused)
{
    m_itemTxt->setColor(focused ? kFocusedEntryColor : kEntryColor);
}

void ItemText::onClick() const
{
    MenuFunctions::open(m_data);
}

HallToolBarItem::HallToolBarItem(HallEntry data, LeaveCallback onLeave)
    : m_data(std::move(data))
    , m_onLeave(std::move(onLeave))
{
    addChild(SceneLoader::load("hall/toolbar_en/hall_toolbar_item_layout"));
    setSize(find("itemView")->getSize());
    fitTitle(kFontSize);
    createSpinner();
    setStatus(false);
}

double HallToolBarItem::fitTitle(double fontSize)
{
    return setFittedText(*find<Text>("text"), m_data.title, fontSize, kTitleWidth);
}

void HallToolBarItem::createSpinner()
{
    for (const HallEntry& entry : m_data.lists) {
        auto* line = find("itemView")->add<ItemText>(entry);
        line->setPos(0, kFirstEntryY + kEntryPitch * getItemNum());
        m_itemTxt.emplace_back(line);
    }
    // The entries share the size at which the longest fits, as the titles do.
    double entrySize = kFontSize;
    for (ItemText* line : m_itemTxt)
        entrySize = std::min(entrySize, line->fitTitle(entrySize));
    for (ItemText* line : m_itemTxt)
        line->fitTitle(entrySize);
    g_KeyManager->autoBind(m_itemTxt, this, &HallToolBarItem::onKeyHandlerEvent, kVertical,
        [this](int index, int entry, KeyConfig& keys) {
            getItemTxt(index)->setEntry(entry);
            // Menu goes back up to the item.
            keys.answersMenu = true;
            if (index == 1)
                keys.top.reset();
            if (index == getItemNum())
                keys.bottom.reset();
        });
}

void HallToolBarItem::deleteSpinner()
{
    g_KeyManager->unBindAllByTarget(this);
    for (ItemText* line : std::exchange(m_itemTxt, {}))
        gamehall::destroy(line);
}

ItemText* HallToolBarItem::getItemTxt(int index) const
{
    return index >= 1 && index <= getItemNum() ? m_itemTxt[index - 1].get() : nullptr;
}

bool HallToolBarItem::hasEntry(int entry) const
{
    return entry == getEntry()
        || std::ranges::any_of(m_itemTxt, [&](const auto& line) { return line->getEntry() == entry; });
}

void HallToolBarItem::setStatus(bool selected)
{
    find<Image>("icon")->setFile(ToolBarLook::picture("hall/toolbar_en", m_data.id, selected));
    setSpinnerVisible(selected);
}

void HallToolBarItem::setSpinnerVisible(bool visible)
{
    if (visible && m_itemTxt.size() < m_data.lists.size())
        createSpinner();
    for (ItemText* line : m_itemTxt)
        line->setVisible(visible);
}

void HallToolBarItem::onClick() const
{
    if (m_data.id == ModleConfig::Market)
        MenuFunctions::openCoinMarket();
}

void HallToolBarItem::onToolBarBottom()
{
    // An earlier Up whose frame still rises to the item must not send the frame of this visit up as well.
    m_direction.reset();
    if (const ItemText* first = getItemTxt(1))
        g_KeyManager->setCurEntry(first->getEntry());
}

void HallToolBarItem::onKeyHandlerEvent(const FocusParam& param)
{
    ItemText& line = *param.view<ItemText>();
    switch (param.event) {
    case KOnEnter:
        return line.onClick();
    case KOnFocus:
        m_anim.create(*this, line.getPos(), kFrameSize, -1, false);
        return m_anim.focus(line.getPos(), handler(&line, [&line] { line.setStatus(true); }));
    case KOnLoseFocus:
        line.setStatus(false);
        // Up from the first entry: the frame rises to the item and goes.
        if (m_direction == KTop) {
            m_anim.glideAway({line.getPos().x, line.getPos().y - kFrameDrop},
                handler(this, [this] { m_direction.reset(); }));
        }
        return;
    case KNone:
        return leave(param.key.value_or(KMenu));
    }
}

void HallToolBarItem::leave(KeyName key)
{
    if (key != KBottom) {
        m_direction = key;
        return m_onLeave(*this, key);
    }
    setStatus(false);
    removeEffect();
    events().dispatch(g_Event->kOnToolBarItemToBottomEn, {.spinner = false});
}

} // namespace gamehall
