#include "hall/common/chat/Balloon.h"

#include "VeskEngine/core/Runtime.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "hall/common/chat/ChatLayer.h"
#include "hall/common/ui/OverlayLevel.h"
#include "platform/Platform.h"

#include <algorithm>
#include <array>

namespace gamehall {
namespace {

struct BalloonStyle {
    const char* file;
    Insets grid;
    Size least;
};
constexpr std::array<BalloonStyle, 2> kStyles{{
    {"hall/chat/balloon/1.png", {26, 38, 26, 26}, {66, 54}},
    {"hall/chat/balloon/2.png", {13, 27, 36, 12}, {40, 50}},
}};

constexpr Size kPadding{53, 28};
/// Centres the content on the body, beside the tip.
constexpr double kContentX = -6;
constexpr double kScreenMiddle = 640;

constinit Global<TBalloon> s_layer;

} // namespace

TBalloon::TBalloon()
{
    setLevel(kChatLevel);
    addToRoot();
}

DrawingBase* TBalloon::showBalloon(BalloonData data)
{
    data.components =
        create<Text>(data.text, TextOptions{.fontSize = data.fontSize, .color = Color{255, 255, 255}});
    return showBalloonExt(data);
}

DrawingBase* TBalloon::showBalloonExt(const BalloonData& data)
{
    if (!data.components)
        return nullptr;
    const Point anchor = ChatLayer::pointOrRandom(data.x, data.y);
    const int id = data.id ? *data.id : platform::current().random().between(1, kStyles.size());
    const BalloonStyle& style = kStyles.at(static_cast<size_t>(id) - 1);

    auto* balloon = create<Image>(style.file, ImageOptions{.grid = style.grid});
    const Size content = data.components->getSize();
    balloon->setSize(std::max(content.width + kPadding.width, style.least.width),
        std::max(content.height + kPadding.height, style.least.height));
    auto* holder = balloon->add<Node>();
    holder->setAlign(kAlignCenter);
    holder->setPos(kContentX, 0);
    data.components->setAlign(kAlignCenter);
    holder->addChild(data.components);

    if (data.flipX.value_or(anchor.x < kScreenMiddle)) {
        // Mirrored twice, the content reads normally.
        balloon->setScale(-1, 1);
        holder->setScale(-1, 1);
        balloon->setAlign(kAlignLeft);
        balloon->setPos(anchor);
    } else {
        balloon->setAlign(kAlignRight);
        balloon->setPos(-anchor.x, anchor.y);
    }
    if (data.removeTime > 0) {
        ChatLayer::fadeAway(*balloon, data.removeTime);
        makeGlobal(s_layer).addChild(balloon);
    }
    return balloon;
}

} // namespace gamehall
