#pragma once

#include <optional>

// Numbered editions of the configuration, which show whether a sync was stored whole.
namespace mishaps {

/// The server's reply with that edition arrives.
void syncEdition(int edition);
/// None if the installed tables are incomplete, or hold parts of several.
std::optional<int> installedEdition();

}  // namespace mishaps
