#include "platform/render/FreeingThread.h"

#include <utility>

namespace gamehall::platform {

FreeingThread::FreeingThread()
    : m_thread([this](const std::stop_token& stop) { serve(stop); })
{
}

FreeingThread::~FreeingThread()
{
    m_thread.request_stop();
    m_thread.join();
}

void FreeingThread::give(std::shared_ptr<void> held)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_held.push_back(std::move(held));
    }
    m_given.notify_one();
}

void FreeingThread::serve(const std::stop_token& stop)
{
    std::vector<std::shared_ptr<void>> freeing;
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            m_given.wait(lock, stop, [this] { return !m_held.empty(); });
            if (m_held.empty())
                return;
            std::swap(freeing, m_held);
        }
        freeing.clear();
    }
}

} // namespace gamehall::platform
