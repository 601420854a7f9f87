#pragma once

#include <fmt/format.h>

#include "game/app/GameCommentUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/home/GameMain.h"
#include "tests/rig/GameRig.h"

// What the tests and the tour of the daily activities share.
namespace rig {

/// Moves the clock on to a second in which the game's roll from 1 to 99 is `roll`.
inline void arrangeRoll(Rig& rig, std::uint64_t roll) {
    while (cizora::GameCommentUtil::getRandNum(1, 100) != roll) rig.clock.shiftWallTime(std::chrono::seconds(1));
}

/// The home scene on a later start than the first, when it offers the day's sign-in.
inline void returnHome(Rig& rig) {
    cizora::UserDefaultUtil::init();
    rig.showScene(cizora::GameMain::createScene());
}

/// A JSON array of `count` objects; `fields` writes the inside of each, counted from 1.
inline std::string jsonRows(int count, const std::function<std::string(int)>& fields) {
    std::vector<std::string> rows;
    for (int row = 1; row <= count; ++row) rows.push_back("{" + fields(row) + "}");
    return fmt::format("[{}]", fmt::join(rows, ","));
}

/// Wins of coins and of rain by turns.
inline std::string drawRecordsReply(int count) {
    const auto win = [](int row) {
        return fmt::format(
            R"("luck_type_name":"{}","award_type":{},"award_value":{},"created_at":"2026-03-14 09:{:02}:30")",
            row % 3 == 0 ? "金币抽奖" : "免费抽奖", 1 - row % 2, row % 2 == 1 ? 127 + row : row, row % 60);
    };
    return R"({"luckdrawlist":)" + jsonRows(count, win) + "}";
}

/// The asking player is fifth. Every third player has no picture, and the names repeat.
inline std::string rankingReply(int count, const std::vector<std::string>& names) {
    const auto player = [&](int place) {
        return fmt::format(
            R"("id":{},"wx_nickname":"{}","wx_avatarurl":"{}","jl_levelid":{},"cai_levelid":{},"gold_coin_total":{})",
            place, names[static_cast<std::size_t>(place - 1) % names.size()],
            place % 3 == 0 ? "" : "http://heads.test/a", 900 / place, 300 / place, 120000 / place);
    };
    return R"({"usertop":5,"jllevelid":180,"cailevelid":0,"goldcointotal":24000,"rankinglist":)" +
           jsonRows(count, player) + "}";
}

}  // namespace rig
