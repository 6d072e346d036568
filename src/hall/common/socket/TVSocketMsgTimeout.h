#pragma once

#include "VeskEngine/core/Object.h"
#include "VeskEngine/core/Timer.h"
#include "hall/common/socket/SocketRequest.h"
#include "hall/socket/SocketTimeoutConfig.h"

#include <string>
#include <vector>

namespace gamehall {

/// What a request tells the time-out controller when it takes hold of the loading dialog, or lets go of it.
struct LoadingRequest {
    int32_t cmd = 0;
    std::string msg;
};

/// One request that waits for its reply. After its delay it holds the loading dialog, until it is destroyed;
/// after its time it announces `kTVSocketTimeout`.
class TVSocketMsgTimeout : public Object {
public:
    TVSocketMsgTimeout(SocketRequest request, std::vector<SocketTimeoutConfig::Awaited> awaited);

    /// Starts the two timers. Without a delay the dialog is requested within this call.
    void start(int delay, int time);
    /// Counts the arrival of a reply, and says whether it ends the wait.
    bool completedBy(int32_t cmd);

    void holdDialog();
    /// For a dialog that is gone already.
    void forgetDialog() { m_holdsDialog = false; }
    bool holdsDialog() const { return m_holdsDialog; }

    const SocketRequest& request() const { return mData; }

protected:
    void dtor() override;

private:
    LoadingRequest loadingData() const { return {mData.cmd, mData.option.msg}; }

    SocketRequest mData;
    std::vector<SocketTimeoutConfig::Awaited> m_awaited;
    size_t m_groupArrivals = 0;
    bool m_holdsDialog = false;
    Timer m_delay;
    Timer m_timeout;
};

} // namespace gamehall
