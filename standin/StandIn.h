#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace standin {

struct Options {
    int port = 0;                            ///< 0 takes any free port.
    std::filesystem::path dataFolder;        ///< Holds the ledger; made if it is missing.
    std::filesystem::path packagedDatabase;  ///< The game's content database, whose configuration is served.
    std::string signKey;
    std::string weChatAppId;
    std::string weChatAppSecret;
    /// Unix seconds; asked on the server's threads.
    std::function<std::time_t()> now = [] { return std::time(nullptr); };
};

/// Answers on the loopback interface in place of the game's server, its policy pages and WeChat, while it lives.
class StandIn {
public:
    /// Is listening when it returns. Throws `std::runtime_error` if the port or a database can't be had.
    explicit StandIn(const Options& options);
    ~StandIn();

    /// Such as "http://127.0.0.1:40123".
    std::string origin() const;

private:
    class Server;
    std::unique_ptr<Server> server_;
};

}  // namespace standin
