#pragma once

#include "VeskEngine/core/ImageSource.h"
#include "VeskEngine/ui/Node.h"

#include <cstdint>
#include <vector>

namespace gamehall {

struct CounterOptions {
    int64_t money = 0;
    /// An amount that needs more than maxStack * maxNum chips is drawn as that many.
    int maxStack = 5;
    int maxNum = 10;
    /// Writes the amount on a label under the stacks.
    bool isShowNum = false;
    /// The label's background: 1 for the main pot, 2 for anything else.
    int bgType = 2;
    /// From one stack's centre to the next.
    double stackSpacing = 28;
};

/// Draws an amount as small stacks of coloured chips, which stand around the node's origin.
class Counter : public Node {
public:
    enum Chip { GREEN = 1, BLUE = 5, BLACK = 10, ORANGE = 100, PURPLE = 500, RED = 1000, YELLOW = 10000 };
    /// From the bottom up.
    using Stack = std::vector<Chip>;

    /// The most stacks that a bet is drawn with.
    static constexpr int kBetStacks = 3;

    explicit Counter(const CounterOptions& data = {});

    /// Every chip's, and the label's of `bgType`.
    static std::vector<ImageSource> pictures(int bgType);

    void setAmount(int64_t money);
    int64_t getAmount() const { return m_data.money; }

    /// The chips that make the amount, the largest first.
    std::vector<Chip> getCoinsMap(int64_t money) const;
    /// Every stack but the last is full.
    std::vector<Stack> getStack(int64_t money) const;

private:
    void drawChips();
    void drawStackChips(const Stack& stack, double x);
    void drawLabel();

    CounterOptions m_data;
    Ref<Node> m_node;
};

} // namespace gamehall
