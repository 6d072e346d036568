#include "hall/login/LoginCtr.h"

#include "Rivulon/scrj.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/core/System.h"
#include "config/ChannelConfig.h"
#include "config/DialogConfig.h"
#include "hall/common/dialog/TVDialog.h"
#include "hall/common/dialog/TVLoadingDialog.h"
#include "hall/common/event/Event.h"
#include "hall/common/language/Language.h"
#include "hall/common/native/NativeCMD.h"
#include "hall/common/native/NativeTerminal.h"
#include "hall/common/report/Report.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/common/util/ToolsUtil.h"
#include "hall/common/util/UIUtil.h"
#include "hall/gameData/DataManager.h"
#include "hall/gameData/UserInfo.h"
#include "hall/login/LoginRequest.h"
#include "hall/socket/HallSocketCMD.h"
#include "hall/userinfo/NameLib.h"
#include "platform/Log.h"

namespace gamehall {
namespace {

constexpr int kLoginTime = 15'000;
constexpr std::string_view kStatusNames[] = {"KLoginInit", "KLogining", "KLoginPHPSuccess",
    "KLoginPHPFailure", "KLoginSuccess", "KLoginSDKSuccess", "KLoginSDKFailure", "KLoginFailure",
    "KLoginNetWorkError"};

enum HostLoginResult { kSucceeded, kCancelled, kFailed, kGuestsOnly };

bool usesHostLogin()
{
    return g_ChannelConfig->current().hasHostLogin() && System::getPlatform() != kPlatformWin32;
}

/// The hall shows the text in the place of the nickname.
void showStatus(std::string_view textKey)
{
    events().dispatch(g_Event->HallEvent.REFRESHUI, {.nick = g_Language->get(textKey)});
}

/// The same for a login that nothing will carry on, which the hall answers with the network dialog.
void showDeadEnd(std::string_view textKey)
{
    events().dispatch(g_Event->HallEvent.REFRESHUI,
        {.nick = g_Language->get(textKey), .showLogin = true, .loginBtnTag = 0});
}

void onMendraGuestLogin()
{
    g_ChannelConfig->current().defaultLogin = Channel::kGuestLogin;
    g_TVSocket->openTVSocket();
}

} // namespace

LoginCtr::LoginCtr()
{
    events().registerListener(PHPCMD::PHP_CORE_LOGIN, this, &LoginCtr::onCoreLogin);
    events().registerListener(HallSocketCMD::HALL_LOGIN_SUCCESS, this, &LoginCtr::onHallLogin);
    events().registerListener(g_Event->kSocketStateChanged, this, &LoginCtr::onSocketStateChanged);
    events().registerListener(g_Event->kSocketReconnectFailure, this, showNetworkFailure);
    events().registerListener(NativeCMD::kOnSDKLoginResult, this, &LoginCtr::onSDKLoginResult);
    initLogin();
}

void LoginCtr::initLogin()
{
    if (g_UserInfo->isLogin())
        return;
    // The socket waits for the host's login: the server closes a connection that has not logged in within a
    // minute.
    if (usesHostLogin())
        doSdkLogin(g_ChannelConfig->current().defaultLogin);
    else
        g_TVSocket->openTVSocket();
}

void LoginCtr::doSdkLogin(std::string_view commandName)
{
    if (commandName.empty())
        throw std::logic_error(g_Language->get("code_erro04"));
    g_DialogManager->showDialog(DialogConfig::TVOpenSocketDialog, {.msg = g_Language->get("login_tips")});
    scrj::callNative(commandName);
}

void LoginCtr::reLogin()
{
    if (!NativeTerminal::isNetWorkAvailable())
        showCheckNetWorkDialog();
    else if (usesHostLogin() && !saveSDKLoginInfo_)
        initLogin();
    else
        doLogin();
}

void LoginCtr::onSDKLoginResult(const Json& result)
{
    // The host's login only ever comes before the core login. A result that comes later answers nothing, and
    // a refusal would tell a player who is logged in that the server cannot be reached, under a dialog whose
    // only way on ends the game.
    if (g_UserInfo->isLogin())
        return logInfo("LoginCtr: a host login result while the user is logged in is ignored");
    g_DialogManager->closeDialog(DialogConfig::TVOpenSocketDialog);
    switch (optint(field(result, "status")).value_or(-1)) {
    case kSucceeded:
        saveSDKLoginInfo_ =
            Json{{"login_type", g_ChannelConfig->current().defaultLoginType.value_or(LoginType::none)}};
        if (const Json& params = field(result, "params"); params.is_object())
            saveSDKLoginInfo_->update(params);
        return g_TVSocket->openTVSocket();
    case kCancelled:
        return showDeadEnd("login_cancel_sdkLogin");
    case kFailed:
        if (field(result, "isSupportAuthorize") != false)
            return showDeadEnd("login_failed");
        onMendraGuestLogin();
        return showStatus("login_failed");
    case kGuestsOnly:
        return onMendraGuestLogin();
    default:
        return;
    }
}

void LoginCtr::onSocketStateChanged(std::optional<SocketStatus>, SocketStatus status)
{
    if (status == SocketStatus::kSocketStatus_connected)
        doLogin();
    else if (status == SocketStatus::kSocketStatus_closed)
        showStatus("network_break");
}

void LoginCtr::doLogin()
{
    if (g_UserInfo->isLogin())
        return;
    if (usesHostLogin())
        LoginBySDKInfo();
    else
        guestLogin();
}

void LoginCtr::guestLogin()
{
    LoginPHP({{"login_type", LoginType::guestLogin}, {"nick", NameLib::getRandomName("en")}});
}

void LoginCtr::LoginBySDKInfo()
{
    if (saveSDKLoginInfo_)
        LoginPHP(*saveSDKLoginInfo_);
}

void LoginCtr::LoginPHP(const Json& loginData)
{
    if (!checkState()) {
        UIUtil::showToast({.msg = g_Language->get("login_loginning")});
        return;
    }
    const auto onTimeout = [this] {
        showStatus("login_overtime");
        setLoginStatus(Status::KLoginPHPFailure);
    };
    setLoginStatus(Status::KLogining);
    g_TVSocket->sendMsg(PHPCMD::PHP_CORE_LOGIN, makeLoginRequest(loginData),
        {.time = kLoginTime,
            .delay = 0,
            .msg = g_Language->get("login_loginning"),
            .onTimeout = handler(this, onTimeout),
            .onBackClick = [] { showDeadEnd("login_cancel"); }});
    showStatus("login_login");
}

void LoginCtr::onCoreLogin(const Json& reply)
{
    if (optint(field(reply, "status")) != 0) {
        setLoginStatus(Status::KLoginPHPFailure);
        showDeadEnd("login_failed");
        g_Report->reportD(ReportEvent::kLinkUserFail);
        return;
    }
    const Json& info = field(reply, "info");
    g_UserInfo->setLoginType(checkint(field(field(info, "account"), "login_type")));
    for (const char* record : {"user", "game", "account"})
        g_UserInfo->syncData(field(info, record));
    g_UserInfo->dumpInfo();
    g_DataManager->setUpdateInfo(field(info, "update"));
    setLoginStatus(Status::KLoginPHPSuccess);
    events().dispatch(g_Event->HallEvent.PHP_LOGIN_SUCCESS);
}

void LoginCtr::onHallLogin(const HallLoginResult& result)
{
    g_UserInfo->serverLoginData = result;
    setLoginStatus(Status::KLoginSuccess);
    events().dispatch(g_Event->HallEvent.Hall_LOGIN_SUCCESS, result);
}

void LoginCtr::setLoginStatus(Status status)
{
    logInfo("LoginCtr: {} -> {}", kStatusNames[static_cast<size_t>(mLoginStatus)],
        kStatusNames[static_cast<size_t>(status)]);
    mLoginStatus = status;
}

void LoginCtr::showNetworkFailure()
{
    showStatus("network_break");
    showCheckNetWorkDialog();
}

void LoginCtr::showCheckNetWorkDialog(std::string_view textKey)
{
    // The requests that wait under the loading dialog wait on without it, for a later connection.
    g_DialogManager->closeDialog(DialogConfig::TVOpenSocketDialog);
    if (g_DialogManager->getDialog(DialogConfig::ChcktNetworkTipsDialog))
        return;
    g_DialogManager->showDialog(DialogConfig::ChcktNetworkTipsDialog,
        {.title = g_Language->get("wenxin_tishi"),
            .msg = g_Language->get(textKey),
            .ignoreBack = true,
            .btnText = g_Language->get("ok"),
            .callBack = [] { ToolsUtil::exitGame(); }});
}

} // namespace gamehall
