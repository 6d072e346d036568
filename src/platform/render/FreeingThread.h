// Frees what it is given on a thread of its own.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace gamehall::platform {

/// A large picture's pixels have pages of their own, and giving a screenful of them back to the system takes
/// a millisecond or two, which the frame that has just uploaded them need not wait for. What it is given is
/// freed soon, and all of it by the time it goes. The thread starts with it, rather than in the first frame,
/// whose uploads it would wait for: a new thread's stack is mapped while the frame's pages are faulted in.
class FreeingThread {
public:
    FreeingThread();
    FreeingThread(const FreeingThread&) = delete;
    FreeingThread& operator=(const FreeingThread&) = delete;
    ~FreeingThread();

    template <class T>
    void free(T value)
    {
        give(std::make_shared<T>(std::move(value)));
    }

private:
    void give(std::shared_ptr<void> held);
    void serve(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_given;
    std::vector<std::shared_ptr<void>> m_held;
    /// Last, so that it has freed all before the rest goes.
    std::jthread m_thread;
};

} // namespace gamehall::platform
