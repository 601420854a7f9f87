#pragma once

#include "engine/http/curl/CurlHttp.h"
#include "tests/rig/LocalServer.h"
#include "tests/rig/Rig.h"

namespace rig {

/// While it lives, a rig's requests go to a local server over real HTTP, and the server keeps the rig's time.
///
///     LocalServer server;
///     Connection connection{*this, server};
///
/// A frame waits for the replies to all that was sent before it, since wound time would outrun any network.
/// `Rig::awaitReplies` follows a chain of requests to its end. There is one rig at a time, so several players take
/// turns: each with a device of their own, on a server that outlives their rigs.
class Connection final : private engine::Http {
public:
    Connection(Rig& rig, LocalServer& server, const std::string& device = "test-uuid");
    ~Connection() override;

private:
    void send(engine::HttpRequest request, Completion completion) override;
    void deliver() override;

    Rig& rig_;
    LocalServer& server_;
    engine::CurlHttp client_;
    std::size_t sent_ = 0;
    std::vector<std::function<void()>> arrived_;
};

}  // namespace rig
