/*
 * Tests how the game's content database is installed, and how its rows are read and replaced. The
 * Installation tests change or damage the installed file, run initDB() or copyDBFile(), and
 * compare the result with the packaged file. The ContentDatabase tests write rows with execute()
 * and read them back through content() or db(), mostly to pin down order, limits and what comes
 * back when nothing matches. Both rely on ContentFixture for an installed file with empty
 * configuration tables.
 */
#include <climits>
#include <set>

#include "game/app/UserDefaultUtil.h"
#include "tests/game/data/ContentFixture.h"

namespace cizora {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;
using testing::StartsWith;

class Installation : public ContentFixture {
protected:
    // Compares whole files, so a copy that a test has edited no longer counts as the packaged one.
    bool isPackagedCopy() const {
        return engine::readFile(installedFile()) == engine::readFile(engine::files().asset("quillan.db"));
    }
};

TEST_F(Installation, ReplacesACopyWhoseVersionSortsLowerOrIsMissing) {
    // Versions are compared as text, not number by number: '5.10.0' sorts below '5.5.0' because
    // '1' comes before '5', and '5.5' does so because it is shorter. A null version also leads to
    // a new copy.
    const std::pair<std::string, bool> cases[]{
        {"'5.5.0'", false}, {"'6.0.0'", false}, {"'5.4.9'", true}, {"'5.5'", true}, {"'5.10.0'", true}, {"null", true},
    };
    for (const auto& [version, isReplaced] : cases) {
        execute("update db_version set versionnum = " + version);
        db().initDB();
        EXPECT_EQ(isPackagedCopy(), isReplaced) << version;
    }
    execute("drop table db_version");
    db().initDB();
    EXPECT_TRUE(isPackagedCopy());
}

TEST_F(Installation, ReplacesADamagedCopyAndKeepsThePlayersProgress) {
    UserDefaultUtil::setUserJLLevelID(42);
    const std::string whole = *engine::readFile(installedFile());
    const std::string firstHalf = whole.substr(0, whole.size() / 2);
    // Has the real start and the real length, so neither the size nor the header gives this damage
    // away.
    const std::string garbledHalf = firstHalf + std::string(whole.size() - firstHalf.size(), 'x');
    for (const std::string& damaged : {std::string(), std::string(5000, 'x'), firstHalf, garbledHalf}) {
        engine::writeFile(installedFile(), damaged);
        // Makes the game open the file afresh, as it would on its next start.
        restart();
        db().initDB();
        EXPECT_TRUE(isPackagedCopy()) << damaged.size();
    }
    // The level is kept outside the database file, so replacing that file four times must not
    // touch it.
    EXPECT_EQ(UserDefaultUtil::getUserJLLevelID(), 42);
}

TEST_F(Installation, AFailureLeavesTheOldCopyWhole) {
    const auto before = engine::readFile(installedFile());
    // The new copy is first written under this name. The link sends those bytes to /dev/full,
    // where on Linux every write fails for lack of space.
    fs::create_symlink("/dev/full", folder() / "quillan.db.part");
    EXPECT_FALSE(db().copyDBFile()) << "on a full disk";

    assetFolder = folder() / "nothing";
    restart();
    EXPECT_FALSE(db().copyDBFile()) << "without the packaged file";
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole file.
    EXPECT_TRUE(engine::readFile(installedFile()) == before);
}

using ContentDatabase = ContentFixture;

TEST_F(ContentDatabase, ARowLacksItsNullColumnsAndAFailedQueryIsOnlyLogged) {
    // When two columns have the same name the first one counts, so a is 1 and not 2. A null column
    // has no entry at all, which a reader can tell from an empty text.
    EXPECT_THAT(db().searchData("select 1 as a, null as b, 2 as a"), ElementsAre(DBUtil::RowMap{{"a", "1"}}));
    EXPECT_THAT(db().searchData("selekt"), IsEmpty());
    EXPECT_THAT(logLines, Contains(StartsWith("查询失败，错误码:1，错误原因:near")));
}

TEST_F(ContentDatabase, ABatchCommitsTheStatementsThatSucceed) {
    db().batchData("insert into cash_config (id) values (9)");
    EXPECT_THAT(logLines, Contains(StartsWith("批量修改记录失败"))) << "outside a batch";

    content().beginBatchBaseData();
    content().replaceConfig(CashList{
        {.id = 1, .price_name = "it's'); drop table cash_config; --", .sortby = 2, .status = 1},
        {.id = 1, .price_name = "the same id", .status = 1},
        {.id = 2, .price_name = "first", .sortby = 1, .status = 1},
        {.id = 3, .price_name = "withdrawn"},
    });
    content().endBatchBaseData();
    EXPECT_THAT(content().getCashList(), ElementsAre(Field(&CashInfo::price_name, "first"),
                                                     Field(&CashInfo::price_name, StartsWith("it's'); drop"))));
}

TEST_F(ContentDatabase, ACrosswordLevelIsItsIdiomsInPlayInOrder) {
    execute(R"(delete from chengyu_level_item;
        insert into chengyu_level_item (level_num, seq_num, name, fromrow, fromcol, status) values
        (1, 2, '足智多谋', 99999999999, '3rd', 1), (1, 1, '画蛇添足', null, 'x', 1),
        (1, 3, '', 1, 1, 0), (7, 1, '', 1, 1, 0))");
    const auto idioms = content().getChengyuLevelItemList(1);
    ASSERT_THAT(idioms, SizeIs(2));
    EXPECT_EQ(std::tuple(idioms[0].name, idioms[0].fromrow, idioms[0].fromcol), std::tuple("画蛇添足", 0, 0));
    EXPECT_EQ(std::tuple(idioms[1].name, idioms[1].fromrow, idioms[1].fromcol), std::tuple("足智多谋", INT_MAX, 3));
    EXPECT_THAT(content().getChengyuLevelItemList(7), IsEmpty());
    // The highest level counts rows that are switched off too: level 7 has no other kind.
    EXPECT_EQ(content().getJieLongMaxLevelNum(), 7);
}

TEST_F(ContentDatabase, APictureLevelLeadsToItsDictionaryEntry) {
    const int last = content().getCaiMaxLevelNum();
    const auto level = content().getChengyucaiLevelInfo(last);
    EXPECT_EQ(level.id, last);
    EXPECT_THAT(content().getChengyuBaseInfo(level.resulttext).explanation, testing::Not(IsEmpty()));

    // A lookup that finds nothing answers with id 0. The next one would match every row if its
    // quotes were put into the query unescaped.
    EXPECT_EQ(content().getChengyucaiLevelInfo(last + 1).id, 0);
    EXPECT_EQ(content().getChengyuBaseInfo("' or ''='").id, 0);
    execute("delete from chengyucai_level");
    EXPECT_EQ(content().getCaiMaxLevelNum(), 0);
}

TEST_F(ContentDatabase, CandidatesAreTheAnswerShuffledAmongFillerUpToTwentyOne) {
    const std::vector<std::string> answer{"a", "b", "c", "d"};
    std::set<std::string> firstCandidates;
    for (int draw = 0; draw < 10; ++draw) {
        const auto candidates = content().getCaiWordList(answer);
        // Four answer words leave room for 17 filler words.
        ASSERT_THAT(candidates, testing::AllOf(SizeIs(21), IsSupersetOf(answer)));
        firstCandidates.insert(candidates.front());
    }
    // The shuffle shows in the first candidate, which has to differ at least once in ten draws.
    EXPECT_GT(firstCandidates.size(), 1);

    // An answer longer than 21 words is not cut; it just gets no filler.
    EXPECT_THAT(content().getCaiWordList(std::vector<std::string>(22, "a")), SizeIs(22));
}

TEST_F(ContentDatabase, RulesComeByTypeInTheirOrder) {
    // 9 must come before 10, so the order goes by number; as text, '10' would be first.
    execute(R"(insert into app_config (name, type, sortby, status) values
        ('second', 1, 10, 1), ('first', 1, 9, 1), ('off', 1, 1, 0), ('other', 2, 1, 1))");
    EXPECT_THAT(content().getAppConfigList(1),
                ElementsAre(Field(&AppConfigInfo::name, "first"), Field(&AppConfigInfo::name, "second")));
}

TEST_F(ContentDatabase, ALevelsGradeIsTheEarliestThatCoversIt) {
    execute(R"(insert into grade_config (id, beginnum, endnum, status) values
        (2, 10, 20, 1), (1, 2, 10, 1), (3, 1, 99, 0))");
    // Both ends of a range belong to it. Level 10 lies in 2 to 10 and in 10 to 20, and the range
    // that begins earlier wins. The range with status 0 would cover level 1, but is ignored.
    for (const auto& [level, id] : std::map<int, int>{{1, 0}, {2, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 0}}) {
        EXPECT_EQ(content().getGradeInfo(level).id, id) << level;
    }
}

TEST_F(ContentDatabase, TheNextTierIsTheCheapestDearerOneStillOpen) {
    execute(R"(insert into cash_config (id, price, goldcoin, is_new) values
        (1, 100, 10000, 0), (2, 30, 3000, 1), (3, 50, 5000, 2), (4, 200, 20000, 1))");
    // A tier must cost more coins than the number given: 2999 leads to the tier of 3000, while
    // 3000 skips it and goes on to 10000. The tier of 5000, whose is_new is 2, is passed over.
    EXPECT_EQ(content().getCashInfo(2999).id, 2);
    EXPECT_EQ(content().getCashInfo(3000).id, 1);
    // Once used, a tier whose is_new is 1 is closed, so 10000 coins have no tier left and the
    // answer is id 0.
    UserDefaultUtil::setHaveCashNewWithPrice(30, true);
    UserDefaultUtil::setHaveCashNewWithPrice(200, true);
    EXPECT_EQ(content().getCashInfo(0).id, 1);
    EXPECT_EQ(content().getCashInfo(10000).id, 0);
}

}  // namespace
}  // namespace cizora
