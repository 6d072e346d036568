#include "hall/common/util/clickFilter.h"

#include "VeskEngine/core/Runtime.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace gamehall {
namespace {

constexpr int64_t kMinKeyIntervalMs = 100;

constinit Global<ClickFilter> s_instance;

} // namespace

ClickFilter& ClickFilter::getInstance()
{
    return makeGlobal(s_instance);
}

bool ClickFilter::keydownSpeedControll()
{
    const int64_t now = platform::current().clock().nowMs();
    const int64_t interval = now - m_beforeTime.value_or(0);
    logInfo("间隔时间：{}", interval);
    if (m_beforeTime && interval < kMinKeyIntervalMs)
        return true;
    m_beforeTime = now;
    return false;
}

bool ClickFilter::limitQuickCLick()
{
    const int64_t now = platform::current().clock().unixTime();
    logInfo("--------快速点击---------{}", now - m_lastTime);
    if (now - m_lastTime < 1)
        return true;
    m_lastTime = now;
    return false;
}

bool ClickFilter::sumTime(int64_t interval)
{
    m_sumTime = platform::current().clock().unixTime() - m_lastTime;
    return m_sumTime >= interval;
}

} // namespace gamehall
