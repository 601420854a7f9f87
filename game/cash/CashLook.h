#pragma once

#include "game/app/Look.h"
#include "game/ui/NoticeTicker.h"

// What several of the cash and referral screens show alike.
namespace cizora {

inline constexpr double kLineSpacing = 10;

inline constexpr Pair kWithdrawButton{"cash_wallet_cash_btn.png", "cash_wallet_cash_on_btn.png"};

/// Left-aligned running text, wrapped at that width.
constexpr TextOptions paragraph(double width, double lineSpacing = kLineSpacing) {
    return {engine::Align::Left, lineSpacing, width};
}

/// A picture that is stretched over the whole screen.
std::shared_ptr<Sprite> pageBackground(std::string_view name);

/// The line that tells of other players' withdrawals.
std::shared_ptr<NoticeTicker> withdrawalTicker(Colour colour, double room);

std::shared_ptr<Sprite> invitationCodeFrame();

/// Adds the player's own invitation code, with its copy button, over a frame that is in its place.
void addInvitationCode(Node& parent, const Node& frame);

/// Adds what happened, and when, to the left part of a history's row.
void addHistoryEntry(Node& row, const std::string& what, const std::string& when);

}  // namespace cizora
