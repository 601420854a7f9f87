/*
 * Checks the rules of the picture quiz without any screen. A quiz is built from two strings of
 * letters, moves are made by box or candidate index, and the whole state is compared as one line
 * of text. Every expected line thus covers the boxes, the cursor and the candidates together.
 */
#include <gmock/gmock.h>

#include "game/cai/PictureQuiz.h"

namespace cizora {
namespace {

using Status = PictureQuiz::Status;

/// Letters stand for characters.
PictureQuiz quizOf(std::string_view answer, std::string_view candidates) {
    const auto split = [](std::string_view letters) {
        std::vector<std::string> pieces;
        for (const char letter : letters) pieces.emplace_back(1, letter);
        return pieces;
    };
    return {split(answer), split(candidates)};
}

void place(PictureQuiz& quiz, std::initializer_list<std::size_t> candidates) {
    // A failed ASSERT leaves only this helper, and the calling test runs on.
    for (const std::size_t candidate : candidates) ASSERT_TRUE(quiz.placeCandidate(candidate));
}

/// The boxes, then the candidates. "^" is the cursor, and "_" any other gap.
std::string shown(const PictureQuiz& quiz) {
    std::string line;
    for (std::size_t i = 0; i < quiz.boxes().size(); ++i) {
        const std::string& word = quiz.boxes()[i].word;
        line += quiz.cursor() == i ? "^" + word : word.empty() ? "_" : word;
    }
    line += " ";
    for (const auto& [word, state] : quiz.candidates()) {
        line += state == PictureQuiz::Candidate::State::Offered ? word : "_";
    }
    return line;
}

// Takes the place of a random choice, so the filter removes decoys from the front and its result
// can be written down.
std::size_t first(std::size_t /*count*/) {
    return 0;
}

TEST(PictureQuiz, APickedBoxGivesItsCharacterToTheFirstUsedTwinAndTakesTheCursor) {
    PictureQuiz quiz = quizOf("ABAC", "AxABC");
    place(quiz, {0, 3, 2});
    quiz.pickBox(0);
    quiz.pickBox(2);
    EXPECT_EQ(shown(quiz), "_B^_ AxA_C");

    place(quiz, {2});
    EXPECT_EQ(shown(quiz), "^BA_ Ax__C");
    place(quiz, {0});
    // This A came from candidate 2, but candidate 0 is the first used A, so that one is offered
    // again and 2 stays used.
    quiz.pickBox(2);
    EXPECT_EQ(shown(quiz), "AB^_ Ax__C");
}

TEST(PictureQuiz, CountsTheRightCharactersOnlyUpToTheFirstGap) {
    PictureQuiz quiz = quizOf("ABCD", "ABCD");
    quiz.pickBox(3);
    place(quiz, {3, 0});
    // A__D has two gaps as well, but only the A before the first gap counts, which leaves three to
    // go.
    EXPECT_FALSE(quiz.isTwoShort());
    place(quiz, {1});
    EXPECT_EQ(shown(quiz), "AB^D __C_");
    EXPECT_TRUE(quiz.isTwoShort());
    EXPECT_EQ(quiz.checkBoxStatus(), Status::Open);
}

TEST(PictureQuiz, TheNextMoveClearsAWrongAnswerButForItsLockedBoxes) {
    const std::pair<std::function<void(PictureQuiz&)>, std::string> cases[] = {
        {[](PictureQuiz& quiz) { quiz.placeCandidate(4); }, "Ax^_ _BCD_y"},
        {[](PictureQuiz& quiz) { quiz.doAnswerTip(); }, "AB^_ __CDxy"},
        {[](PictureQuiz& quiz) { quiz.dofilterSelectBox(first); }, "A^__ _BCD__"},
        {[](PictureQuiz& quiz) { quiz.reset(); }, "A^__ _BCDxy"},
        {[](PictureQuiz& quiz) { quiz.pickBox(2); }, "AD^y _BC_x_"},
    };
    for (const auto& [move, expected] : cases) {
        PictureQuiz quiz = quizOf("ABCD", "ABCDxy");
        quiz.doAnswerTip();
        // The tip has locked A, so every case starts from the wrong answer ADBy. Picking a box is
        // the exception among the moves: it empties that box alone.
        place(quiz, {3, 1, 5});
        ASSERT_EQ(quiz.checkBoxStatus(), Status::Wrong);
        move(quiz);
        EXPECT_EQ(shown(quiz), expected);
    }
}

TEST(PictureQuiz, ATipFetchesItsCharacterFromABoxThatHoldsItWrongly) {
    PictureQuiz quiz = quizOf("ABAC", "AABC");
    place(quiz, {0, 1});
    // Both A's are in use, one rightly in box 0 and one wrongly in box 1. The tip moves the second
    // to box 2 and locks it there, so the reset leaves it.
    EXPECT_TRUE(quiz.doAnswerTip());
    EXPECT_EQ(shown(quiz), "A^A_ __BC");
    quiz.reset();
    EXPECT_EQ(shown(quiz), "^_A_ A_BC");
}

TEST(PictureQuiz, TheFilterTakesSevenDecoysAtATimeAndNeverPartOfTheAnswer) {
    PictureQuiz quiz = quizOf("AB", "aAbcdAefghijB");
    place(quiz, {0});
    // Takes b to h. The a escapes because it sits in a box, and the spare A because the answer
    // contains that letter. The second call gets only i and j.
    EXPECT_TRUE(quiz.dofilterSelectBox(first));
    EXPECT_EQ(shown(quiz), "a^ _A___A____ijB");
    EXPECT_TRUE(quiz.dofilterSelectBox(first));
    EXPECT_FALSE(quiz.dofilterSelectBox(first));
    quiz.reset();
    EXPECT_EQ(shown(quiz), "^_ aA___A______B");
}

TEST(PictureQuiz, NothingChangesASolvedLevel) {
    PictureQuiz quiz = quizOf("AB", "ABx");
    place(quiz, {0, 1});
    quiz.pickBox(0);
    quiz.reset();
    EXPECT_FALSE(quiz.placeCandidate(2));
    EXPECT_FALSE(quiz.doAnswerTip());
    EXPECT_FALSE(quiz.dofilterSelectBox(first));
    EXPECT_EQ(shown(quiz), "AB __x");
    EXPECT_EQ(quiz.checkBoxStatus(), Status::Solved);
}

}  // namespace
}  // namespace cizora
