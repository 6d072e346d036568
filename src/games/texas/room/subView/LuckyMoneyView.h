#pragma once

#include "VeskEngine/core/Timer.h"
#include "VeskEngine/ui/Node.h"

#include <array>
#include <cstdint>

namespace gamehall {

struct FocusParam;

/// A red-packet icon that opens into three amounts to hand out at the table. While it is closed, a bubble
/// shows the hints of ROOM_LUCYMONEY_GUIDE.
class LuckyMoneyView : public Node {
public:
    /// From the icon next to the main one to the leftmost.
    using Amounts = std::array<int64_t, 3>;

    explicit LuckyMoneyView(Amounts amounts);

    /// Opening takes the focus. Closing leaves it to the caller to move it.
    void setLight(bool open);
    bool getLight() const { return m_isLight; }

protected:
    void dtor() override;

private:
    void onKeyHandlerEvent(const FocusParam& param);
    void showTip(const DrawingBase& icon, int64_t amount);
    void onShowGuide(const std::string& hint);

    Amounts m_amounts;
    bool m_isLight = false;
    int m_keyEntry = 0;
    /// The entries of the amounts, from the leftmost.
    std::array<int, 3> m_entries{};
    Ref<DrawingBase> m_guideText;
    Timer m_luckyMoneyTipScheduler;
};

} // namespace gamehall
