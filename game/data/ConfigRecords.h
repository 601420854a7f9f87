#pragma once

#include <string>
#include <vector>

// Rows of the tables that the server rewrites. Fields bear their columns' names, status 1 means in force, and id 0
// means that there was no such row.
namespace cizora {

/// A rule that selects levels, or the row of remote switches.
struct AppConfigInfo {
    // Values of `type`.
    static constexpr int kJieLongRule = 1;
    static constexpr int kCaiRule = 2;
    static constexpr int kSwitches = 3;

    int id = 0;
    std::string name;
    std::string cname;
    int startnum = 0;           ///< The first level selected.
    int addnum = 0;             ///< The step to the next.
    int removenum = 0;          ///< Its multiples are left out.
    std::string config_params;  ///< As in "a=1&b=2".
    int app = 0;
    int type = 0;
    std::string version_number;
    std::string remarks;
    int sortby = 0;
    int status = 0;
};
using AppConfigList = std::vector<AppConfigInfo>;

/// A grade, held from crossword level `beginnum` to `endnum` inclusive.
struct GradeInfo {
    int id = 0;
    int grade = 0;
    std::string grade_name;
    std::string grade_descr;
    int beginnum = 0;
    int endnum = 0;
    int sortby = 0;
    int status = 0;
    int gold_coin = 0;
    int watch_video = 0;
    std::string config_params;
};
using GradeList = std::vector<GradeInfo>;

/// A withdrawal tier.
struct CashInfo {
    int id = 0;
    int price = 0;  ///< In fen.
    std::string price_name;
    std::string price_descr;
    int goldcoin = 0;  ///< What it costs.
    int is_new = 0;    ///< 1 when a player may use it only once.
    int sortby = 0;
    int status = 0;
};
using CashList = std::vector<CashInfo>;

struct HonorConfigInfo {
    int id = 0;
    std::string honor_no;
    std::string honor_name;
    std::string honor_descr;
    std::string honor_image;
    int level_type = 0;
    int level_num = 0;
    int sortby = 0;
    int status = 0;
    int gold_coin = 0;
    std::string config_params;
};
using HonorConfigList = std::vector<HonorConfigInfo>;

struct TasksConfigInfo {
    int id = 0;
    std::string tasks_no;
    std::string tasks_name;
    std::string tasks_descr;
    int level_type = 0;
    int level_num = 0;
    int sortby = 0;
    int status = 0;
    int gold_coin = 0;
    std::string config_params;
};
using TasksConfigList = std::vector<TasksConfigInfo>;

/// The terms of the referral income. An empty text leaves the screen its own.
struct FriendConfigInfo {
    int id = 0;
    int active_goldcoin = 0;
    int contribution_percent = 0;
    std::string share_desc;
    std::string income_desc;
    std::string active_desc;
    std::string config_params;
    std::string scancode_desc;
    int status = 0;
};

}  // namespace cizora
