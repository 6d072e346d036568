#pragma once

#include "VeskEngine/core/Timer.h"
#include "VeskEngine/ui/Node.h"
#include "games/texas/event/RoomEventData.h"

namespace gamehall {

class Button;
class Image;
class Text;
struct FocusParam;
struct KeyLongPress;

/// A round pad that mirrors the remote's five keys. Its owner labels and enables the segments; a key then
/// flashes its segment and is reported. Destroying it gives the remote's focus back.
class Controller : public Node {
public:
    enum class Mode {
        Small = 1,
        /// Inside a ring that runs for the table's betting time.
        Timed,
        /// Only that ring; it takes no keys.
        RingOnly,
    };

    /// For the first `delay` seconds a tip counts down, and only Up and Down act.
    explicit Controller(Mode mode = Mode::Small, int delay = 0);

    /// Sets an arrow; the centre is ignored.
    void setBtnArr(DiscKey index, bool enable, std::string text);
    /// Two lines around the middle, and a third on it.
    void setCenterBtn(
        bool enable, std::string text1, std::string text2, std::optional<std::string> text3 = {});

    /// Called when the flash of an enabled segment is over.
    void setOnBtnListener(Callback<void(DiscKey)> listener) { m_onBtn = std::move(listener); }
    void setTimeOutCallBack(Callback<void()> listener) { m_onTimeOut = std::move(listener); }
    /// Only Up has a long press.
    void setLongPressListener(Callback<void(DiscKey)> listener) { m_onLongPress = std::move(listener); }
    /// A small disc reports the keys that are neither an arrow nor Enter.
    void setMenuListener(Callback<void()> listener) { m_onMenu = std::move(listener); }

    void onBtnClick(DiscKey index);
    /// The press has been shown: the button's listener hears it.
    void onAnimEnd(DiscKey index);
    void showDelayTip(int delay);
    void bindKey();
    void unBindKey();

private:
    struct Segment {
        Ref<Button> button;
        Ref<Text> text;
        bool enabled = false;
    };

    Segment& segment(DiscKey index) { return m_segments.at(static_cast<size_t>(index)); }
    void setSegment(DiscKey index, bool enable, std::string text);
    void playRing();
    void drawDelayTip(int seconds);
    void onKeyHandlerEvent(const FocusParam& param);
    void onLongPress(const KeyLongPress& press);

    Mode m_mode;
    Ref<Node> m_root;
    Ref<Image> m_bg;
    Ref<Image> m_delayTip;
    std::array<Segment, 5> m_segments;
    Timer m_delayTimer;
    bool m_isBound = false;

    Callback<void(DiscKey)> m_onBtn;
    Callback<void()> m_onTimeOut;
    Callback<void(DiscKey)> m_onLongPress;
    Callback<void()> m_onMenu;
};

} // namespace gamehall
