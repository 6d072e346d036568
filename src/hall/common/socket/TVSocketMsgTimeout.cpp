#include "hall/common/socket/TVSocketMsgTimeout.h"

#include "hall/common/event/Event.h"

#include <algorithm>

namespace gamehall {

TVSocketMsgTimeout::TVSocketMsgTimeout(
    SocketRequest request, std::vector<SocketTimeoutConfig::Awaited> awaited)
    : mData(std::move(request))
    , m_awaited(std::move(awaited))
{
}

void TVSocketMsgTimeout::start(int delay, int time)
{
    if (delay > 0)
        m_delay.once(delay, handler(this, &TVSocketMsgTimeout::holdDialog));
    else
        holdDialog();
    m_timeout.once(time, handler(this, [this] { events().dispatch(g_Event->kTVSocketTimeout, this); }));
}

bool TVSocketMsgTimeout::completedBy(int32_t cmd)
{
    return std::ranges::any_of(m_awaited, [&](const SocketTimeoutConfig::Awaited& awaited) {
        if (std::ranges::find(awaited.ids, cmd) == awaited.ids.end())
            return false;
        return awaited.ids.size() == 1 || ++m_groupArrivals >= awaited.ids.size();
    });
}

void TVSocketMsgTimeout::holdDialog()
{
    if (!std::exchange(m_holdsDialog, true))
        events().dispatch(g_Event->kShowTVSocketLoadingDialog, loadingData());
}

void TVSocketMsgTimeout::dtor()
{
    m_delay.stop();
    m_timeout.stop();
    if (std::exchange(m_holdsDialog, false))
        events().dispatch(g_Event->kCloseTVSocketLoadingDialog, loadingData());
    Object::dtor();
}

} // namespace gamehall
