#pragma once

#include <array>

namespace cizora {

// The numbers of both are the server's.
enum class LuckType { Paid = 0, Free = 1, Video = 2, Fu = 3 };
enum class AwardType { Coins = 0, Rain = 1 };

/// Something won and not yet collected. It knows its own draw, since several may be waiting at once.
struct LuckdrawPrize {
    LuckType luckType;
    AwardType awardType;
    int amount;
};

struct PrizeCell {
    const char* picture;
    const char* words;
    AwardType awardType = AwardType::Coins;
    int least = 0;
    int most = 0;

    bool isBlank() const { return most == 0; }
    int drawAmount() const;
};

/// Clockwise from the top-left corner.
inline constexpr std::array<PrizeCell, 8> kPrizeCells{{
    {"luckdraw/luckdraw_prize_goldcoin_1.png", "28-58金币", AwardType::Coins, 28, 58},
    {"luckdraw/luckdraw_prize_goldcoin_3.png", "888金币", AwardType::Coins, 888, 888},
    {"luckdraw/luckdraw_prize_rain_1.png", "1-3雨露", AwardType::Rain, 1, 3},
    {"luckdraw/luckdraw_prize_goldcoin_2.png", "59-128金币", AwardType::Coins, 59, 128},
    {"luckdraw/luckdraw_prize_comeon.png", "再接再厉"},
    {"luckdraw/luckdraw_prize_rain_3.png", "7-10雨露", AwardType::Rain, 7, 10},
    {"luckdraw/luckdraw_prize_goldcoin_3.png", "129-158金币", AwardType::Coins, 129, 158},
    {"luckdraw/luckdraw_prize_rain_2.png", "4-6雨露", AwardType::Rain, 4, 6},
}};

/// Every draw earns one fu point, and this many buy the fu award.
inline constexpr int kFuForAward = 50;
inline constexpr LuckdrawPrize kFuAward{LuckType::Fu, AwardType::Coins, 1000};

/// The cell on which a draw stops.
std::size_t drawCell();

int freeDrawsLeft();
void useFreeDraw();
/// Every third of the day's free draws asks for a video.
bool nextFreeDrawNeedsVideo();

}  // namespace cizora
