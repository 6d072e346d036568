#include "games/texas/room/animation/ControllerAnim.h"

#include "VeskEngine/ui/Images.h"
#include "games/texas/room/animation/AnimFactory.h"
#include "games/texas/room/animation/WaitingAnim.h"
#include "games/texas/room/data/Table.h"

namespace gamehall {
namespace {

constexpr int kLightImageIndex = 1;
constexpr int kFrontImageIndex = 11;
constexpr double kStepInterval = 50;
constexpr double kLeadInDuration = 1000;

/// The milliseconds by which the ring closes before a turn of so many seconds is over.
double headStart(double seconds)
{
    if (seconds <= 10)
        return 500;
    return seconds < 20 ? 1500 : 2000;
}

} // namespace

ControllerAnim::ControllerAnim()
    : CountdownRing({.folder = WaitingAnim::kFolder,
        .stepInterval = kStepInterval,
        .sparkCycles = true,
        .endsRed = false})
{
}

Node* ControllerAnim::play(DrawingBase* parentView, int lightIndex)
{
    if (isPlaying())
        stop();
    const DrawingBase* box = parentView->getChildByName2("bg");
    if (!box)
        return nullptr;
    const double time = Table::getInstance().getChipinTime();
    return begin(*parentView,
        {.time = time,
            .progressDuration = time * 1000 - headStart(time),
            .position = box->getPos(),
            .size = box->getSize(),
            .lightIndex = lightIndex});
}

void ControllerAnim::playLight()
{
    if (!isLoaded())
        return;
    m_light->setVisible(false);
    m_lightAnim = AnimFactory::createAnimInt(kAnimNormal, 0, kLightFrames - 1, kLeadInDuration);
    m_lightAnim->setEvent(handler(this, &ControllerAnim::onLightStop));
    m_lightProp = AnimFactory::createImageIndex(*m_lightAnim);
    m_light->addProp(*m_lightProp, kLightImageIndex);
}

void ControllerAnim::playFront()
{
    if (!isLoaded())
        return;
    m_front->setVisible(false);
    m_front->addPropScale(kFrontImageIndex, {kAnimNormal, kLeadInDuration}, {0, 1}, {0, 1}, {kCenterDrawing});
}

void ControllerAnim::playTimer()
{
    m_timerAnim.once(0, handler(this, [this] {
        if (isLoaded())
            onTimerOut();
    }));
}

void ControllerAnim::stopSetup1st()
{
    m_lightProp.reset();
    m_lightAnim.reset();
    m_timerAnim.stop();
    if (m_front)
        m_front->removeProp(kFrontImageIndex);
}

} // namespace gamehall
