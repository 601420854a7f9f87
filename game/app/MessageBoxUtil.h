#pragma once

#include "game/app/PopWinLayer.h"
#include "game/app/Singleton.h"

namespace cizora {

class MessageBoxUtil final : public Singleton<MessageBoxUtil>, private PopWinLayerDelegate {
public:
    /// Shows a one-button alert over `parent`. The title is not shown.
    void createMessageBox(Node& parent, const std::string& title, const std::string& content);
};

/// The message box as every screen uses it: without a title.
void showMessage(Node& parent, const std::string& content);

}  // namespace cizora
