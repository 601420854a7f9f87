#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/http/Http.h"

// The game server's operations, and the one way in which their requests are written and signed.
namespace cizora {

/// An operation's own parameters, unencoded. Those about the player, the device and the time are filled in.
using Arguments = std::map<std::string, std::string>;

/// True for the name of a query that takes no arguments.
bool isPlainQuery(std::string_view operation);

engine::HttpRequest signedRequest(std::string_view operation, Arguments arguments = {});

/// Percent-escapes only what could add or cut a parameter, so that an ordinary value keeps its bytes.
std::string escapeValue(std::string_view value);

}  // namespace cizora
