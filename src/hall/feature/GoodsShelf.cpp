#include "hall/feature/GoodsShelf.h"

#include "Rivulon/ui/TVListView.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Slider.h"
#include "VeskEngine/ui/Text.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/event/Event.h"
#include "hall/common/extend/UICreaterEx.h"
#include "hall/common/ui/Highlight.h"
#include "hall/common/ui/Message.h"
#include "hall/feature/FeatureLook.h"

#include <algorithm>

namespace gamehall {
namespace {

using namespace FeaturePalette;

constexpr Size kItemSize{290, 330};
constexpr double kTextWidth = 230;
constexpr double kTitleSize = 32;
constexpr double kDetailSize = 26;
constexpr double kPriceSize = 36;
constexpr double kIconSize = 40;
constexpr double kIconGap = 8;
constexpr Size kPageSize{400, 10};
constexpr double kPageGap = 12;

} // namespace

GoodsCard::GoodsCard(const GoodsCardData& data)
{
    setSize(kItemSize);
    add<Image>("hall/market/card.png")->setAlign(kAlignCenter);
    m_light = add<Image>("hall/market/card_focus.png");
    m_light->setAlign(kAlignCenter);
    m_light->setVisible(false);
    setData(data);
}

void GoodsCard::setData(const GoodsCardData& data)
{
    m_id = data.id;
    gamehall::destroy(m_content);
    m_content = add<Node>();
    m_content->setSize(kItemSize);
    const auto line = [this](const std::string& text, double size, Color color, double y) {
        auto* view = m_content->add<Text>("", TextOptions{.color = color});
        setFittedText(*view, text, size, kTextWidth);
        view->setAlign(kAlignTop);
        view->setPos(0, y);
        return view;
    };
    line(data.title, kTitleSize, kIvory, 60);
    line(data.detail, kDetailSize, kLavender, 120);

    auto* price = m_content->add<Node>();
    price->setAlign(kAlignBottom);
    price->setPos(0, 60);
    auto* amount = price->add<Text>("", TextOptions{.color = kGold});
    setFittedText(*amount, data.price, kPriceSize, kTextWidth - (data.priceIcon ? kIconSize + kIconGap : 0));
    double width = amount->getSize().width;
    if (data.priceIcon) {
        auto* icon = price->add<Image>(*data.priceIcon);
        icon->setSize(kIconSize, kIconSize);
        icon->setAlign(kAlignLeft);
        amount->setAlign(kAlignLeft);
        amount->setPos(kIconSize + kIconGap, 0);
        width += kIconSize + kIconGap;
    }
    price->setSize(width, std::max(kIconSize, amount->getSize().height));
    if (!data.priceIcon)
        amount->setAlign(kAlignCenter);
}

void GoodsCard::setFocused(bool focused)
{
    m_light->setVisible(true);
    fadeHighlight(*m_light, focused);
}

GoodsShelf::GoodsShelf(std::vector<GoodsCardData> goods, Options options)
    : m_options(std::move(options))
    , m_count(static_cast<int>(goods.size()))
{
    m_itemWidth = kItemSize.width;
    // A short row sits in the middle; a long one fills the width and scrolls.
    const double width = std::min(m_options.width, m_itemWidth * m_count);
    setSize(m_options.width, kItemSize.height);
    m_list = add<TVListView>(create<CacheAdapter<GoodsCardData>>(viewsOf<GoodsCard>(), std::move(goods)), 0,
        0, width, kItemSize.height, kHorizontal);
    m_list->setAlign(kAlignCenter);
    if (DrawingBase* first = m_list->getView(1))
        m_itemWidth = first->getSize().width;
    if (m_count > 0) {
        m_firstEntry = g_KeyManager->autoBind(m_list->getViews(), this, &GoodsShelf::onKey, kHorizontal,
            [this](int place, int, KeyConfig&) { m_boundCards = place; });
    }
    if (m_options.dataOf)
        events().registerListener(g_Event->kTVListItemDataChanged, this, &GoodsShelf::onItemChanged);
    // A row that scrolls says how far along the focus is.
    if (m_itemWidth * m_count > width) {
        constexpr double kPageBorder = 5;
        m_page = UICreaterEx::createSlider(kPageSize.width, kPageSize.height, "hall/market/page_bg.png",
            "hall/market/page_fg.png", {},
            {.grid = Insets{kPageBorder, kPageBorder, kPageBorder, kPageBorder}});
        m_page->setAlign(kAlignBottom);
        m_page->setPos(0, -kPageGap - kPageSize.height);
        m_page->setProgress(0);
        addChild(m_page);
    }
}

void GoodsShelf::onKey(const FocusParam& param)
{
    auto* card = param.view<GoodsCard>();
    switch (param.event) {
    case KOnFocus:
        card->setFocused(true);
        centre(param.index());
        if (param.key)
            g_AudioManager->playEffect(AudioConfig::Hall::FOCUS);
        break;
    case KOnLoseFocus:
        card->setFocused(false);
        break;
    case KOnEnter:
        g_AudioManager->playEffect(AudioConfig::Hall::ENTER);
        m_options.onEnter(param.index());
        break;
    case KNone:
        if (param.key == KTop || param.key == KBottom)
            m_options.onLeave(*param.key);
        break;
    }
}

void GoodsShelf::onItemChanged(int id)
{
    const std::optional<GoodsCardData> data = m_options.dataOf(id);
    if (!data)
        return;
    for (const Ref<DrawingBase>& view : m_list->getViews()) {
        if (auto* card = typeOf<GoodsCard>(view.get()); card && card->getId() == id)
            card->setData(*data);
    }
}

int GoodsShelf::focusedPlace() const
{
    const int place = g_KeyManager->getCurEntry() - m_firstEntry + 1;
    return m_boundCards > 0 && place >= 1 && place <= m_boundCards ? place : 0;
}

void GoodsShelf::focus(int place)
{
    if (m_boundCards > 0)
        g_KeyManager->setCurEntry(m_firstEntry + std::clamp(place, 1, m_boundCards) - 1);
}

void GoodsShelf::centre(int index)
{
    const double shown = m_list->getSize().width;
    const double length = m_itemWidth * m_count;
    if (length <= shown)
        return;
    const double wanted = (index - 0.5) * m_itemWidth - shown / 2;
    m_list->setOffset(-std::clamp(wanted, 0.0, length - shown), false);
    if (m_page)
        m_page->setProgress(m_count > 1 ? (index - 1.0) / (m_count - 1) : 1);
}

} // namespace gamehall
