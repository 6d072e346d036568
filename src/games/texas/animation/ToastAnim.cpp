#include "games/texas/animation/ToastAnim.h"

#include "Rivulon/actions/Actions.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"

namespace gamehall {
namespace {

constexpr double kSlideTime = 1500;
constexpr double kStayTime = 3000;
constexpr double kRestY = -89;
constexpr double kFontSize = 30;
/// Above every scene, also one that opens later, and below the first dialog.
constexpr int kLevel = 1000;
/// The texts that wait behind the one shown. When more come, the oldest of them is dropped: a flood of
/// refusals from the server gives a minute of texts at most, and the latest among them.
constexpr size_t kMostWaiting = 10;

} // namespace

void ToastAnim::showText(std::string text)
{
    if (m_showList.size() == kMostWaiting)
        m_showList.pop_front();
    m_showList.push_back(std::move(text));
    if (!m_showIng)
        showNext();
}

void ToastAnim::createView()
{
    m_view = own<Image>("games/texas/anim/toastAnim/animToastBg.png");
    m_view->setAlign(kAlignTop);
    m_view->setFillParent(true, false);
    m_view->setLevel(kLevel);
    m_view->addToRoot();
    m_text = m_view->add<Text>("", TextOptions{.fontSize = kFontSize, .color = Color{255, 255, 255}});
    m_text->setAlign(kAlignCenter);
}

void ToastAnim::showNext()
{
    m_showIng = !m_showList.empty();
    if (!m_view)
        createView();
    m_view->setVisible(m_showIng);
    if (!m_showIng)
        return;
    m_text->setTextToFit(std::move(m_showList.front()));
    m_showList.pop_front();
    m_view->runAction(MoveTo::create(
        {.x = 0, .y = 0, .time = kSlideTime, .onComplete = handler(this, &ToastAnim::slideAway)}));
}

void ToastAnim::slideAway()
{
    m_view->runAction(MoveTo::create({.x = 0,
        .y = kRestY,
        .time = kSlideTime,
        .delay = kStayTime,
        .onComplete = handler(this, &ToastAnim::showNext)}));
}

} // namespace gamehall
