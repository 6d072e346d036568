#pragma once

#include "VeskEngine/core/EventDispatcher.h"
#include "VeskEngine/core/Runtime.h"
#include "hall/common/event/EventData.h"

#include <string>

namespace gamehall {

class DrawingBase;
class GameScene;
class TVSocketMsgTimeout;
enum class SocketStatus;
struct FocusParam;
struct HallEntry;
struct HallLoginResult;
struct LoadingRequest;
struct ServerList;

/// The events of the login and of the hall page.
struct HallEventTable {
    UserEvent<> PHP_LOGIN_SUCCESS;
    UserEvent<HallLoginResult> Hall_LOGIN_SUCCESS;
    /// Enter on a toolbar item that the toolbar does not handle itself.
    UserEvent<FocusParam> HALL_TOOLBAR_HANDLER;
    UserEvent<HallRefresh> REFRESHUI;
    UserEvent<HallEntry> GAME_SELECTED;
    UserEvent<AppleTVPayOrder> kAppleTVPayOrder;
};

/// The hall-wide events, through which the socket, the host, the screens and the game modules reach each
/// other.
struct HallEvents {
    HallEventTable HallEvent;

    /// The previous state (none on the first change) and the new one.
    UserEvent<std::optional<SocketStatus>, SocketStatus> kSocketStateChanged;
    UserEvent<> kSocketReconnectFailure;
    UserEvent<ServerList> kSocketConfigChanged;
    UserEvent<LoadingRequest> kShowTVSocketLoadingDialog;
    UserEvent<LoadingRequest> kCloseTVSocketLoadingDialog;
    UserEvent<TVSocketMsgTimeout*> kTVSocketTimeout;
    /// kEnterKey or kBackKey, pressed on the time-out view.
    UserEvent<int> kHandleTVSocketLoadingDialog;

    UserEvent<KeyLongPress> onKeyLongPress;
    UserEvent<ActivityGoto> kActivityGotoEvent;
    /// The id of the goods item whose data changed.
    UserEvent<int> kTVListItemDataChanged;
    UserEvent<> kEnterGameEvent;
    UserEvent<GameScene*> konSceneRun;

    // The focus leaves a toolbar or the page below it; the argument is the view that it leaves.
    UserEvent<DrawingBase*> kOnToolCenterItemToTop;
    UserEvent<DrawingBase*> kOnToolBarItemToBottom;
    UserEvent<DrawingBase*> kOnToolBarItemToTop;
    UserEvent<DrawingBase*> kOnToolBarItemToTopEn;
    /// Carries `spinner` false, which makes every English toolbar hide its drop-down.
    UserEvent<HallRefresh> kOnToolBarItemToBottomEn;

    // Whether the host succeeded; the digest check also names the file.
    UserEvent<bool> kUpdateMergeApkResult;
    UserEvent<bool, std::string> kUpdateVerifyMd5Result;
    UserEvent<bool> kUpdateInstallApkResult;
    UserEvent<> kUpdateNotify;
    UserEvent<> kUpdateCheck;

    UserEvent<> kBankruptCheck;
    UserEvent<> kBankruptDialogClosed;

    UserEvent<RedPacketCoins> kRecvRedPacket;
    UserEvent<RedPacketCoins> kRedPacketAninPlayMoveMoney;
    UserEvent<> kRedPacketAninPlayFinish;
    UserEvent<MoneyScroll> kMoneyScrollEvent;

    UserEvent<> kStatusBarShow;
    UserEvent<> kStatusBarHide;
    UserEvent<> kStatusBarSuspend;
    UserEvent<> kStatusBarResume;
    UserEvent<> kChatWindowShow;

    UserEvent<> kRefreshMoney;
    UserEvent<> kNeedPlayBalloon;
    UserEvent<> kNeedPlayFace;
};

inline constinit Global<HallEvents> g_Event;

} // namespace gamehall
