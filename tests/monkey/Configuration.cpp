/*
 * Copies the packaged content database and, unless it is wanted as it is, rewrites parts of the
 * copy with values drawn from the dice. Switches and numbers for ads come first, then small
 * numbers in a few rules, and for the hostile kind senseless values in many columns. Spoiling has
 * to come last, since it touches columns that the earlier steps fill as well. One transaction
 * holds all the changes.
 */
#include "tests/monkey/Configuration.h"

#include <fmt/core.h>

#include "engine/storage/Files.h"
#include "standin/Store.h"
#include "tests/monkey/Nonsense.h"

namespace monkey {
namespace {

using standin::Store;

// clang-format off
constexpr std::array kFlags{
    "bud_banner", "gdt_banner", "bud_small_banner", "gdt_small_banner", "bud_flow", "gdt_flow", "bud_interstitial",
    "gdt_interstitial", "bud_rewardvideo", "gdt_rewardvideo", "cailevel_flow", "jllevel_flow", "sign_flow", "rainadd",
    "coindouble"};
constexpr std::array kNumbers{
    "rewardvideo_mod", "bud_mod_rewardvideo", "gdt_mod_rewardvideo", "bud_mod_interstitial", "gdt_mod_interstitial",
    "rain_recovery_timer", "goldcoin_recovery_timer", "newuser_goldcoin", "max_videocount", "main_rewardvideo_count",
    "redpaperrain_video_count"};

constexpr auto kSpoiledColumns = std::to_array<std::pair<const char*, const char*>>({
    {"app_config", "startnum"}, {"app_config", "addnum"}, {"app_config", "removenum"},
    {"grade_config", "grade"}, {"grade_config", "grade_name"}, {"grade_config", "grade_descr"},
    {"grade_config", "beginnum"}, {"grade_config", "endnum"}, {"grade_config", "gold_coin"},
    {"cash_config", "price"}, {"cash_config", "price_name"}, {"cash_config", "goldcoin"}, {"cash_config", "is_new"},
    {"cash_config", "status"}, {"friend_config", "active_goldcoin"}, {"friend_config", "contribution_percent"},
    {"friend_config", "share_desc"}, {"friend_config", "income_desc"}, {"friend_config", "status"}});
// clang-format on

void setParameters(Store& content, const std::string& rule, const std::string& parameters) {
    // Replaces the rule's whole text, so parameters that the new one leaves out are gone. If no
    // row has that name, nothing changes.
    content.run("update app_config set config_params = ? where name = ?", {parameters, rule});
}

void setSwitches(Store& content, Configuration kind, Dice& dice) {
    std::string switches;
    // A flag is off in one of four draws on average. Each pair ends with its own separator, as in
    // "open_bud_banner=1&", and so does the whole text.
    for (const char* flag : kFlags) switches += fmt::format("open_{}={}&", flag, dice.oneIn(4) ? 0 : 1);
    for (const char* name : kNumbers) {
        // About half of the names are left out altogether, so that the game also has to do without
        // a value.
        if (dice.oneIn(2)) continue;
        const int number = kind == Configuration::Hostile ? awkwardNumber(dice) : dice.among({1, 2, 30});
        switches += fmt::format("{}={}&", name, number);
    }
    setParameters(content, "params_config", switches);
}

void crowdRules(Store& content, Dice& dice) {
    for (const char* rule : {"redPaper", "coinClick", "successCoin", "comment", "enjoy", "interstitial"}) {
        content.run("update app_config set startnum = ?, addnum = ?, removenum = 0 where name = ?",
                    {dice.among({1, 2}), dice.among({1, 2, 3, 5}), rule});
    }
}

void spoil(Store& content, Dice& dice) {
    for (const auto& [table, column] : kSpoiledColumns) {
        if (!dice.oneIn(3)) continue;
        const std::string_view name = column;
        // The name of a column tells its type: price_name, share_desc and grade_descr take texts,
        // while grade and is_new take numbers.
        const bool isText = name.ends_with("name") || name.find("desc") != std::string_view::npos;
        // A divisor of 1 hits all rows, 2 those with even ids and 3 every third id, so spoiled
        // rows can stand beside ordinary ones. The value is drawn once for all rows hit. Table and
        // column are put into the text because SQL cannot bind names.
        content.run(fmt::format("update {} set {} = ? where id % ? = 0", table, column),
                    {isText ? standin::Value(awkwardText(dice)) : awkwardNumber(dice), dice.among({1, 2, 3})});
    }
    // The braces fix the order of these draws. As arguments of one function call they could be
    // drawn in any order, and a seed might give different configurations.
    const std::array numbers{awkwardNumber(dice), awkwardNumber(dice), awkwardNumber(dice)};
    setParameters(content, "redPaper",
                  fmt::format("startnum={}&addnum={}&gold={}", numbers[0], numbers[1], numbers[2]));
}

}  // namespace

void writeConfiguration(Configuration kind, const std::filesystem::path& file, Dice& dice) {
    // This throws if the file exists already, so each configuration needs a path of its own.
    std::filesystem::copy_file(engine::programFolder() / "assets" / "quillan.db", file);
    if (kind == Configuration::Packaged) return;
    Store content(file, engine::Database::Access::ReadWrite);
    content.transact([&] {
        setSwitches(content, kind, dice);
        crowdRules(content, dice);
        if (kind == Configuration::Hostile) spoil(content, dice);
    });
}

}  // namespace monkey
