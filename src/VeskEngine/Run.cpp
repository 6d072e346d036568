#include "VeskEngine/Run.h"

#include "VeskEngine/LoadEngine.h"
#include "platform/Platform.h"
#include "platform/render/Renderer.h"

namespace gamehall {
namespace {

using namespace std::chrono_literals;
using platform::Clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

} // namespace

Run::Run(platform::Platform& platform)
    : m_platform(platform)
    , m_runtime(std::in_place)
    , m_lastFrame(platform.clock().elapsed())
    , m_lastAdvance(m_lastFrame)
    , m_secondStart(m_lastFrame)
{
    loadEngine();
}

Run::~Run()
{
    // The objects first: as they go, they may still stop a sound, close a socket or save a record.
    m_runtime.reset();
    m_platform.endRun();
}

void Run::settle()
{
    const Runtime::EventScope event;
    m_platform.settle();
}

bool Run::frame()
{
    const Runtime::EventScope event;
    const bool arrived = m_platform.poll();
    countFrame(m_platform.clock().elapsed());
    catchUp();
    return m_platform.renderer().update() || arrived;
}

void Run::catchUp()
{
    const Clock::Duration now = m_platform.clock().elapsed();
    m_platform.renderer().advance(Milliseconds(now - std::exchange(m_lastAdvance, now)).count());
}

void Run::countFrame(Clock::Duration now)
{
    m_platform.values().setInt(
        "frame_time", std::chrono::round<std::chrono::milliseconds>(now - m_lastFrame).count());
    m_lastFrame = now;
    ++m_framesThisSecond;
    if (const std::chrono::duration<double> counted = now - m_secondStart; counted >= 1s) {
        m_platform.values().setInt("frame_rate", std::lround(m_framesThisSecond / counted.count()));
        m_secondStart = now;
        m_framesThisSecond = 0;
    }
}

void forEachFrame(double milliseconds, const std::function<bool(Clock::Duration)>& runFrame)
{
    auto left = std::chrono::round<Clock::Duration>(Milliseconds(milliseconds));
    while (left > 0ns && runFrame(std::min(left, Clock::kFrame)))
        left -= Clock::kFrame;
}

} // namespace gamehall
