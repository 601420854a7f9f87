#pragma once

#include <mutex>

#include "standin/Form.h"
#include "standin/Reply.h"
#include "standin/StandIn.h"

namespace standin {

/// The game's server, without the HTTP around it.
class GameApi {
public:
    GameApi(const Options& options, std::string origin);

    /// Checks the signature and runs the operation in one transaction. Safe from any thread.
    Reply answer(const std::string& operation, const Form& form);

private:
    Reply carryOut(const std::string& operation, const Form& form);
    std::int64_t playerOn(const std::string& device);

    const Options options_;
    const std::string origin_;
    std::mutex mutex_;
    Store config_;
    Store ledger_;
};

}  // namespace standin
