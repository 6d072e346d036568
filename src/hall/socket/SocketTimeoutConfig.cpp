#include "hall/socket/SocketTimeoutConfig.h"

#include "hall/socket/HallSocketCMD.h"

namespace gamehall {

SocketTimeoutConfig::SocketTimeoutConfig()
{
    using namespace HallSocketCMD;
    merge({
        {HALL_SEND_LOGIN, {HALL_LOGIN_SUCCESS}},
        {SEND_BANKRUPT_CONFIG, {RESPONSE_BANKRUPT_CONFIG}},
        {SEND_BANKRUPT_MONEY, {RESPONSE_BANKRUPT_MONEY}},
    });
}

void SocketTimeoutConfig::merge(const std::vector<Entry>& entries)
{
    for (const Entry& entry : entries)
        m_entries[entry.request] = entry.replies;
}

void SocketTimeoutConfig::remove(const std::vector<Entry>& entries)
{
    for (const Entry& entry : entries)
        m_entries.erase(entry.request);
}

std::vector<SocketTimeoutConfig::Awaited> SocketTimeoutConfig::repliesTo(int32_t request) const
{
    const auto found = m_entries.find(request);
    return found != m_entries.end() ? found->second : std::vector<Awaited>{ReplyId<>(request)};
}

} // namespace gamehall
