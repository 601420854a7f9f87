#include "standin/StandIn.h"

#include <thread>

#include <httplib.h>

#include "standin/PolicyPages.h"
#include "standin/api/GameApi.h"
#include "standin/wechat/Avatar.h"
#include "standin/wechat/WeChat.h"

namespace standin {
namespace {

using httplib::Request;
using httplib::Response;

const std::string kLoopback = "127.0.0.1";
constexpr auto kApiPath = R"(/quillanapi/(\w{1,40})/)";
constexpr auto kHtml = "text/html; charset=utf-8";

constexpr std::size_t kWorkers = 3;
constexpr std::size_t kLargestForm = 1 << 20;
// A silent connection, such as a browser opens ahead of need, holds a worker and the exit for this long.
constexpr std::time_t kPatienceSeconds = 1;

Form queryOf(const Request& request) {
    const auto mark = request.target.find('?');
    return Form(mark == std::string::npos ? "" : request.target.substr(mark + 1));
}

// Read here because the library's own reader refuses forms over 8 KB, which a long feedback text is.
Form formFrom(const httplib::ContentReader& read) {
    std::string body;
    const bool whole = read([&](const char* bytes, std::size_t count) {
        body.append(bytes, count);
        return body.size() <= kLargestForm;
    });
    return Form(whole ? body : "");
}

void send(const Reply& reply, Response& response) {
    response.set_content(reply.json(), "application/json");
}

/// An HTTP server that holds a loopback port from its construction on.
class BoundServer : public httplib::Server {
public:
    explicit BoundServer(int port) {
        // The library's default would let a second server share the port, and split the players between the two.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        set_tcp_nodelay(true);
        port_ = port == 0 ? bind_to_any_port(kLoopback) : bind_to_port(kLoopback, port) ? port : -1;
        if (port_ < 0) throw std::runtime_error("cannot listen on " + kLoopback + ":" + std::to_string(port));
        // A list asks for all its avatars at once, and the library's backlog is five.
        ::listen(svr_sock_, SOMAXCONN);
    }

    // The library closes the socket only of a server that has run.
    ~BoundServer() override {
        if (svr_sock_ != INVALID_SOCKET) ::close(svr_sock_);
    }

    std::string origin() const { return "http://" + kLoopback + ":" + std::to_string(port_); }

private:
    int port_;
};

}  // namespace

class StandIn::Server {
public:
    explicit Server(const Options& options)
        : http_(options.port),
          api_(options, origin()),
          weChat_(options.weChatAppId, options.weChatAppSecret, origin()) {
        routeGame();
        routeWeChat();
        start();
    }

    ~Server() { http_.stop(); }

    std::string origin() const { return http_.origin(); }

private:
    void routeGame() {
        http_.Get(kApiPath, [this](const Request& request, Response& response) {
            send(api_.answer(request.matches[1], queryOf(request)), response);
        });
        http_.Post(kApiPath, [this](const Request& request, Response& response, const httplib::ContentReader& read) {
            send(api_.answer(request.matches[1], formFrom(read)), response);
        });
        http_.Get(R"(/cizorweb_secret\.html)",
                  [](const Request&, Response& response) { response.set_content(privacyPolicyPage(), kHtml); });
        http_.Get(R"(/cizorweb_agreement\.html)",
                  [](const Request&, Response& response) { response.set_content(userAgreementPage(), kHtml); });
    }

    void routeWeChat() {
        http_.Get("/sns/oauth2/access_token", [this](const Request& request, Response& response) {
            send(weChat_.accessToken(queryOf(request)), response);
        });
        http_.Get("/sns/userinfo", [this](const Request& request, Response& response) {
            send(weChat_.userInfo(queryOf(request)), response);
        });
        http_.Get(kAvatarPath + std::string("(.{1,64})"), [](const Request& request, Response& response) {
            response.set_content(paintAvatar(request.matches[1]), "image/png");
        });
    }

    void start() {
        // One request a connection, so that no idle client keeps one of the few workers.
        http_.set_keep_alive_max_count(1);
        http_.set_keep_alive_timeout(kPatienceSeconds);
        http_.set_read_timeout(kPatienceSeconds);
        http_.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkers).release(); };
        listener_ = std::jthread([this] { http_.listen_after_bind(); });
        // Until it runs, `stop` would be ignored.
        while (!http_.is_running()) std::this_thread::yield();
    }

    BoundServer http_;
    GameApi api_;
    WeChat weChat_;
    std::jthread listener_;
};

StandIn::StandIn(const Options& options) : server_(std::make_unique<Server>(options)) {}

StandIn::~StandIn() = default;

std::string StandIn::origin() const {
    return server_->origin();
}

}  // namespace standin
