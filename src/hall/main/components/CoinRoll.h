#pragma once

#include "VeskEngine/core/Timer.h"
#include "platform/render/Geometry.h"

#include <cstdint>

namespace gamehall {

class DrawingBase;
class Text;

/// Counts a coin text up, lifted above every dialog, between the two `kMoneyScrollEvent`s.
class CoinRoll : public Object {
public:
    explicit CoinRoll(Text& coins);

    /// Ends a running roll first. After two seconds the text shows the user's coins.
    void start(int64_t startMoney, int64_t addMoney);
    /// Puts the text back, with whatever it shows.
    void stop();

protected:
    void dtor() override;

private:
    void showGain(int64_t addMoney, Point coinsAt);

    Ref<Text> m_coins;
    /// Where the text belongs; empty while it is there.
    Ref<DrawingBase> m_home;
    Point m_homePos;
    Timer m_timer;
};

} // namespace gamehall
