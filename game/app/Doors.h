#pragma once

#include <string>

namespace engine {
class Node;
}

// The ways into screens of higher folders. They are defined in game/launch/, which sees them all.
namespace cizora::doors {

/// Replace the running scene.
void goToWelcome();
void goHome();

/// Pushed over the running scene.
void openAccountHub();
void openIncomeHub();

/// Adds the share poster with that text to `opener` as a popup.
void openSharePoster(engine::Node& opener, const std::string& words);

}  // namespace cizora::doors
