#include "platform/Workers.h"

#include <algorithm>
#include <exception>

namespace gamehall::platform {

Workers::Job::Job(Workers& workers, JobId id, std::stop_token stopToken)
    : m_workers(workers)
    , m_id(id)
    , m_stopToken(std::move(stopToken))
{
}

Workers::~Workers()
{
    cancelAll();
}

Workers::JobId Workers::start(std::function<void(const Job&)> work)
{
    const JobId id{++m_lastId};
    std::jthread thread([this, id, work = std::move(work)](std::stop_token stopToken) {
        try {
            work(Job(*this, id, std::move(stopToken)));
        } catch (...) {
            // Handed to the main thread, where it ends the run as any other error does.
            enqueue(id, [error = std::current_exception()] { std::rethrow_exception(error); });
        }
        enqueue(id, nullptr);
    });
    m_running.emplace(id, Running{std::move(thread), std::chrono::steady_clock::now()});
    return id;
}

void Workers::cancel(JobId id)
{
    if (const auto job = m_running.find(id); job != m_running.end())
        job->second.thread.request_stop();
}

void Workers::cancelAll()
{
    for (auto& [id, job] : m_running)
        job.thread.request_stop();
    m_running.clear();
    const std::lock_guard lock(m_mutex);
    m_letters.clear();
}

bool Workers::deliver(const std::function<void()>& beforeEach)
{
    // Counted first, so that a report which posts another cannot hold up the frame.
    const size_t count = waitingLetters();
    for (size_t index = 0; index < count && waitingLetters() > 0; ++index) {
        const Letter letter = takeLetter();
        const auto job = m_running.find(letter.sender);
        if (!letter.report)
            m_running.erase(letter.sender);
        else if (job == m_running.end() || !job->second.thread.get_stop_token().stop_requested()) {
            if (beforeEach)
                beforeEach();
            letter.report();
        }
    }
    return count > 0;
}

bool Workers::isBusy(std::chrono::milliseconds age) const
{
    const auto oldest = std::chrono::steady_clock::now() - age;
    return waitingLetters() > 0
        || std::ranges::any_of(m_running, [&](const auto& job) { return job.second.started > oldest; });
}

void Workers::enqueue(JobId sender, Report report)
{
    const std::lock_guard lock(m_mutex);
    m_letters.push_back({sender, std::move(report)});
}

size_t Workers::waitingLetters() const
{
    const std::lock_guard lock(m_mutex);
    return m_letters.size();
}

Workers::Letter Workers::takeLetter()
{
    const std::lock_guard lock(m_mutex);
    Letter letter = std::move(m_letters.front());
    m_letters.pop_front();
    return letter;
}

} // namespace gamehall::platform
