#include "games/texas/room/poker/Poker.h"

#include "Rivulon/actions/Actions.h"
#include "VeskEngine/core/ResImage.h"
#include "VeskEngine/core/SpriteSheet.h"
#include "VeskEngine/ui/Image.h"
#include "games/texas/room/config/ResPokerConfig.h"

namespace gamehall {
namespace {

struct WayLook {
    std::string_view sheet;
    /// Ends the names of the background, highlight, dim and shadow frames.
    std::string_view side;
    Point rank;
    Point suit;
    Point centre;
    /// The other hole card lies over the centre picture.
    bool isCovered = false;
};

/// Each slot of the board has a sheet of its own, whose light has the slot's width; the five share one atlas.
constexpr WayLook kWays[] = {
    {.sheet = "games/texas/pin/common_card_1"},
    {.sheet = "games/texas/pin/common_card_2"},
    {.sheet = "games/texas/pin/common_card_3"},
    {.sheet = "games/texas/pin/common_card_4"},
    {.sheet = "games/texas/pin/common_card_5"},
    {"games/texas/pin/normal_poker", "", {7, 11}, {9, 56}, {8, 30}},
    {"games/texas/pin/hand_poker", "_left", {21, 16}, {22, 58}, {}, true},
    {"games/texas/pin/hand_poker", "_right", {19, 14}, {20, 56}},
    {"games/texas/pin/show_card_map", "_left", {18, 6}, {17, 27}, {12, 7}},
    {"games/texas/pin/show_card_map", "_right", {16, 6}, {16, 27}, {12, 7}},
};

/// A way that is none of the ten has no sheet.
WayLook lookOf(PokerWay way)
{
    const auto index = static_cast<size_t>(way) - 1;
    return index < std::size(kWays) ? kWays[index] : WayLook();
}

std::string sideFrame(PokerWay way, std::string_view stem)
{
    return std::string(stem).append(lookOf(way).side).append(".png");
}

const SheetEntry* findFrame(PokerWay way, std::string_view frame)
{
    const std::string_view name = lookOf(way).sheet;
    const SpriteSheet* sheet = name.empty() ? nullptr : findSpriteSheet(name);
    if (!sheet)
        return nullptr;
    const auto found = sheet->find(frame);
    return found != sheet->end() ? &found->second : nullptr;
}

} // namespace

void Poker::readSheets()
{
    std::vector<ImageSource> atlases;
    for (const WayLook& look : kWays) {
        const SpriteSheet* sheet = findSpriteSheet(look.sheet);
        for (const auto& [name, entry] : sheet ? *sheet : SpriteSheet()) {
            if (std::ranges::find(atlases, ImageSource(entry.file)) == atlases.end())
                atlases.emplace_back(entry.file);
        }
    }
    // Their pictures are loaded as the room is made, which would read their headers otherwise.
    ResImage::readHeadersAhead(atlases);
}

Poker::Poker(CardByte card, PokerWay way, std::optional<Size> size)
    : m_way(way)
    , m_requestedSize(size)
{
    setCard(card);
}

void Poker::setCard(CardByte card)
{
    m_byte = card;
    hideWin();
    for (Image* layer : {m_numImg, m_typeImg, m_manImg}) {
        if (layer)
            layer->setVisible(false);
    }
    if (drawLayer(m_bgImg, sideFrame(m_way, "card_bg")) && isCard(card))
        drawFace();
}

void Poker::drawFace()
{
    const WayLook look = lookOf(m_way);
    const bool isComplete = drawLayer(m_numImg, ResPokerConfig::rankFrame(m_byte), look.rank)
        && drawLayer(m_typeImg, ResPokerConfig::suitFrame(m_byte), look.suit)
        && drawLayer(m_manImg, ResPokerConfig::centreFrame(m_byte), look.centre);
    if (!isComplete)
        return;
    m_manImg->setVisible(!look.isCovered);
    drawLayer(m_boomImg, sideFrame(m_way, "cardBoomBg"));
    const Size size = m_bgImg->getSize();
    Node::setSize(size.width, size.height);
    applyScale();
}

/// Each layer is made once and pointed at other frames afterwards. False when the sheet lacks the frame.
bool Poker::drawLayer(Ref<Image>& layer, std::string_view frame, Point position)
{
    const SheetEntry* entry = findFrame(m_way, frame);
    if (!entry)
        return false;
    if (layer)
        layer->setFile(*entry);
    else
        layer = add<Image>(*entry);
    layer->setPos(position);
    layer->setVisible(true);
    return true;
}

void Poker::setSize(Length width, Length height)
{
    m_requestedSize = width && height ? std::optional(Size{*width, *height}) : std::nullopt;
    applyScale();
}

Size Poker::getSize() const
{
    return m_requestedSize.value_or(Node::getSize());
}

void Poker::applyScale()
{
    stopAllAction();
    // The card has no size of its own until it has shown a face.
    const Size own = Node::getSize();
    if (!m_requestedSize || own.width == 0 || own.height == 0)
        return;
    const double x = m_requestedSize->width / own.width;
    const double y = m_requestedSize->height / own.height;
    runAction(ScaleTo::create({.scaleX = x, .scaleY = y, .fromX = x, .fromY = y}));
}

void Poker::showWin(bool isLight)
{
    hideWin();
    if (drawLayer(m_preLight, sideFrame(m_way, isLight ? "light" : "dust")))
        m_preLight->setAlign(kAlignCenter);
}

void Poker::hideWin()
{
    gamehall::destroy(m_preLight);
}

void Poker::setFile(const ImageSource& file)
{
    if (m_fileImg)
        m_fileImg->setFile(file);
    else
        m_fileImg = add<Image>(file);
}

void Poker::removeFile()
{
    gamehall::destroy(m_fileImg);
}

PokerCard Poker::simplified()
{
    return {.rank = getCardValue(), .suit = getCardType(), .poker = this};
}

} // namespace gamehall
