#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "tests/rig/TemporaryFolder.h"

namespace rig {

using Words = std::vector<std::string>;

/// Another program, with both its output streams kept. It does not outlive this object, nor a test that crashes.
class Process {
public:
    explicit Process(Words command);
    ~Process();

    pid_t id() const { return id_; }
    /// The exit status, or 128 plus the signal that ended it.
    int wait();
    int stop(int signal);
    std::string output() const;

private:
    TemporaryFolder scratch_;
    pid_t id_;
    std::optional<int> status_;
};

}  // namespace rig
