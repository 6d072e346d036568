#include "hall/common/chat/ChatWindow.h"

#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "config/KeysConfig.h"
#include "hall/common/chat/Face.h"
#include "hall/common/event/Event.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/common/ui/Highlight.h"
#include "hall/socket/HallSocketCMD.h"

#include <algorithm>

namespace gamehall {
namespace {

constexpr const char* kPhrases[] = {
    "大家好，很高兴见到各位！",
    "快点吧，我等到花儿都谢了;",
    "不要走！决战到天亮！",
    "快放炮吧，我都等得不耐烦了！",
    "真不好意思，又胡啦！哈哈;",
    "打错了，呜呜；",
    "你是帅哥还是美女？",
};
constexpr const char* kPhraseAudio = "games/chess/effect/audio_read_woman_djgpxhl";

// Positions are those of centres, from the centre of the panel.
constexpr Rect kPhraseClip{-248, -180, 493, 407};
constexpr double kFirstDividerY = -115;
constexpr double kPhrasePitch = 60;
constexpr double kLastPhraseInViewY = 223;

constexpr Rect kFaceClip{-180, -180, 341, 407};
constexpr Point kFirstCell{-112, -118};
constexpr double kCellPitch = 110;
constexpr int kFaceColumns = 3;
// The grid scrolls so that the top edge of the focused cell stays from 189 to 482 on the screen.
constexpr double kFirstCellInViewY = -118.5;
constexpr double kLastCellInViewY = 174.5;

constexpr double kScrollTime = 200;
constexpr double kRewindTime = 100;

DrawingBase* clippedList(DrawingBase& clip, Rect area)
{
    clip.setClip(true, area.x, area.y, area.width, area.height);
    return clip.add<Node>();
}

DrawingBase* addItem(DrawingBase& list, std::string_view layout, Point position)
{
    DrawingBase* item = SceneLoader::load(layout)->addTo(&list);
    item->setPos(position);
    item->find("frame")->setTransparency(0);
    return item;
}

} // namespace

TChatWindow::TChatWindow()
{
    setAlign(kAlignCenter);
    addChild(SceneLoader::load("hall/common/chat/chat_window_layout"));
    addPhrases();
    addFaces();
    m_left.focused().find("frame")->setTransparency(1);
    g_KeyManager->bind(this, HallKeys::kChatPhrases, this, &TChatWindow::onKeyHandlerEvent);
}

void TChatWindow::addPhrases()
{
    m_left = {.list = clippedList(*find("phraseClip"), kPhraseClip),
        .top = kFirstDividerY,
        .bottom = kLastPhraseInViewY};
    double y = kFirstDividerY;
    for (const char* phrase : kPhrases) {
        DrawingBase* row = addItem(*m_left.list, "hall/common/chat/chat_phrase_layout", {0, y});
        row->find<Text>("text")->setTextToFit(phrase);
        m_left.items.emplace_back(row);
        y += kPhrasePitch;
    }
}

void TChatWindow::addFaces()
{
    m_right = {.list = clippedList(*find("faceClip"), kFaceClip),
        .columns = kFaceColumns,
        .top = kFirstCellInViewY,
        .bottom = kLastCellInViewY};
    for (int index = 0; index < TFace::kCount; ++index) {
        const auto [row, column] = std::div(index, kFaceColumns);
        DrawingBase* cell = addItem(*m_right.list, "hall/common/chat/chat_face_layout",
            kFirstCell + Point{column * kCellPitch, row * kCellPitch});
        cell->find<Image>("face")->setFile(TFace::still(index + 1));
        m_right.items.emplace_back(cell);
    }
}

void TChatWindow::onKeyHandlerEvent(const FocusParam& param)
{
    if (param.event == KOnEnter)
        onClick();
    if (param.event != KNone)
        return;
    if (param.key == KBack) {
        hide();
        g_KeyManager->pushEntry(HallKeys::kStatusBar);
    } else if (param.key == KLeft || param.key == KRight) {
        moveSideways(param.key == KLeft ? -1 : 1);
    } else if (param.key == KTop || param.key == KBottom) {
        moveRow(param.key == KTop ? -1 : 1);
    }
}

void TChatWindow::onClick()
{
    const Json message = m_pane == &m_left ? Json{{"text", kPhrases[m_left.focus]}, {"audio", kPhraseAudio}}
                                           : Json{{"face", m_right.focus + 1}};
    g_TVSocket->sendMsg(HallSocketCMD::CHAT_TEXT, {.szMsg = toJsonText(message)}, {.time = 0});
    hide();
    events().dispatch(g_Event->kStatusBarHide);
}

void TChatWindow::hide()
{
    setVisible(false);
    g_KeyManager->popEntry(this);
}

void TChatWindow::moveSideways(int step)
{
    Pane& pane = *m_pane;
    const int column = pane.focus % pane.columns + step;
    Pane& beyond = step < 0 ? m_left : m_right;
    if (column >= 0 && column < pane.columns) {
        onChangeFocus(pane, pane.focus + step);
    } else if (&beyond != &pane) {
        onChangeFocus(beyond, 0);
        scroll(pane, 0, kRewindTime);
    }
}

void TChatWindow::moveRow(int step)
{
    Pane& pane = *m_pane;
    const int index = pane.focus + step * pane.columns;
    if (index < 0 || index >= std::ssize(pane.items))
        return;
    onChangeFocus(pane, index);
    const double y = pane.focused().getPos().y;
    scroll(pane, std::clamp(pane.offset, pane.top - y, pane.bottom - y), kScrollTime);
}

void TChatWindow::scroll(Pane& pane, double offset, double time)
{
    if (offset == pane.offset)
        return;
    pane.list->stopAllAction();
    pane.list->setPos(0, std::exchange(pane.offset, offset));
    pane.list->runAction(MoveTo::create({.y = offset, .time = time}));
}

void TChatWindow::onChangeFocus(Pane& pane, int index)
{
    fadeHighlight(*m_pane->focused().find("frame"), false);
    m_pane = &pane;
    pane.focus = index;
    fadeHighlight(*pane.focused().find("frame"), true);
}

} // namespace gamehall
