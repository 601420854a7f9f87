#include <cstdint>

#include "game/data/DBUtil.h"
#include "game/net/HttpRequestUtil.h"
#include "tests/game/net/ListeningScreen.h"
#include "tests/rig/Rig.h"

namespace cizora {
namespace {

/// A running game with a screen that listens to everything.
class FuzzedGame : rig::Rig {
public:
    FuzzedGame() {
        DBUtil::getInstance()->initDB();
        startAfresh();
    }

    /// The first line is the request's tag, and the rest the reply's body.
    void receive(const std::string& input) {
        const auto lineEnd = input.find('\n');
        if (lineEnd == std::string::npos) return;

        auto& client = *HttpRequestUtil::getInstance();
        ListeningScreen screen;
        const Listening listening = listen(client, screen);
        const Listening binding = listen(client.weiXinBinding(), screen);
        client.jsonDataParse(input.substr(0, lineEnd), input.substr(lineEnd + 1));
        // A new run now and then, so that toasts and recordings don't pile up.
        if (++inputs_ % kInputsPerRun == 0) startAfresh();
    }

private:
    static constexpr int kInputsPerRun = 1000;

    void startAfresh() {
        restart();
        http.requests.clear();
        analytics = {};
        java.calls.clear();
        logLines.clear();
        showScene(std::make_shared<engine::Scene>());
    }

    int inputs_ = 0;
};

}  // namespace
}  // namespace cizora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count) {
    // Starting a game for each input would take far longer than parsing it.
    static cizora::FuzzedGame game;
    game.receive({bytes, bytes + count});
    return 0;
}
