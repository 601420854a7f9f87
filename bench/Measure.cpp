/*
 * Takes raw readings of time, CPU and memory. CPU use comes from the kernel's clock for a whole
 * process, read before and after a sleep; memory comes from a field of its status file in /proc.
 * Both throw when the process cannot be read.
 */
#include "bench/Measure.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <thread>

#include <fmt/core.h>

namespace bench {
namespace {

constexpr double kKilobytesInMegabyte = 1024;

engine::Seconds cpuTime(pid_t process) {
    clockid_t clock{};
    timespec time{};
    if (::clock_getcpuclockid(process, &clock) != 0 || ::clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("the process being measured has ended");
    }
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double statusMegabytes(pid_t process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        // stod skips the padding and stops at the unit, so 51200 kB gives 50.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / kKilobytesInMegabyte;
    }
    throw std::runtime_error("the process being measured has ended");
}

}  // namespace

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    // An even count yields the upper middle: 1, 2, 3, 4 gives 3. An empty list makes at() throw.
    return values.at(values.size() / 2);
}

double coresUsed(pid_t process, engine::Seconds watch) {
    const engine::Seconds before = cpuTime(process);
    std::this_thread::sleep_for(watch);
    return (cpuTime(process) - before) / watch;
}

double residentMegabytes(pid_t process) {
    return statusMegabytes(process, "VmRSS:");
}

double peakMegabytes(pid_t process) {
    return statusMegabytes(process, "VmHWM:");
}

}  // namespace bench
