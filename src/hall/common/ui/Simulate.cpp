#include "hall/common/ui/Simulate.h"

#include "Rivulon/scrj.h"
#include "VeskEngine/core/EventDispatcher.h"
#include "VeskEngine/ui/Button.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "hall/common/native/NativeEvent.h"

#include <fmt/format.h>

namespace gamehall {
namespace {

constexpr HostEvent kServerRecv{"ServerRecv_"};
constexpr int kLevel = 10'000;
constexpr double kMargin = 20;
constexpr double kPitch = 72;

struct PadKey {
    RemoteKey key;
    /// Steps from the middle of the pad.
    Point place;
    /// The picture of its arrow; the OK key has none.
    std::string_view arrow;
};

constexpr PadKey kPadKeys[] = {
    {kUpKey, {0, -1}, "up"},
    {kDownKey, {0, 1}, "down"},
    {kLeftKey, {-1, 0}, "left"},
    {kRightKey, {1, 0}, "right"},
    {kEnterKey, {0, 0}, {}},
};

void addKey(Node& pad, const PadKey& padKey)
{
    auto* button = pad.add<Button>("hall/common/simulate/key.png");
    button->setAlign(kAlignCenter);
    button->setPos(padKey.place.x * kPitch, padKey.place.y * kPitch);
    button->setOnClick([key = padKey.key] { g_NativeEvent->injectKey(key); });

    DrawingBase* label = nullptr;
    if (padKey.arrow.empty())
        label = button->add<Text>("OK", TextOptions{.color = Color{255, 255, 255}, .bold = true});
    else
        label = button->add<Image>(fmt::format("hall/common/simulate/{}.png", padKey.arrow));
    label->setAlign(kAlignCenter);
}

void onServerRecv(const Json& data)
{
    if (const auto key = optint(data.is_object() ? field(data, "keyCode") : data))
        g_NativeEvent->injectKey(*key);
}

} // namespace

Simulate::Simulate()
{
    setAlign(kAlignBottomLeft);
    setSize(3 * kPitch, 3 * kPitch);
    setPos(kMargin, kMargin);
    setLevel(kLevel);
    addToRoot();
    for (const PadKey& padKey : kPadKeys)
        addKey(*this, padKey);
    events().registerListener(kServerRecv, this, onServerRecv);
}

} // namespace gamehall
