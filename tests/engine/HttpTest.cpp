#include <atomic>
#include <optional>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/core/Log.h"
#include "engine/http/DetouredHttp.h"
#include "engine/http/curl/CurlHttp.h"
#include "tests/rig/TemporaryFolder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using httplib::Request;
using httplib::Response;

constexpr auto kLoopback = "127.0.0.1";
constexpr std::size_t kBodyCap = 1000;

/// Keeps a server listening while it lives.
class Serving {
public:
    explicit Serving(httplib::Server& server)
        : port(server.bind_to_any_port(kLoopback)), server_(server), thread_([&] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Serving() { server_.stop(); }

    const int port;

private:
    httplib::Server& server_;
    std::jthread thread_;
};

class HttpClient : public Test {
protected:
    HttpClient() {
        setLogSink([this](std::string_view line) { logged += line; });
        server.Get("/echo", [](const Request& in, Response& out) { out.body = in.target; });
        server.Post("/echo", [](const Request& in, Response& out) {
            out.body = in.get_header_value("Content-Type") + " " + in.body;
        });
        server.Get("/broken", [](const Request&, Response& out) {
            out.status = 500;
            out.body = "sorry";
        });
        server.Get("/huge", [](const Request&, Response& out) { out.body.assign(kBodyCap + 1, 'x'); });
        server.Get("/go", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
        server.Get("/loop", [](const Request&, Response& out) { out.set_redirect("/loop"); });
        server.Get("/hang", [this](const Request&, Response&) {
            hanging = true;
            released.wait(false);
        });
        origin = fmt::format("http://{}:{}", kLoopback, serving.emplace(server).port);
    }
    ~HttpClient() override {
        client.reset();
        release();
        setLogSink({});
    }

    void release() {
        released = true;
        released.notify_all();
    }
    Http::Completion record() {
        return [this](const HttpResponse& response) { responses.push_back(response); };
    }
    void await(std::size_t count) {
        for (; responses.size() < count; std::this_thread::sleep_for(1ms)) client->deliver();
    }
    /// Nothing for a failed transfer.
    std::optional<std::string> fetch(const HttpRequest& request) {
        responses.clear();
        client->send(request, record());
        await(1);
        return responses[0].succeeded ? std::optional(responses[0].body) : std::nullopt;
    }
    std::optional<std::string> get(const std::string& url) { return fetch({.url = url}); }

    std::string logged;
    std::atomic<bool> hanging = false;
    std::atomic<bool> released = false;
    httplib::Server server;
    std::optional<Serving> serving;
    std::string origin;
    std::vector<HttpResponse> responses;
    std::optional<CurlHttp> client{HttpLimits{.bodyBytes = kBodyCap}};
};

TEST_F(HttpClient, CarriesQueriesAndFormsByteForByte) {
    EXPECT_EQ(get(origin + "/echo?b=%26&a=荷,1"), "/echo?b=%26&a=荷,1");
    EXPECT_EQ(fetch({HttpMethod::Post, origin + "/echo", "a=小荷&b="}), "application/x-www-form-urlencoded a=小荷&b=");
    EXPECT_EQ(fetch({HttpMethod::Post, origin + "/echo", ""}), "application/x-www-form-urlencoded ");
}

TEST_F(HttpClient, AFinishedTransferSucceedsWhateverItsStatus) {
    EXPECT_EQ(get(origin + "/broken"), "sorry");
    EXPECT_EQ(get(origin + "/go?to=/echo"), "/echo");
}

TEST_F(HttpClient, RefusesWhatIsNotPlainWebTrafficAndNeverLogsTheQuery) {
    const std::string hostAndPort = origin.substr(origin.rfind('/') + 1);
    for (const std::string& url :
         {origin + "/huge", origin + "/loop", hostAndPort + "/echo", std::string("file:///etc/hosts"),
          std::string("http://127.0.0.1:0/down"), std::string()}) {
        EXPECT_EQ(get(url + "?secret=hush"), std::nullopt) << url;
    }
    EXPECT_THAT(logged, AllOf(HasSubstr("/down"), Not(HasSubstr("hush"))));

    logged.clear();
    EXPECT_EQ(get(origin + "/go?to=ftp://127.0.0.1/a"), std::nullopt);
    EXPECT_THAT(logged, HasSubstr("Unsupported protocol"));
}

TEST_F(HttpClient, RefusesACertificateThatNobodyVouchesFor) {
    const rig::TemporaryFolder folder;
    const std::string pem = folder.path() / "own.pem";
    const std::string make =
        fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN={} -keyout '{}' -out '{}' 2>/dev/null",
                    kLoopback, pem, pem);
    ASSERT_EQ(std::system(make.c_str()), 0);
    httplib::SSLServer secure(pem.c_str(), pem.c_str());
    const Serving servingSecure(secure);

    EXPECT_EQ(get(fmt::format("https://{}:{}/", kLoopback, servingSecure.port)), std::nullopt);
    EXPECT_THAT(logged, HasSubstr("certificate"));
}

TEST_F(HttpClient, QueuedRequestsKeepTheirOrderWhileAnImmediateOnePasses) {
    client->send({.url = origin + "/hang", .tag = "first"}, record());
    client->send({.url = "no address", .tag = "second"}, record());
    client->send({.url = origin + "/echo", .tag = "third"}, record());
    client->send({.url = origin + "/echo", .tag = "immediate", .lane = HttpLane::Immediate}, record());
    await(1);
    release();
    await(4);

    const auto tagged = [](const char* tag) { return Field(&HttpResponse::tag, tag); };
    EXPECT_THAT(responses, ElementsAre(tagged("immediate"), tagged("first"), tagged("second"), tagged("third")));
}

TEST_F(HttpClient, AHungServerTimesOut) {
    client.emplace(HttpLimits{.totalTime = 50ms});
    EXPECT_EQ(get(origin + "/hang"), std::nullopt);
}

TEST_F(HttpClient, QuittingAbandonsATransferThatWouldNeverEnd) {
    client.emplace(HttpLimits{.totalTime = 24h});
    client->send({.url = origin + "/hang"}, record());
    while (!hanging) std::this_thread::yield();
    client.reset();
    EXPECT_THAT(responses, IsEmpty());
}

TEST_F(HttpClient, LoopbackGoesThroughNoProxy) {
    ::unsetenv("no_proxy");
    ::unsetenv("NO_PROXY");
    ::setenv("http_proxy", "http://127.0.0.1:1", 1);
    EXPECT_EQ(get(origin + "/echo"), "/echo");
    ::unsetenv("http_proxy");
}

TEST_F(HttpClient, ADetourTakesItsOwnOriginAndNoLookAlike) {
    const Detours detours{{"https://api.example", origin}};
    DetouredHttp(*client, detours).send({.url = "https://api.example/echo?a=1"}, record());
    await(1);
    EXPECT_EQ(responses[0].body, "/echo?a=1");

    for (const char* other : {"https://api.example.org/", "https://api.example:8/", "https://api.example@evil/"}) {
        EXPECT_EQ(follow(detours, other), other);
    }
}

}  // namespace
}  // namespace engine
