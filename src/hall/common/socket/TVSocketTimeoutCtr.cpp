#include "hall/common/socket/TVSocketTimeoutCtr.h"

#include "Rivulon/ui/dialog/DialogManager.h"
#include "config/DialogConfig.h"
#include "hall/common/dialog/TVLoadingDialog.h"
#include "hall/common/event/Event.h"
#include "hall/common/language/Language.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/common/socket/TVSocketConfig.h"
#include "hall/gameData/DataManager.h"
#include "hall/gameData/UserInfo.h"
#include "hall/socket/HallSocketCMD.h"
#include "platform/Platform.h"

#include <algorithm>
#include <stdexcept>

namespace gamehall {
namespace {

TVLoadingDialog* loadingDialog()
{
    return g_DialogManager->getDialog<TVLoadingDialog>(DialogConfig::TVLoadingDialog);
}

} // namespace

TVSocketTimeoutCtr::TVSocketTimeoutCtr(TVSocket& socket)
    : m_socket(socket)
{
    using Self = TVSocketTimeoutCtr;
    events().registerListener(g_Event->kCloseTVSocketLoadingDialog, this, &Self::onCloseLoadingDialog);
    events().registerListener(g_Event->kShowTVSocketLoadingDialog, this, &Self::onShowLoadingDialog);
    events().registerListener(g_Event->kTVSocketTimeout, this, &Self::onSocketTimeout);
    events().registerListener(g_Event->kHandleTVSocketLoadingDialog, this, &Self::onLoadingDialogKeyDown);
    events().registerListener(TVLoadingDialog::kClosed, this, &Self::onLoadingDialogClosed);
    events().registerListener(HallSocketCMD::HALL_LOGIN_SUCCESS, this, &Self::onHallLoginSuccess);
}

void TVSocketTimeoutCtr::addSocketTimeout(const SocketRequest& request)
{
    const int time = request.option.time.value_or(RequestOptions::kDefaultTime);
    const int delay = request.option.delay.value_or(RequestOptions::kDefaultDelay);
    if (time <= 0)
        return;
    if (time <= delay)
        throw std::logic_error(g_Language->get("code_erro02"));
    // The caller asks anew, as the login does at every connection: its earlier, waiting request is done.
    for (const auto& record : takeWaiting(request.cmd))
        gamehall::destroy(record);
    auto* record =
        own<TVSocketMsgTimeout>(request, g_DataManager->getSocketTimeoutConfig().repliesTo(request.cmd));
    mHandleMap.emplace_back(record);
    if (Object* owner = request.option.owner.get())
        owner->whenDestroyed(*record, [this, record] { drop(record); });
    record->start(delay, time);
}

void TVSocketTimeoutCtr::removeSocketTimeout(int32_t cmd)
{
    // A reply that comes after its request has timed out answers it all the same. Left on the time-out view,
    // the request would go out again on Enter, a purchase or a login twice, and Back would give up what the
    // server has done: a login, a hall login or a list that the screen already shows.
    for (Records* records : {&mHandleMap, &mTimeoutMap}) {
        const auto found =
            std::ranges::find_if(*records, [&](auto& record) { return record->completedBy(cmd); });
        if (found == records->end())
            continue;
        TVSocketMsgTimeout* record = *found;
        records->erase(found);
        record->destroy();
        return;
    }
}

void TVSocketTimeoutCtr::dropRequests(std::optional<int32_t> cmd)
{
    dropWhere([cmd](const TVSocketMsgTimeout& record) { return !cmd || record.request().cmd == *cmd; });
}

void TVSocketTimeoutCtr::dropWhere(const std::function<bool(const TVSocketMsgTimeout&)>& chosen)
{
    // Each drop may close the dialog, and whoever hears that may send.
    for (const Records* records : {&mHandleMap, &mTimeoutMap}) {
        for (const Records copy = *records; const auto& record : copy) {
            if (record && chosen(*record))
                drop(record);
        }
    }
}

void TVSocketTimeoutCtr::drop(TVSocketMsgTimeout* record)
{
    std::erase(mHandleMap, record);
    std::erase(mTimeoutMap, record);
    record->destroy();
}

void TVSocketTimeoutCtr::onShowLoadingDialog(const LoadingRequest& data)
{
    // A request that waits, or may be sent again, is more than the dead end of the network dialog.
    g_DialogManager->closeDialog(DialogConfig::ChcktNetworkTipsDialog);
    g_DialogManager->showDialog(
        DialogConfig::TVLoadingDialog, {.msg = data.msg, .showLoadingView = true, .cmd = data.cmd});
}

void TVSocketTimeoutCtr::onCloseLoadingDialog()
{
    // A later request may have covered the time-out view, which alone lets the user end the timed-out ones.
    if (std::ranges::any_of(mTimeoutMap, [](auto& record) { return record->holdsDialog(); }))
        return showTimeoutView();

    const auto holder = std::ranges::find_if(mHandleMap, [](auto& record) { return record->holdsDialog(); });
    if (holder == mHandleMap.end())
        return g_DialogManager->closeDialog(DialogConfig::TVLoadingDialog);

    if (auto* dialog = loadingDialog(); dialog && dialog->showsTimeoutView()) {
        const SocketRequest& request = (*holder)->request();
        dialog->refreshUI({.msg = request.option.msg, .showLoadingView = true, .cmd = request.cmd});
    }
}

void TVSocketTimeoutCtr::onSocketTimeout(TVSocketMsgTimeout* record)
{
    std::erase(mHandleMap, record);
    mTimeoutMap.emplace_back(record);
    record->holdDialog();
    showTimeoutView();
    record->request().option.onTimeout();
}

void TVSocketTimeoutCtr::onLoadingDialogKeyDown(int key)
{
    if (mTimeoutMap.empty())
        return;
    if (key == kEnterKey && !m_socket.isSocketOpen() && !m_socket.isOpening())
        return reopen();
    // Taken out first: a callback that replaces the scene brings another Back here.
    const Records timedOut = std::exchange(mTimeoutMap, {});
    for (const auto& record : timedOut) {
        if (key == kEnterKey)
            sendAgain(record->request());
        else
            record->request().option.onBackClick();
    }
    for (const auto& record : timedOut)
        gamehall::destroy(record);
}

void TVSocketTimeoutCtr::reopen()
{
    // Sent now, the requests would go nowhere. They wait for the connection and the login that follows it:
    // the relogin of an open by the user, or else the login flow's own, which starts at every connection.
    g_DialogManager->closeDialog(DialogConfig::TVLoadingDialog);
    if (g_UserInfo->isLogin())
        m_socket.tryOpenSocket();
    else if (m_socket.getSocketConfig().getIpPort())
        m_socket.openTVSocket();
}

void TVSocketTimeoutCtr::onLoadingDialogClosed()
{
    // Opening, reconnecting and logging in share the dialog and close it too. Requests that still wait take
    // hold of it again when they time out; the timed-out ones wait without it, for the user's next key on a
    // time-out view or for the next hall login. Only the user's Back gives them up.
    for (const Records* records : {&mHandleMap, &mTimeoutMap}) {
        for (const auto& record : *records)
            record->forgetDialog();
    }
}

void TVSocketTimeoutCtr::onHallLoginSuccess()
{
    // What a screen asked on the earlier connection is over: the poker room, which hears the login after this
    // controller, rejoins its table or leaves, and an entry sent again would seat the player unseen.
    dropWhere([](const TVSocketMsgTimeout& record) { return record.request().option.owner != nullptr; });
    // The connection is back and the server knows the user again. Those who hear the login after this
    // controller and ask anew go first.
    m_sendWaiting.once(0, handler(this, &TVSocketTimeoutCtr::sendWaitingAgain));
}

void TVSocketTimeoutCtr::sendWaitingAgain()
{
    const Records waiting = takeWaiting();
    for (const auto& record : waiting) {
        if (!record->completedBy(HallSocketCMD::HALL_LOGIN_SUCCESS.id()))
            sendAgain(record->request());
    }
    for (const auto& record : waiting)
        gamehall::destroy(record);
}

TVSocketTimeoutCtr::Records TVSocketTimeoutCtr::takeWaiting(std::optional<int32_t> cmd)
{
    Records waiting;
    std::erase_if(mTimeoutMap, [&](const Ref<TVSocketMsgTimeout>& record) {
        const bool taken = !record->holdsDialog() && (!cmd || record->request().cmd == *cmd);
        if (taken)
            waiting.push_back(record);
        return taken;
    });
    return waiting;
}

void TVSocketTimeoutCtr::sendAgain(SocketRequest request)
{
    if (request.data.contains("timestamp"))
        request.data["timestamp"] = platform::current().clock().unixTime();
    request.option.delay = 0;
    m_socket.sendMsg(request);
}

void TVSocketTimeoutCtr::showTimeoutView()
{
    if (auto* dialog = loadingDialog())
        dialog->refreshUI({.showTimeoutView = true, .cmd = mTimeoutMap.back()->request().cmd});
}

} // namespace gamehall
