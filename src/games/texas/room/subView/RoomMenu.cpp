#include "games/texas/room/subView/RoomMenu.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "hall/common/language/Language.h"

namespace gamehall {
namespace {

/// What the names of each item's nodes begin with, in the order of RoomMenu::Item.
constexpr const char* kItemNames[] = {"menu", "changeRoom", "hall", "leave", "stand", "cardType", "tutorial"};

} // namespace

RoomMenu::RoomMenu()
{
    setContentView(SceneLoader::load("games/texas/layout/Texas_SubView_RoomMenu_layout"));
    mContentView->setAlign(kAlignTopLeft);
    setShowAnimTime(0);
    std::vector<DrawingBase*> views;
    for (const std::string name : kItemNames)
        views.push_back(find(name + "View"));
    g_KeyManager->pushEntry(g_KeyManager->autoBind(views, this, &RoomMenu::onKeyHandlerEvent));
}

void RoomMenu::setLeaveSate(bool isLeave)
{
    find<Text>("leaveText")
        ->setTextToFit(g_Language->get(isLeave ? "texas_cancel_saveSeat" : "texas_saveSeat"));
    find<Image>("leaveIcon")
        ->setFile(isLeave ? "games/texas/room/menu/leave2.png" : "games/texas/room/menu/leave.png");
}

void RoomMenu::onKeyHandlerEvent(const FocusParam& param)
{
    if (param.event == KOnEnter)
        m_func(Item{param.index()});
    else if (param.event != KNone)
        find(kItemNames[param.index() - 1] + std::string("FocusBg"))->setVisible(param.event == KOnFocus);
}

} // namespace gamehall
