#pragma once

#include "standin/api/GameApi.h"
#include "standin/wechat/WeChat.h"
#include "tests/monkey/Configuration.h"
#include "tests/rig/Rig.h"

namespace monkey {

/// The stand-in behind a bad network. It answers a rig's requests without sockets or threads, on the rig's clock.
class MoodyServer final : private engine::Http {
public:
    enum class Mood { Honest, Slow, Down, Nonsense };

    /// Its ledger lies in the rig's folder, and holds a crowd of other players.
    MoodyServer(rig::Rig& rig, Dice& dice, Configuration configuration);
    ~MoodyServer() override { rig_.http.forwardTo = nullptr; }

    void setMood(Mood mood) { mood_ = mood; }
    /// What the end of the game's process does to the replies on their way.
    void dropReplies() { replies_.clear(); }

private:
    void send(engine::HttpRequest request, Completion completion) override;
    void deliver() override;

    standin::Options makeOptions(Configuration configuration);
    std::string honestAnswer(const engine::HttpRequest& request);
    engine::Seconds delay();

    rig::Rig& rig_;
    Dice& dice_;
    rig::TemporaryFolder scratch_;
    const standin::Options options_;
    standin::GameApi api_;
    standin::WeChat weChat_;
    const std::string avatar_;
    Mood mood_ = Mood::Honest;
    std::multimap<engine::Seconds, std::function<void()>> replies_;  ///< By when they arrive.
};

}  // namespace monkey
