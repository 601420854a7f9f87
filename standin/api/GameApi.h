#pragma once

#include <deque>
#include <mutex>

#include "standin/Form.h"
#include "standin/Reply.h"
#include "standin/StandIn.h"

namespace standin {

struct Call;

/// The game's server, without the HTTP around it.
class GameApi {
public:
    GameApi(const Options& options, std::string origin);
    ~GameApi();

    /// Checks the signature and runs the operation in one transaction. Safe from any thread.
    Reply answer(const std::string& operation, const Form& form);

private:
    struct Request {
        Reply (*run)(const Call&);
        Form form;
        std::time_t time;
    };

    Reply carryOut(const std::string& operation, const Form& form);
    Reply transact(const Request& request);
    /// Throws while the ledger still can't be written.
    void catchUp();
    std::int64_t playerOn(const std::string& device);

    const Options options_;
    const std::string origin_;
    std::mutex mutex_;
    Store config_;
    Store ledger_;
    /// Reports that found no room in the ledger. The game has acted on them and never repeats them, so nothing is
    /// answered until they are stored: an older account would overwrite the player's.
    std::deque<Request> unstored_;
};

}  // namespace standin
