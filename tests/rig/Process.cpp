/*
 * Runs a program as a child process with its output in a scratch file, and collects its exit
 * status once. Destruction sends SIGTERM and waits, so the child is gone before its scratch folder
 * is removed.
 */
#include "tests/rig/Process.h"

#include <csignal>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/Files.h"

namespace rig {
namespace {

constexpr auto kOutputFile = "output";
// The child exits with this when `execvp` returns, as a shell does for an unknown command.
constexpr int kNotFound = 127;
constexpr int kSignalled = 128;

pid_t spawn(Words command, const std::filesystem::path& outputFile) {
    std::vector<char*> arguments;
    // The pointers lead into the strings of `command`, which must stay unchanged until `execvp`;
    // that call also needs the closing null.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const pid_t id = ::fork();
    if (id < 0) throw std::runtime_error("cannot start " + command.front());
    if (id > 0) return id;

    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // A shell has its background jobs ignore this signal, and their children would inherit that.
    std::signal(SIGINT, SIG_DFL);
    const int output = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(output, STDERR_FILENO);
    ::execvp(arguments.front(), arguments.data());
    ::_exit(kNotFound);
}

}  // namespace

// `scratch_` is declared before `id_`, so the folder exists by the time the child opens its output
// file.
Process::Process(Words command) : id_(spawn(std::move(command), scratch_.path() / kOutputFile)) {}

Process::~Process() {
    stop(SIGTERM);
}

int Process::wait() {
    if (!status_) {
        int status = 0;
        ::waitpid(id_, &status, 0);
        // A child ended by SIGTERM, signal 15, yields 143. The value is kept because a child can
        // be reaped only once.
        status_ = WIFSIGNALED(status) ? kSignalled + WTERMSIG(status) : WEXITSTATUS(status);
    }
    return *status_;
}

int Process::stop(int signal) {
    // Once reaped, the id may belong to another process, so no signal is sent then.
    if (!status_) ::kill(id_, signal);
    return wait();
}

std::string Process::output() const {
    return engine::readFile(scratch_.path() / kOutputFile).value_or("");
}

}  // namespace rig
