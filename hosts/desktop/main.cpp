#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>

#include "hosts/desktop/Play.h"

namespace {

constexpr int kUsageError = 2;

void prepareProcess() {
    // Whatever the game writes is for the player alone.
    ::umask(S_IRWXG | S_IRWXO);
    // A write that fails is logged and survived. Unlike ignoring, a handler is not handed down to the browser.
    for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, [](int) {});
}

int fail(const std::exception& error, int status) {
    std::fprintf(stderr, "cizora: %s\n", error.what());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace cizora::desktop;
    prepareProcess();
    try {
        const CommandLine commandLine = parseCommandLine({argv, argv + argc});
        std::fputs(commandLine.answer.c_str(), stdout);
        if (commandLine.answer.empty()) play(commandLine);
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument& error) {
        return fail(error, kUsageError);
    } catch (const std::exception& error) {
        return fail(error, EXIT_FAILURE);
    }
}
