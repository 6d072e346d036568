#include "games/texas/room/animation/TeaxsMovePokerAnim.h"

#include "Rivulon/actions/Actions.h"
#include "VeskEngine/ui/Image.h"

namespace gamehall {

TeaxsMovePokerAnim::TeaxsMovePokerAnim(DrawingBase* layer, MovePokerParam param)
    : TeaxsAnimStep(std::move(param))
    , m_layer(layer)
{
}

void TeaxsMovePokerAnim::play()
{
    Image* poker = draw(m_layer->add<Image>(m_param.img));
    poker->setPos(m_param.from);
    poker->setSize(m_param.size);
    if (m_param.color)
        poker->setColor(*m_param.color);
    poker->runAction(MoveTo::create(
        {.x = m_param.to.x, .y = m_param.to.y, .time = m_param.time, .onComplete = finisher()}));
}

} // namespace gamehall
