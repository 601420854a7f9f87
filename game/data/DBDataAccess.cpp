/*
 * Translates between database rows and records, guided by the table name and field list in
 * Layout<Record>. Reads build a select, run it through DBUtil and convert each row. Writes go the
 * other way, and only through the batch connection: beginBatchBaseData opens it, replaceConfig
 * empties and refills tables on it, and endBatchBaseData commits. Reads use connections of their
 * own, so they do not see a batch's changes before the commit.
 */
#include "game/data/DBDataAccess.h"

#include <algorithm>
#include <random>

#include <fmt/format.h>

#include "game/app/Saturating.h"
#include "game/app/UserDefaultUtil.h"
#include "game/data/DBUtil.h"
#include "game/data/Tables.h"

namespace cizora {
namespace {

constexpr std::int64_t kCaiCandidates = 21;

DBUtil& db() {
    return *DBUtil::getInstance();
}

template <class Record>
Record toRecord(const DBUtil::RowMap& row) {
    Record record;
    for (const auto& field : Layout<Record>::fields) {
        const auto column = row.find(field.name);
        // NULL columns are left out of the row map, so such a field keeps the record's default.
        if (column == row.end()) continue;
        if (field.integer) record.*field.integer = leadingInt(column->second);
        if (field.text) record.*field.text = column->second;
    }
    return record;
}

/// `condition` is all that follows "where".
template <class Record>
std::vector<Record> selectAll(std::string_view condition, const DBUtil::Values& values = {}) {
    // The condition becomes part of the SQL, so anything variable belongs in `values`. Level 7,
    // for example, is bound to the mark in "level_num = ?".
    const auto sql = fmt::format("select * from {} where {}", Layout<Record>::table, condition);
    std::vector<Record> records;
    for (const auto& row : db().searchData(sql, values)) records.push_back(toRecord<Record>(row));
    return records;
}

template <class Record>
Record selectFirst(const std::string& condition, const DBUtil::Values& values = {}) {
    // The limit is appended at the very end, so a condition may carry its own "order by" to decide
    // which row counts as first.
    const auto records = selectAll<Record>(condition + " limit 1", values);
    return records.empty() ? Record{} : records.front();
}

template <class Record>
int selectMax(const char* column) {
    auto rows = db().searchData(fmt::format("select max({}) as highest from {}", column, Layout<Record>::table));
    // For an empty table max gives one row holding NULL, which the map lacks, and [] then supplies
    // an empty text.
    return rows.empty() ? 0 : leadingInt(rows.front()["highest"]);
}

template <class Record>
void insert(const Record& record) {
    std::vector<std::string_view> columns;
    DBUtil::Values values;
    // Names and values are appended in the same pass, so the n-th mark always belongs to the n-th
    // column.
    for (const auto& field : Layout<Record>::fields) {
        // `app_config` numbers its rows itself.
        if (std::is_same_v<Record, AppConfigInfo> && field.integer == &Record::id) continue;
        columns.emplace_back(field.name);
        values.emplace_back(field.text ? record.*field.text : std::to_string(record.*field.integer));
    }
    const std::vector marks(columns.size(), '?');
    db().batchData(fmt::format("insert into {} ({}) values ({})", Layout<Record>::table, fmt::join(columns, ","),
                               fmt::join(marks, ",")),
                   values);
}

bool isOpenToPlayer(const CashInfo& tier) {
    // firstOpenTier applies the same rule, so change both together. Any other is_new value counts
    // as closed.
    return tier.is_new == 0 || (tier.is_new == 1 && !UserDefaultUtil::isHaveCashNewWithPrice(tier.price));
}

}  // namespace

ChengyuLevelItemList DBDataAccess::getChengyuLevelItemList(int level) const {
    return selectAll<ChengyuLevelItemInfo>("status = 1 and level_num = ? order by seq_num", {level});
}

int DBDataAccess::getJieLongMaxLevelNum() const {
    return selectMax<ChengyuLevelItemInfo>("level_num");
}

ChengyucaiLevelInfo DBDataAccess::getChengyucaiLevelInfo(int id) const {
    return selectFirst<ChengyucaiLevelInfo>("id = ?", {id});
}

int DBDataAccess::getCaiMaxLevelNum() const {
    return selectMax<ChengyucaiLevelInfo>("id");
}

std::vector<std::string> DBDataAccess::getCaiWordList(const std::vector<std::string>& given) const {
    auto words = given;
    // Four given characters leave 17 to draw. With 25 the difference is -4, and SQLite takes a
    // negative limit as no limit, so without the clamp the whole table would be added.
    const auto missing = std::max<std::int64_t>(kCaiCandidates - std::ssize(given), 0);
    for (const auto& row : db().searchData("select word from chengyu_words order by random() limit ?", {missing})) {
        if (row.contains("word")) words.push_back(row.at("word"));
    }
    // The given characters stand first until here, which would give the answer away.
    std::ranges::shuffle(words, std::mt19937(std::random_device()()));
    return words;
}

ChengyuBaseInfo DBDataAccess::getChengyuBaseInfo(const std::string& name) const {
    return selectFirst<ChengyuBaseInfo>("name = ?", {name});
}

AppConfigList DBDataAccess::getAppConfigList(int type) const {
    return selectAll<AppConfigInfo>("status = 1 and type = ? order by sortby", {type});
}

GradeInfo DBDataAccess::getGradeInfo(int level) const {
    // Both ends count, and where ranges overlap the grade that begins lowest wins.
    return selectFirst<GradeInfo>("status = 1 and ? between beginnum and endnum order by beginnum", {level});
}

CashInfo DBDataAccess::getCashInfo(int coins) const {
    // Used tiers are recorded outside the database, so the query can only sort, and the search
    // below skips the closed ones. With 100 coins, a used new-user tier at 200 and an ordinary one
    // at 300, the result is the one at 300. A tier that costs exactly `coins` is not returned.
    const auto dearer = selectAll<CashInfo>("status = 1 and goldcoin > ? order by goldcoin", {coins});
    const auto next = std::ranges::find_if(dearer, isOpenToPlayer);
    return next == dearer.end() ? CashInfo{} : *next;
}

CashList DBDataAccess::getCashList() const {
    return selectAll<CashInfo>("status = 1 order by sortby");
}

FriendConfigInfo DBDataAccess::getFriendConfigInfo() const {
    return selectFirst<FriendConfigInfo>("status = 1");
}

void DBDataAccess::beginBatchBaseData() {
    db().beginBatch();
}

template <class Record>
void DBDataAccess::replaceConfig(const std::vector<Record>& records) {
    // Clears the table without a condition, so an empty list leaves it empty.
    db().batchData(fmt::format("delete from {}", Layout<Record>::table));
    for (const auto& record : records) insert(record);
}

// The template's body is visible only here, so each record type that other sources pass needs its
// own line, or linking fails.
template void DBDataAccess::replaceConfig(const AppConfigList&);
template void DBDataAccess::replaceConfig(const GradeList&);
template void DBDataAccess::replaceConfig(const CashList&);
template void DBDataAccess::replaceConfig(const HonorConfigList&);
template void DBDataAccess::replaceConfig(const TasksConfigList&);
template void DBDataAccess::replaceConfig(const std::vector<FriendConfigInfo>&);

void DBDataAccess::endBatchBaseData() {
    // Without this commit SQLite would roll the replacements back when the connection closes.
    db().endBatch();
}

}  // namespace cizora
