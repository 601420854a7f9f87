#pragma once

#include <ctime>
#include <stdexcept>

#include "standin/Form.h"
#include "standin/Reply.h"

namespace standin {

/// Undoes the operation that throws it. Its text is shown to the player.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How coins were earned through a friend. The ledger holds these numbers.
enum class Income { None = 0, Activation = 1, Contribution = 2 };

/// One request with a good signature, and what its operation may use.
struct Call {
    const Form& form;
    Store& ledger;
    Store& config;
    const std::string& origin;
    std::int64_t player;
    std::time_t now;

    /// Local time, as "2026-03-14 12:00": the game's columns have no room for seconds.
    std::string minute() const;
    /// The local date, which sorts before every minute of it.
    std::string today() const;

    /// Books coins that the game does not report, for the caller or for whoever earns them through the caller.
    void book(std::int64_t receiver, std::int64_t coins, const std::string& name, Income income = Income::None) const;
};

}  // namespace standin
