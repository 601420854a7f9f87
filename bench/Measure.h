#pragma once

#include <chrono>
#include <vector>

#include <sys/types.h>

#include "engine/core/Time.h"

namespace bench {

using namespace std::chrono_literals;

/// How thoroughly to measure.
struct Effort {
    int rounds;             ///< A time is the median of this many.
    engine::Seconds watch;  ///< How long a process is watched for its use of the CPU.
    int levels;             ///< Played in a row.
};

double millisecondsSince(std::chrono::steady_clock::time_point start);

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return millisecondsSince(start);
}

double median(std::vector<double> values);

/// The share of one core that all the threads of a process use, from now until `watch` has passed.
double coresUsed(pid_t process, engine::Seconds watch);
double residentMegabytes(pid_t process);
double peakMegabytes(pid_t process);

}  // namespace bench
