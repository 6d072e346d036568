#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <stop_token>
#include <thread>

namespace gamehall::platform {

/// Runs slow work (HTTP, files) on other threads. What a job reports runs on the main thread at the start of
/// a frame, in the order in which it was reported.
class Workers {
public:
    using Report = std::function<void()>;
    enum class JobId : uint64_t {};

    /// What a job sees of itself, on its own thread.
    class Job {
    public:
        /// Set by cancel() and when the run ends; a long job watches it.
        std::stop_token stopToken() const { return m_stopToken; }
        bool isCancelled() const { return m_stopToken.stop_requested(); }
        void report(Report report) const { m_workers.enqueue(m_id, std::move(report)); }

    private:
        friend class Workers;
        Job(Workers& workers, JobId id, std::stop_token stopToken);

        Workers& m_workers;
        JobId m_id;
        std::stop_token m_stopToken;
    };

    Workers() = default;
    ~Workers();

    /// `work` must touch nothing that belongs to the main thread.
    JobId start(std::function<void(const Job&)> work);
    /// Runs `work()` elsewhere and then `done(result)` here.
    template <class Work, class Done>
    JobId run(Work work, Done done)
    {
        return start([work, done](const Job& job) { job.report([done, result = work()] { done(result); }); });
    }
    /// Runs `report` at the start of the next frame.
    void post(Report report) { enqueue({}, std::move(report)); }

    /// Asks the job to stop. None of its reports runs after this.
    void cancel(JobId id);
    /// Cancels everything, posted reports included, and waits for the threads.
    void cancelAll();

    /// Runs the reports that have arrived, each after `beforeEach`; returns whether there were any.
    bool deliver(const std::function<void()>& beforeEach = {});
    /// Whether a job that began less than `age` ago, in real time, is still at work, or a report waits.
    bool isBusy(std::chrono::milliseconds age) const;

private:
    struct Running {
        std::jthread thread;
        std::chrono::steady_clock::time_point started;
    };
    struct Letter {
        JobId sender{};
        /// Empty in a job's last letter, which says that its thread ends.
        Report report;
    };

    void enqueue(JobId sender, Report report);
    size_t waitingLetters() const;
    Letter takeLetter();

    std::map<JobId, Running> m_running;
    uint64_t m_lastId = 0;
    mutable std::mutex m_mutex;
    std::deque<Letter> m_letters;
};

} // namespace gamehall::platform
