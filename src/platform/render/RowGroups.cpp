#include "platform/render/RowGroups.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <stop_token>
#include <system_error>
#include <thread>
#include <vector>

namespace gamehall::platform {
namespace {

/// As many as the most groups that any picture is decoded in, beside the thread that decodes it.
constexpr size_t kMostPartThreads = 7;

/// The parts of one call, taken in turn by whoever comes first: the caller, or a thread of the pool. Part 0
/// is the caller's own.
class Call {
public:
    Call(const std::function<void(int)>& part, int count)
        : m_part(part)
        , m_count(count)
    {
    }

    /// Runs the next part that nobody has taken; false when there is none.
    bool runNext()
    {
        int taken = 0;
        {
            const std::scoped_lock lock(m_mutex);
            if (m_next >= m_count)
                return false;
            taken = m_next++;
        }
        // Counted however it ends, so that the caller never waits for it in vain.
        const auto count = [](Call* call) { call->finish(1); };
        const std::unique_ptr<Call, decltype(count)> counting(this, count);
        m_part(taken);
        return true;
    }

    /// The parts that nobody has taken are not to be run.
    void drop()
    {
        int left = 0;
        {
            const std::scoped_lock lock(m_mutex);
            left = m_count - m_next;
            m_next = m_count;
        }
        finish(left);
    }

    /// Until the parts beside the caller's have been run or dropped.
    void waitForTheRest()
    {
        std::unique_lock lock(m_mutex);
        m_finished.wait(lock, [this] { return m_done == m_count - 1; });
    }

private:
    void finish(int parts)
    {
        const std::scoped_lock lock(m_mutex);
        m_done += parts;
        if (m_done == m_count - 1)
            m_finished.notify_all();
    }

    const std::function<void(int)>& m_part;
    const int m_count;
    std::mutex m_mutex;
    std::condition_variable m_finished;
    int m_next = 1;
    int m_done = 0;
};

/// Threads that take the parts of decodings, kept once made: a thread made in the frame that decodes a
/// screen's pictures waits for the process's memory map, which the page faults of all the threads that
/// decode hold, and the last groups of the room's table began several milliseconds after the first.
class PartThreads {
public:
    static PartThreads& get()
    {
        static PartThreads threads;
        return threads;
    }

    void hold()
    {
        const std::scoped_lock making(m_making);
        ++m_holders;
    }

    /// The last holder gone, the threads end.
    void letGo()
    {
        std::vector<std::jthread> ending;
        {
            const std::scoped_lock making(m_making);
            if (--m_holders > 0)
                return;
            std::swap(ending, m_threads);
        }
        // Each ends once it has run the part that it has taken; the callers run the parts left.
        ending.clear();
        const std::scoped_lock lock(m_mutex);
        m_calls.clear();
    }

    /// Has up to `parts` threads take a part of the call each: false, with nothing done, while nobody holds
    /// them. Where too few are kept, all of them are made at once, so that a screen that is being made later,
    /// whose pictures need more of them, does not wait for the making of the rest.
    bool offer(const std::shared_ptr<Call>& call, int parts)
    {
        const std::scoped_lock making(m_making);
        if (m_holders == 0)
            return false;
        bool lacking = false;
        {
            const std::scoped_lock lock(m_mutex);
            for (int each = 0; each < parts; ++each)
                m_calls.push_back(call);
            lacking = m_calls.size() > m_idle;
        }
        while (lacking && m_threads.size() < kMostPartThreads) {
            try {
                m_threads.emplace_back([this](const std::stop_token& stop) { serve(stop); });
            } catch (const std::system_error&) {
                // No thread to be had: the caller runs the parts that nobody takes.
                break;
            }
        }
        if (m_threads.empty()) {
            const std::scoped_lock lock(m_mutex);
            std::erase(m_calls, call);
            return true;
        }
        m_waiting.notify_all();
        return true;
    }

private:
    PartThreads() = default;

    void serve(const std::stop_token& stop)
    {
        for (;;) {
            std::shared_ptr<Call> call;
            {
                std::unique_lock lock(m_mutex);
                ++m_idle;
                const bool woken = m_waiting.wait(lock, stop, [this] { return !m_calls.empty(); });
                --m_idle;
                if (!woken)
                    return;
                call = std::move(m_calls.front());
                m_calls.pop_front();
            }
            call->runNext();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_waiting;
    std::deque<std::shared_ptr<Call>> m_calls;
    /// Of the threads, those that wait for a part.
    size_t m_idle = 0;
    /// Over the holders and the threads.
    std::mutex m_making;
    int m_holders = 0;
    /// Made on the callers' threads, which are the decoding threads; last, so that they end first.
    std::vector<std::jthread> m_threads;
};

/// Each part beside the first on a thread made for it.
void runOnThreadsOfTheirOwn(int count, const std::function<void(int)>& part)
{
    std::vector<std::jthread> helpers;
    int started = 1;
    for (; started < count; ++started) {
        try {
            helpers.emplace_back(part, started);
        } catch (const std::system_error&) {
            break;
        }
    }
    part(0);
    for (int left = started; left < count; ++left)
        part(left);
}

} // namespace

KeptPartThreads::KeptPartThreads()
{
    PartThreads::get().hold();
}

KeptPartThreads::~KeptPartThreads()
{
    PartThreads::get().letGo();
}

void runInParts(int count, const std::function<void(int)>& part)
{
    if (count <= 1) {
        if (count == 1)
            part(0);
        return;
    }
    const auto call = std::make_shared<Call>(part, count);
    if (!PartThreads::get().offer(call, count - 1))
        return runOnThreadsOfTheirOwn(count, part);
    // The parts that the threads take use what the caller holds: whatever happens, it waits for them.
    std::exception_ptr error;
    try {
        part(0);
        while (call->runNext()) {}
    } catch (...) {
        error = std::current_exception();
        call->drop();
    }
    call->waitForTheRest();
    if (error)
        std::rethrow_exception(error);
}

} // namespace gamehall::platform
