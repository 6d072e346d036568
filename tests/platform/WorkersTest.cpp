#include "platform/Workers.h"

#include <condition_variable>

#include <gtest/gtest.h>

namespace gamehall::platform {
namespace {

void finish(Workers& workers)
{
    while (workers.isBusy(std::chrono::minutes(1)))
        workers.deliver();
}

void waitUntilCancelled(const Workers::Job& job)
{
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait(lock, job.stopToken(), [] { return false; });
}

TEST(Workers, WorkRunsElsewhereAndReportsHere)
{
    Workers workers;
    std::thread::id worked;
    std::thread::id reported;
    workers.run([] { return std::this_thread::get_id(); },
        [&](std::thread::id thread) {
            worked = thread;
            reported = std::this_thread::get_id();
        });
    finish(workers);
    EXPECT_EQ(reported, std::this_thread::get_id());
    EXPECT_NE(worked, reported);
}

TEST(Workers, ACancelledJobStopsAndIsNeverHeardOf)
{
    Workers workers;
    const auto work = [](const Workers::Job& job) {
        job.report([] { FAIL(); });
        waitUntilCancelled(job);
        job.report([] { FAIL(); });
    };
    workers.cancel(workers.start(work));
    finish(workers);

    workers.start(work);
    workers.cancelAll();
    EXPECT_FALSE(workers.deliver());
}

TEST(Workers, WhatAReportPostsWaitsForTheNextFrame)
{
    Workers workers;
    int runs = 0;
    const Workers::Report again = [&] {
        ++runs;
        workers.post(again);
    };
    workers.post(again);
    workers.deliver();
    EXPECT_EQ(runs, 1);
}

TEST(Workers, AnErrorInAJobIsThrownOnTheMainThread)
{
    Workers workers;
    workers.start([](const Workers::Job&) { throw std::logic_error("fault"); });
    EXPECT_THROW(finish(workers), std::logic_error);
}

} // namespace
} // namespace gamehall::platform
