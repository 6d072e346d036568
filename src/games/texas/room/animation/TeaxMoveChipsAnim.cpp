#include "games/texas/room/animation/TeaxMoveChipsAnim.h"

#include "Rivulon/actions/Actions.h"
#include "games/texas/room/subView/Counter.h"

namespace gamehall {

TeaxMoveChipsAnim::TeaxMoveChipsAnim(DrawingBase* layer, MoveChipsParam param)
    : TeaxsAnimStep(std::move(param))
    , m_layer(layer)
    , m_money(m_param.money)
    , m_isShowNum(m_param.isShowNum)
{
}

void TeaxMoveChipsAnim::play()
{
    Counter* chips = draw(m_layer->add<Counter>(
        CounterOptions{.money = m_money, .maxStack = Counter::kBetStacks, .isShowNum = m_isShowNum}));
    chips->setPos(m_param.from);
    chips->runAction(MoveTo::create(
        {.x = m_param.to.x, .y = m_param.to.y, .time = m_param.time, .onComplete = finisher()}));
}

} // namespace gamehall
