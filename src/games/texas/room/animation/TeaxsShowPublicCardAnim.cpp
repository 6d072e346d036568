#include "games/texas/room/animation/TeaxsShowPublicCardAnim.h"

#include "Rivulon/actions/Actions.h"
#include "VeskEngine/core/SpriteSheet.h"
#include "VeskEngine/ui/Image.h"
#include "games/texas/room/animation/Frames.h"

namespace gamehall {
namespace {

constexpr int kFrameCount = 5;

struct TurnSheet {
    std::string_view sheet;
    std::string_view stem;
};
constexpr TurnSheet kFlop{"games/texas/pin/turn_flop_card_pin", "turnCard1_"};
/// By the card's position on the board.
constexpr std::array<TurnSheet, 5> kSheets{
    {kFlop, kFlop, kFlop, {"games/texas/pin/turn_turn_card_pin", "turnCard2_"},
        {"games/texas/pin/turn_river_card_pin", "turnCard3_"}}};

std::vector<ImageSource> turnFrames(const TurnSheet& turn)
{
    std::vector<ImageSource> frames = numberedFrames(turn.stem, kFrameCount);
    for (ImageSource& frame : frames)
        frame = spriteFrame(turn.sheet, frame.file);
    return frames;
}

} // namespace

TeaxsShowPublicCardAnim::TeaxsShowPublicCardAnim(DrawingBase* layer, ShowPublicCardParam param)
    : TeaxsAnimStep(std::move(param))
    , m_layer(layer)
{
}

std::vector<ImageSource> TeaxsShowPublicCardAnim::picturesOf(int cardType)
{
    const auto position = static_cast<size_t>(cardType - 1);
    if (position >= kSheets.size())
        return {};
    return {s_pubBackCardImg.at(position), turnFrames(kSheets.at(position)).front()};
}

void TeaxsShowPublicCardAnim::play()
{
    const auto position = static_cast<size_t>(m_param.cardType - 1);
    const bool hasOwnFrames = !m_param.frames.empty();
    m_frames = hasOwnFrames ? m_param.frames : turnFrames(kSheets.at(position));
    m_card = draw(m_layer->add<Image>(hasOwnFrames ? m_frames.front() : s_pubBackCardImg.at(position)));
    m_card->setPos(m_param.from);
    if (m_param.size)
        m_card->setSize(*m_param.size);

    if (m_param.turnsBeforeSliding)
        turn(handler(this, [this] { slide(finisher()); }));
    else
        slide(handler(this, [this] { turn(finisher()); }));
}

void TeaxsShowPublicCardAnim::slide(Callback<void()> then)
{
    if (m_param.movetime <= 0)
        return then();
    m_card->runAction(MoveTo::create(
        {.x = m_param.to.x, .y = m_param.to.y, .time = m_param.movetime, .onComplete = std::move(then)}));
}

void TeaxsShowPublicCardAnim::turn(Callback<void()> then)
{
    m_card->playAnimation({.frames = m_frames,
        .time = m_param.opentime,
        .delay = m_param.delay,
        .onComplete = std::move(then)});
}

} // namespace gamehall
