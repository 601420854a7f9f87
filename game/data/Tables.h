/*
 * Each specialisation ties a record type to one table name and to a compile-time list of its
 * columns, which generic code can walk instead of having a reader written per record. FIELD turns
 * a member into a column name and a member pointer, and Field's two constructors sort the members
 * into int and text; a member of another type does not compile. LayoutOf supplies the Record alias
 * that FIELD relies on, so a new layout must derive from it or define Record itself. The names
 * serve as JSON keys too, so renaming a member in a record changes both the column and the key.
 */
#pragma once

#include "game/data/ConfigRecords.h"
#include "game/data/ContentRecords.h"
#include "game/data/Field.h"

// Which table holds each record, and in which columns.
namespace cizora {

// clang-format off
template <>
struct Layout<ChengyuLevelItemInfo> : LayoutOf<ChengyuLevelItemInfo> {
    static constexpr auto table = "chengyu_level_item";
    // The array's length and element type are deduced from the list, so a column is added by
    // adding its FIELD. The unusual spellings, such as frist_chengyu and soruceword, are the names
    // used for the columns, and must match the table.
    static constexpr std::array fields{
        FIELD(id), FIELD(level_num), FIELD(frist_chengyu), FIELD(seq_num), FIELD(name), FIELD(name_split),
        FIELD(isvertical), FIELD(fromrow), FIELD(fromcol), FIELD(connect_index), FIELD(connect_word),
        FIELD(sourcword_index), FIELD(soruceword), FIELD(toword_index), FIELD(invisible_index), FIELD(invisible_word),
        FIELD(chenyu_pinyin), FIELD(chenyu_descr), FIELD(status),
    };
};

template <>
struct Layout<ChengyucaiLevelInfo> : LayoutOf<ChengyucaiLevelInfo> {
    static constexpr auto table = "chengyucai_level";
    static constexpr std::array fields{
        FIELD(id), FIELD(imagename), FIELD(resulttext), FIELD(resulttext_split), FIELD(chenyu_pinyin),
        FIELD(chenyu_descr), FIELD(status),
    };
};

template <>
struct Layout<ChengyuBaseInfo> : LayoutOf<ChengyuBaseInfo> {
    static constexpr auto table = "chengyu_base";
    static constexpr std::array fields{
        FIELD(id), FIELD(name), FIELD(pinyin), FIELD(abbreviation), FIELD(derivation), FIELD(explanation),
        FIELD(example),
    };
};

template <>
struct Layout<AppConfigInfo> : LayoutOf<AppConfigInfo> {
    static constexpr auto table = "app_config";
    static constexpr std::array fields{
        FIELD(id), FIELD(name), FIELD(cname), FIELD(startnum), FIELD(addnum), FIELD(removenum), FIELD(config_params),
        FIELD(app), FIELD(type), FIELD(version_number), FIELD(remarks), FIELD(sortby), FIELD(status),
    };
};

template <>
struct Layout<GradeInfo> : LayoutOf<GradeInfo> {
    // The table is named by hand and not derived from the type, so GradeInfo maps to grade_config,
    // and renaming the type leaves the table alone.
    static constexpr auto table = "grade_config";
    static constexpr std::array fields{
        FIELD(id), FIELD(grade), FIELD(grade_name), FIELD(grade_descr), FIELD(beginnum), FIELD(endnum), FIELD(sortby),
        FIELD(status), FIELD(gold_coin), FIELD(watch_video), FIELD(config_params),
    };
};

template <>
struct Layout<CashInfo> : LayoutOf<CashInfo> {
    static constexpr auto table = "cash_config";
    static constexpr std::array fields{
        FIELD(id), FIELD(price), FIELD(price_name), FIELD(price_descr), FIELD(goldcoin), FIELD(is_new), FIELD(sortby),
        FIELD(status),
    };
};

template <>
struct Layout<HonorConfigInfo> : LayoutOf<HonorConfigInfo> {
    static constexpr auto table = "honor_config";
    static constexpr std::array fields{
        FIELD(id), FIELD(honor_no), FIELD(honor_name), FIELD(honor_descr), FIELD(honor_image), FIELD(level_type),
        FIELD(level_num), FIELD(sortby), FIELD(status), FIELD(gold_coin), FIELD(config_params),
    };
};

template <>
struct Layout<TasksConfigInfo> : LayoutOf<TasksConfigInfo> {
    static constexpr auto table = "tasks_config";
    static constexpr std::array fields{
        FIELD(id), FIELD(tasks_no), FIELD(tasks_name), FIELD(tasks_descr), FIELD(level_type), FIELD(level_num),
        FIELD(sortby), FIELD(status), FIELD(gold_coin), FIELD(config_params),
    };
};

template <>
struct Layout<FriendConfigInfo> : LayoutOf<FriendConfigInfo> {
    static constexpr auto table = "friend_config";
    static constexpr std::array fields{
        FIELD(id), FIELD(active_goldcoin), FIELD(contribution_percent), FIELD(share_desc), FIELD(income_desc),
        FIELD(active_desc), FIELD(config_params), FIELD(scancode_desc), FIELD(status),
    };
};
// clang-format on

}  // namespace cizora
