#pragma once

#include "VeskEngine/core/Object.h"
#include "VeskEngine/core/Timer.h"
#include "hall/common/socket/TVSocketMsgTimeout.h"

#include <functional>
#include <optional>
#include <vector>

namespace gamehall {

class TVSocket;

/// Keeps the requests that wait for a reply or have timed out, and keeps the loading dialog in step with
/// them: it is up while any of them holds it. Enter on its time-out view sends the timed-out requests again,
/// over a new connection when there is none, and Back gives them up. Timed-out requests whose dialog was
/// closed by someone else wait, and go out again at the next hall login.
class TVSocketTimeoutCtr : public Object {
public:
    explicit TVSocketTimeoutCtr(TVSocket& socket);

    /// Throws when the request's time does not exceed its delay.
    void addSocketTimeout(const SocketRequest& request);
    /// Ends the oldest wait that this reply completes, or else the first timed-out request that it completes.
    void removeSocketTimeout(int32_t cmd);
    /// Ends every wait for the command, or every wait at all, whether timed out or not, without calling back.
    void dropRequests(std::optional<int32_t> cmd = {});

private:
    using Records = std::vector<Ref<TVSocketMsgTimeout>>;

    void onShowLoadingDialog(const LoadingRequest& data);
    void onCloseLoadingDialog();
    void onSocketTimeout(TVSocketMsgTimeout* record);
    void onLoadingDialogKeyDown(int key);
    /// Enter on the time-out view without a connection.
    void reopen();
    void onLoadingDialogClosed();
    void onHallLoginSuccess();
    void drop(TVSocketMsgTimeout* record);
    void dropWhere(const std::function<bool(const TVSocketMsgTimeout&)>& chosen);
    void sendWaitingAgain();
    /// Takes out the timed-out requests that no longer hold the dialog, only those of `cmd` if it is given.
    Records takeWaiting(std::optional<int32_t> cmd = {});
    void sendAgain(SocketRequest request);
    void showTimeoutView();

    TVSocket& m_socket;
    /// In the order of sending.
    Records mHandleMap;
    /// In the order of their time-outs. Those that no longer hold the dialog wait for the next hall login.
    Records mTimeoutMap;
    Timer m_sendWaiting;
};

} // namespace gamehall
