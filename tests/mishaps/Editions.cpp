/*
 * Puts one edition number into each row of three configuration tables through a sync, and later
 * reads it back by grouping the stored rows on that number. A single group with the full row count
 * means that one sync was stored whole. Anything else counts as no edition.
 */
#include "tests/mishaps/Editions.h"

#include "game/app/Saturating.h"
#include "game/data/DBUtil.h"
#include "game/net/HttpRequestUtil.h"
#include "tests/rig/Activities.h"

namespace mishaps {
namespace {

using namespace cizora;

// Enough for each table to span several pages of the file.
constexpr int kRows = 40;
constexpr std::size_t kTextLength = 400;

}  // namespace

void syncEdition(int edition) {
    const std::string rows = rig::jsonRows(kRows, [edition](int row) {
        return fmt::format(R"("id":{0},"sortby":{1},"remarks":"{2}","price_descr":"{2}","grade_descr":"{2}")", row,
                           edition, std::string(kTextLength, 'x'));
    });
    HttpRequestUtil::getInstance()->jsonDataParse(
        "basedata", fmt::format(R"({{"appconfiglist":{0},"cashcofiglist":{0},"gradeconfiglist":{0}}})", rows));
}

std::optional<int> installedEdition() {
    auto editions = DBUtil::getInstance()->searchData(R"(
        select sortby, count(*) as count
        from (select sortby from app_config union all select sortby from cash_config
              union all select sortby from grade_config)
        group by sortby)");
    // Three tables of 40 rows make 120. A mix of two editions gives two groups, and a table cut
    // short gives a smaller count. An empty result ends at the first test, before front() is
    // reached.
    if (editions.size() != 1 || leadingInt(editions.front()["count"]) != 3 * kRows) return std::nullopt;
    return leadingInt(editions.front()["sortby"]);
}

}  // namespace mishaps
