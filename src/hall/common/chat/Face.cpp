#include "hall/common/chat/Face.h"

#include "VeskEngine/core/Runtime.h"
#include "VeskEngine/core/SpriteSheet.h"
#include "VeskEngine/ui/Image.h"
#include "hall/common/chat/ChatLayer.h"
#include "hall/common/ui/OverlayLevel.h"
#include "platform/Platform.h"

#include <fmt/format.h>

namespace gamehall {
namespace {

constexpr const char* kSheet = "hall/common/chat/face_pin";
constexpr double kStayTime = 1500;

enum Passes { kForever = 0, kOnce = 1 };
constexpr struct {
    int frames;
    double cycle;
    Passes passes;
} kFaces[TFace::kCount] = {{3, 500, kForever}, {10, 1500, kOnce}, {5, 1000, kOnce}, {6, 1000, kOnce},
    {7, 1000, kOnce}, {7, 1000, kOnce}, {10, 1400, kForever}, {16, 2000, kOnce}, {3, 500, kForever},
    {6, 800, kForever}, {3, 500, kForever}, {9, 700, kForever}, {9, 700, kForever}, {9, 700, kForever},
    {20, 2000, kOnce}};

constinit Global<TFace> s_faceLayer;

} // namespace

TFace::TFace()
{
    setLevel(kChatLevel);
    addToRoot();
}

ImageSource TFace::still(int index)
{
    return spriteFrame(kSheet, fmt::format("{}/demo.png", index));
}

void TFace::showFace(const FaceData& data)
{
    const int index = data.index ? *data.index : platform::current().random().between(1, kCount);
    if (index < 1 || index > kCount)
        return;
    const auto& face = kFaces[index - 1];
    FrameAnimationOptions animation{.time = face.cycle, .repeatCount = face.passes};
    for (int frame = 1; frame <= face.frames; ++frame)
        animation.frames.push_back(spriteFrame(kSheet, fmt::format("{}/{}.png", index, frame)));

    auto* image = makeGlobal(s_faceLayer).add<Image>(spriteFrame(kSheet, "nil.png"));
    image->setAlign(kAlignCenter);
    image->setPos(ChatLayer::pointOrRandom(data.x, data.y));
    image->playAnimation(std::move(animation));
    ChatLayer::fadeAway(*image, kStayTime);
}

} // namespace gamehall
