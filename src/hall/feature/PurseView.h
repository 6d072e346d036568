// The user's head, nickname and balances, as the store and the exchange show them in their top left corner.
#pragma once

#include "VeskEngine/core/ImageSource.h"
#include "VeskEngine/ui/Node.h"

#include <cstdint>
#include <vector>

namespace gamehall {

class Text;

/// A circular head beside the nickname, with a row of balances, each an icon and an amount, under the name.
class PurseView : public Node {
public:
    /// The icons of the balances, in the order in which setBalances() gets them.
    explicit PurseView(std::vector<ImageSource> icons);

    void setBalances(const std::vector<int64_t>& amounts);

private:
    std::vector<Ref<DrawingBase>> m_icons;
    std::vector<Ref<Text>> m_amounts;
};

} // namespace gamehall
