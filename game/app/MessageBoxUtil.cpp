/*
 * Shows one-button alerts whose delegate is the singleton itself, with callbacks that do nothing.
 */
#include "game/app/MessageBoxUtil.h"

namespace cizora {
namespace {

// One above Modal's shield, so the alert can still be answered.
constexpr int kMessageZ = 9;

}  // namespace

void MessageBoxUtil::createMessageBox(Node& parent, const std::string& title, const std::string& content) {
    PopWinLayerDelegate& self = *this;
    parent.add(PopWinLayer::create(PopWinInfo{"messageBox", title, content}, self), kMessageZ);
}

void showMessage(Node& parent, const std::string& content) {
    MessageBoxUtil::getInstance()->createMessageBox(parent, "", content);
}

}  // namespace cizora
