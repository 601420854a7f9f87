#include <csignal>
#include <cstdlib>
#include <iostream>

#include <cxxopts.hpp>
#include <sys/stat.h>

#include "engine/storage/Files.h"
#include "standin/BuildKeys.h"
#include "standin/StandIn.h"

namespace {

constexpr int kHighestPort = 65535;

cxxopts::Options commandLine() {
    cxxopts::Options flags("cizora-standin", "A local stand-in for Cizora's servers, which several players can share.");
    auto add = flags.add_options();
    add("port", "Listen on this port of 127.0.0.1; 0 takes a free one", cxxopts::value<int>()->default_value("0"), "N");
    add("data-dir", "Keep the accounts in this folder", cxxopts::value<std::string>(), "DIR");
    add("help", "Show this text");
    return flags;
}

standin::Options optionsFrom(const cxxopts::ParseResult& given) {
    if (!given.unmatched().empty()) throw std::runtime_error("unexpected argument " + given.unmatched().front());
    if (given.count("data-dir") == 0) throw std::runtime_error("--data-dir is needed");
    const int port = given["port"].as<int>();
    if (port < 0 || port > kHighestPort) throw std::runtime_error("--port must lie between 0 and 65535");
    return {.port = port,
            .dataFolder = given["data-dir"].as<std::string>(),
            .packagedDatabase = engine::programFolder() / "assets" / "quillan.db",
            .signKey = standin::kSignKey,
            .weChatAppId = standin::kWeChatAppId,
            .weChatAppSecret = standin::kWeChatAppSecret};
}

void serveUntilStopped(const standin::Options& options) {
    // Blocked before the server's threads start, so that only `sigwait` receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const standin::StandIn server(options);
    std::cout << "Listening. Play with: cizora --server " << server.origin() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    auto flags = commandLine();
    const auto given = flags.parse(argc, argv);
    if (given.count("help") > 0) {
        std::cout << flags.help();
    } else {
        umask(S_IRWXG | S_IRWXO);
        serveUntilStopped(optionsFrom(given));
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "cizora-standin: " << error.what() << '\n';
    return EXIT_FAILURE;
}
