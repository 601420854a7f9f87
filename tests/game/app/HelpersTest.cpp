/*
 * Checks the game's small helpers for digests, signatures, text, numbers and dates against fixed
 * inputs and results. The text tests call plain functions and share no state. The clock tests run
 * on the engine fixture, whose clock they set and shift, so they never wait for real time.
 */
#include <climits>
#include <set>

#include "game/app/CustomStringUtil.h"
#include "game/app/GameCommentUtil.h"
#include "game/app/Md5Util.h"
#include "game/app/Saturating.h"
#include "game/app/SignUtil.h"
#include "tests/rig/EngineTest.h"

namespace cizora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Util = GameCommentUtil;

// The 62-character text leaves no room for the padding in its 64-byte block and the 80-character
// one is longer than a block, so both take a second round.
TEST(Md5, MatchesTheVectorsOfRfc1321) {
    const std::pair<const char*, const char*> vectors[]{
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : vectors) EXPECT_EQ(md5(text), digest) << text;
}

// Names sort by byte, so "Zeta" comes before the lower-case names, and "app_version" before
// "appid" because '_' is below 'i'. Values go in unescaped, "signature" and "signMethod" are left
// out, and the key enters only as its MD5 digest after the last '&'.
TEST(Signature, CoversTheRawValuesInByteOrderAndTheKeysDigest) {
    const SignUtil::Parameters parameters{
        {"appid", ""},      {"app_version", "a b&成"}, {"app", "405"}, {"Zeta", "1"},
        {"signature", "x"}, {"signMethod", "y"},       {"", "z"},
    };
    EXPECT_EQ(SignUtil::getSign(parameters, "abc"),
              md5("Zeta=1&app=405&app_version=a b&成&appid=&900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_EQ(SignUtil::getSign({}, ""), md5("&"));
}

TEST(TextHelpers, SplittingKeepsEmptyPieces) {
    // Four separators make five pieces, the empty ones at both ends included.
    EXPECT_THAT(CustomStringUtil::splitStr("|画||蛇|", "|"), ElementsAre("", "画", "", "蛇", ""));
    EXPECT_THAT(CustomStringUtil::splitStr("a##b", "##"), ElementsAre("a", "b"));
    EXPECT_THAT(CustomStringUtil::splitStr("", "|"), ElementsAre(""));
}

TEST(TextHelpers, UrlEncodingLeavesOnlyUnreservedBytes) {
    // A space becomes '+', so a real plus sign has to become %2B. Other bytes are escaped one by
    // one, which gives "成" three escapes for its three UTF-8 bytes.
    EXPECT_EQ(Util::UrlEncode("aZ9~-._ &=+%/成\n"), "aZ9~-._+%26%3D%2B%25%2F%E6%88%90%0A");
}

TEST(TextHelpers, AParameterIsItsFirstWellFormedEntry) {
    // An entry with a second '=' or with none is passed over, and names must match in full and in
    // case.
    for (const char* params : {"a=1&b=2&b=3", "b=1=1&b=2", "a=1&&b&b=2", "B=1&ab=1&b=2"}) {
        EXPECT_EQ(Util::getConfigParamWithKey("b", params), "2") << params;
    }
    // "b=" is well formed with an empty value, so it ends the search before "b=2".
    for (const char* params : {"", "b", "b=&b=2"}) EXPECT_EQ(Util::getConfigParamWithKey("b", params), "") << params;
}

TEST(TextHelpers, ANumberFillsTheWholeText) {
    for (const char* text : {"0", "-3.5", " 7 ", "1e3"}) EXPECT_TRUE(Util::isNumber(text)) << text;
    for (const char* text : {"", "abc", "12abc", "1 2", "1,5"}) EXPECT_FALSE(Util::isNumber(text)) << text;
}

// 4294967297 is 2^32 + 1 and would turn into 1 if it were cut to 32 bits. The long negative number
// doesn't fit 64 bits either.
TEST(TextHelpers, ALeadingIntegerStopsAtTheEndsOfTheRange) {
    const std::pair<const char*, int> cases[]{
        {" +12.9x", 12},
        {"x1", 0},
        {"4294967297", INT_MAX},
        {"-99999999999999999999999", INT_MIN},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(leadingInt(text), number) << text;
}

using ClockHelpers = rig::EngineTest;

TEST_F(ClockHelpers, DatesTurnAtLocalMidnight) {
    clock.setLocalTime(2028, 2, 29, 23, 59, 59);
    EXPECT_EQ(Util::getCurrentDate(), "20280229");
    clock.shiftWallTime(1s);
    EXPECT_EQ(Util::getCurrentDate(), "20280301");
    EXPECT_EQ(Util::getYesterdayDate(), "20280229");
}

TEST_F(ClockHelpers, ARandomNumberHoldsForASecondAndStaysBelowItsUpperBound) {
    std::set<std::uint64_t> drawn;
    for (int second = 0; second < 100; ++second) {
        const auto number = Util::getRandNum(1, 5);
        // Half a second on, the number must be the same. The second half step moves the next pass
        // into a new second.
        clock.shiftWallTime(0.5s);
        EXPECT_EQ(Util::getRandNum(1, 5), number);
        clock.shiftWallTime(0.5s);
        drawn.insert(number);
    }
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3, 4));
    // Bounds with no number between them still give a result, which in both cases is the second
    // argument.
    EXPECT_EQ(Util::getRandNum(5, 5), 5);
    EXPECT_EQ(Util::getRandNum(7, 0), 0);
}

}  // namespace
}  // namespace cizora
