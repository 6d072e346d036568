#include "games/texas/room/subView/Counter.h"

#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

namespace gamehall {
namespace {

struct ChipLook {
    Counter::Chip chip;
    std::string_view colour;
};
/// In the order in which an amount is split.
constexpr std::array<ChipLook, 7> s_moneyToChip{{{Counter::YELLOW, "yellow"}, {Counter::RED, "red"},
    {Counter::PURPLE, "purple"}, {Counter::ORANGE, "orange"}, {Counter::BLACK, "black"},
    {Counter::BLUE, "blue"}, {Counter::GREEN, "green"}}};

constexpr double kChipThickness = 3;
constexpr double kLabelFontSize = 20;
constexpr Color kLabelColor{188, 255, 134};
/// The round ends of the label, and the room that its text leaves in them.
constexpr Insets kLabelEnds{14, 14, 0, 0};
constexpr double kLabelMargin = 6;

std::string chipPicture(const ChipLook& look)
{
    return fmt::format("games/texas/room/chip/{}.png", look.colour);
}

std::string labelPicture(int bgType)
{
    return fmt::format("games/texas/room/chipsNumBg/bg{}.png", bgType);
}

/// The first stack stands in the middle, and those that it passes move up to its left.
int slotOf(int stack, int count)
{
    const int middle = (count - 1) / 2;
    if (stack == 0)
        return middle;
    return stack <= middle ? stack - 1 : stack;
}

} // namespace

Counter::Counter(const CounterOptions& data)
    : m_data(data)
{
    drawChips();
}

void Counter::setAmount(int64_t money)
{
    m_data.money = money;
    drawChips();
}

std::vector<Counter::Chip> Counter::getCoinsMap(int64_t money) const
{
    std::vector<Chip> chips;
    for (const ChipLook& look : s_moneyToChip) {
        for (; money >= look.chip && std::ssize(chips) < m_data.maxStack * m_data.maxNum; money -= look.chip)
            chips.push_back(look.chip);
    }
    return chips;
}

std::vector<ImageSource> Counter::pictures(int bgType)
{
    std::vector<ImageSource> pictures;
    for (const ChipLook& look : s_moneyToChip)
        pictures.emplace_back(chipPicture(look));
    pictures.emplace_back(labelPicture(bgType));
    return pictures;
}

std::vector<Counter::Stack> Counter::getStack(int64_t money) const
{
    std::vector<Stack> stacks;
    for (const Chip chip : getCoinsMap(money)) {
        if (stacks.empty() || std::ssize(stacks.back()) == m_data.maxNum)
            stacks.emplace_back();
        stacks.back().push_back(chip);
    }
    return stacks;
}

void Counter::drawChips()
{
    gamehall::destroy(m_node);
    m_node = add<Node>();
    const std::vector<Stack> stacks = getStack(m_data.money);
    const int count = static_cast<int>(stacks.size());
    for (int i = 0; i < count; ++i)
        drawStackChips(stacks[i], (slotOf(i, count) - (count - 1) / 2.0) * m_data.stackSpacing);
    if (m_data.isShowNum && m_data.money > 0)
        drawLabel();
}

void Counter::drawStackChips(const Stack& stack, double x)
{
    auto* node = m_node->add<Node>();
    node->setPos(x, 0);
    double height = 0;
    for (const Chip chip : stack) {
        const auto* look = std::ranges::find(s_moneyToChip, chip, &ChipLook::chip);
        auto* image = node->add<Image>(chipPicture(*look));
        image->setAlign(kAlignBottom);
        image->setPos(0, height);
        height += kChipThickness;
    }
}

void Counter::drawLabel()
{
    auto* label = m_node->add<Image>(labelPicture(m_data.bgType), ImageOptions{.grid = kLabelEnds});
    auto* text = label->add<Text>(
        std::to_string(m_data.money), TextOptions{.fontSize = kLabelFontSize, .color = kLabelColor});
    // The label keeps its background's width, which leaves room between neighbouring pots; a longer amount
    // is written smaller rather than over the next pot's label.
    const double room = label->getSize().width - 2 * kLabelMargin;
    if (text->getSize().width > room)
        text->setScale(room / text->getSize().width, room / text->getSize().width, true);
    label->setAlign(kAlignTop);
    text->setAlign(kAlignCenter);
}

} // namespace gamehall
