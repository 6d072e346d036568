#include "games/texas/room/animation/TeaxsSelfWinAnim.h"

#include "Rivulon/actions/Actions.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Node.h"
#include "games/texas/room/animation/Frames.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

namespace gamehall {
namespace {

using Finish = Callback<void()>;

constexpr double kFrameUnit = 80;
/// How long stars, flowers and light frames last.
constexpr double kDecorationTime = 9 * kFrameUnit;

std::string path(std::string_view name)
{
    return fmt::format("games/texas/room/anim/winAnim/{}", name);
}

Image* addPicture(DrawingBase& parent, std::string_view name, Point position = {})
{
    auto* image = parent.add<Image>(path(name) + ".png");
    image->setPos(position);
    return image;
}

Node* addHolder(DrawingBase& parent, Point position)
{
    auto* node = parent.add<Node>();
    node->setPos(position);
    return node;
}

struct Star {
    Point pos;
    double scale = 1;
};

void starAnim(DrawingBase& parent, std::initializer_list<Star> stars)
{
    constexpr double kSmall = 0.1;
    constexpr double kQuarterTurn = 90;
    constexpr double kHalfTime = kDecorationTime / 2;
    for (const Star& star : stars) {
        Node* node = addHolder(parent, star.pos);
        node->setScale(star.scale, star.scale);
        Image* image = addPicture(*node, "star");
        const auto shrink = [image] {
            image->runAction(ScaleTo::create({.scaleX = kSmall, .scaleY = kSmall, .time = kHalfTime}));
        };
        image->runAction(RotateTo::create({.rotate = kQuarterTurn, .time = kDecorationTime}));
        image->runAction(ScaleTo::create({.fromX = kSmall,
            .fromY = kSmall,
            .time = kHalfTime,
            .autoRemove = true,
            .onComplete = handler(image, shrink)}));
    }
}

void flowerAnim(DrawingBase& parent)
{
    struct Flower {
        int image;
        Point pos;
        Point drift;
    };
    constexpr Flower kFlowers[] = {{4, {30, 122}, {150, 20}}, {3, {50, 142}, {120, 0}},
        {2, {210, 142}, {150, 0}}, {1, {220, 142}, {140, 20}}, {5, {280, 142}, {100, -30}}};
    for (const auto& [image, pos, drift] : kFlowers) {
        addPicture(parent, fmt::format("th/flower{}", image), pos)
            ->runAction(MoveBy::create({.x = drift.x, .y = drift.y, .time = kDecorationTime}));
    }
}

/// Finishes when the last piece lands, while the slow ones are still falling.
void dropPieces(DrawingBase& parent, double shift, const Finish& finish)
{
    struct Piece {
        Point pos;
        double time;
        int image;
        int direction;
        int turns;
    };
    constexpr std::array<Piece, 7> kPieces{{{{50, 52}, 3000, 3, -1, 6}, {{100, 52}, 3000, 2, 1, 3},
        {{120, 52}, 3000, 1, -1, 2}, {{180, 52}, 2000, 4, 1, 3}, {{300, 52}, 2000, 1, -1, 2},
        {{340, 52}, 2000, 5, 1, 3}, {{380, 82}, 2000, 4, 1, 3}}};
    constexpr double kFloor = 270;
    constexpr double kFullTurn = 360;
    for (const Piece& piece : kPieces) {
        Node* node = addHolder(parent, piece.pos + Point{shift, 0});
        addPicture(*node, std::to_string(piece.image))
            ->runAction(RotateTo::create({.rotate = kFullTurn * piece.direction,
                .time = piece.time / piece.turns,
                .animType = kAnimRepeat}));
        node->runAction(MoveTo::create(
            {.y = kFloor, .time = piece.time, .onComplete = &piece == &kPieces.back() ? finish : Finish()}));
    }
}

/// A row of searchlights that swing between `angle` and twice as far the other way. Each stands on the
/// banner, under the middle of its place, and reaches up past the emblem however long its beam is drawn.
void lightAnim(DrawingBase& parent, double y, double angle, const Callback<void(int sweeps)>& onSweep = {})
{
    constexpr int kLights = 6;
    constexpr double kSpacing = 50;
    /// The foot of a light, from its place.
    constexpr Point kFoot{kSpacing / 2, 200};
    for (int place = -kLights / 2; place < kLights / 2; ++place) {
        Node* node = addHolder(parent, {place * kSpacing, y});
        Image* light = addPicture(*node, "hjths/light");
        light->setPos(kFoot - Point{light->getSize().width / 2, light->getSize().height});
        light->runAction(RotateTo::create({.rotate = -2 * angle,
            .fromRotate = angle,
            .rotateType = kCenterXY,
            .rotateX = light->getSize().width / 2,
            .rotateY = light->getSize().height,
            .time = 5 * kFrameUnit,
            .animType = kAnimLoop,
            .onComplete = onSweep}));
    }
}

void playSheen(DrawingBase& parent, std::string_view stem, const Finish& finish)
{
    const auto frames = numberedFrames(path(stem), 9);
    parent.add<Image>(frames.front())
        ->playAnimation({.frames = frames, .time = kDecorationTime, .onComplete = finish, .streamed = true});
}

// What follows the main frames of each effect.

void pt(Image&, const Finish& finish)
{
    finish();
}

void th(Image& picture, const Finish& finish)
{
    playSheen(picture, "th/th_light", finish);
    flowerAnim(picture);
}

void hl(Image& picture, const Finish& finish)
{
    starAnim(*addPicture(picture, "hl/hl_glod"),
        {{{190, 180}}, {{568, 155}}, {{175, 89}, 0.2}, {{525, 100}, 0.5}});
    playSheen(picture, "hl/hl_light", finish);
}

void st(Image& picture, const Finish& finish)
{
    starAnim(picture, {{{126, 55}}, {{210, 52}}});
    dropPieces(picture, 0, finish);
}

void ths(Image& picture, const Finish& finish)
{
    starAnim(picture, {{{145, 51}}, {{355, 40}}, {{415, 85}}});
    dropPieces(picture, 60, finish);
}

void hjths(Image& picture, const Finish& finish)
{
    starAnim(picture, {{{314, 92}}, {{418, 48}}, {{520, 92}}, {{390, 245}}, {{495, 220}}});
    auto* lights = picture.getParent()->add<Node>();
    lights->setAlign(kAlignTop);
    lights->setLevel(-1);
    lightAnim(*lights, 50, -20);
    lightAnim(*lights, 40, 20, [finish](int sweeps) {
        if (sweeps >= 2)
            finish();
    });
}

struct Effect {
    std::optional<HandType> hand;
    std::string_view stem;
    int frameCount;
    int units;
    Align align;
    void (*decorate)(Image& picture, const Finish& finish);
};

constexpr Effect kPlain{{}, "pt/pt", 10, 15, kAlignCenter, pt};
constexpr std::array<Effect, 5> kEffects{{
    {HandType::ETYPE_FLUSH, "th/th", 5, 7, kAlignTop, th},
    {HandType::ETYPE_FULL_HOUSE, "hl/hl", 6, 8, kAlignTop, hl},
    {HandType::ETYPE_FOUR_KIND, "st/st", 9, 14, kAlignTop, st},
    {HandType::ETYPE_STRAIT_FLUSH, "ths/ths", 10, 14, kAlignTop, ths},
    {HandType::ETYPE_ROYAL_FLUSH, "hjths/hjths", 11, 15, kAlignTop, hjths},
}};

const Effect& effectOf(std::optional<HandType> handType)
{
    const auto* found = std::ranges::find(kEffects, handType, &Effect::hand);
    return found != kEffects.end() ? *found : kPlain;
}

} // namespace

TeaxsSelfWinAnim::TeaxsSelfWinAnim(DrawingBase* roomView, SelfWinParam param)
    : TeaxsAnimStep(std::move(param))
    , m_roomView(roomView)
{
}

ImageSource TeaxsSelfWinAnim::firstPicture(std::optional<HandType> handType)
{
    return numberedFrames(path(effectOf(handType).stem), 1).front();
}

void TeaxsSelfWinAnim::play()
{
    const Effect& effect = effectOf(m_param.handType);
    const auto frames = numberedFrames(path(effect.stem), effect.frameCount);

    Node* root = draw(m_roomView->add<Node>());
    auto* picture = root->add<Image>(frames.front());
    root->setSize(picture->getSize());
    root->setAlign(effect.align);
    picture->playAnimation({.frames = frames,
        .time = effect.units * kFrameUnit,
        .onComplete = handler(this, [this, picture, &effect] { effect.decorate(*picture, finisher()); }),
        .streamed = true});
}

} // namespace gamehall
