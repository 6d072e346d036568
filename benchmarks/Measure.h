// What the baseline and the probes measure with, and how they hand their figures to the report.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace gamehall::bench {

/// The same clock in every process.
inline double nowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

template <class Work>
double timeMs(Work&& work)
{
    const double start = nowMs();
    work();
    return nowMs() - start;
}

/// The share of one core, in per cent, that all threads of the process take while `work` runs.
template <class Work>
double corePercent(Work&& work)
{
    const std::clock_t start = std::clock();
    const double seconds = timeMs(work) / 1000;
    return 100.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / seconds;
}

inline double residentMiB()
{
    double pages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

inline double percentile(std::vector<double> samples, size_t percent)
{
    if (samples.empty())
        throw std::runtime_error("nothing was measured");
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * percent / 100];
}

inline double median(std::vector<double> samples)
{
    return percentile(std::move(samples), 50);
}

inline void report(const std::string& name, double value)
{
    std::printf("%s %f\n", name.c_str(), value);
}

/// How long a still screen is watched.
inline constexpr int kStillMs = 4000;

} // namespace gamehall::bench
