#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cizora {

/// The rules of one picture level: characters move between the candidates and the answer boxes until these spell the
/// idiom. From then on nothing changes.
class PictureQuiz {
public:
    struct Box {
        std::string right;
        std::string word;       ///< "" while it is empty.
        bool isLocked = false;  ///< A tip has filled it, for good.
    };

    struct Candidate {
        enum class State { Offered, Used, Filtered };

        std::string word;
        State state = State::Offered;
    };

    enum class Status { Open, Solved, Wrong };

    /// Chooses a number below `count`.
    using Draw = std::function<std::size_t(std::size_t count)>;

    PictureQuiz(const std::vector<std::string>& answer, const std::vector<std::string>& candidates);

    const std::vector<Box>& boxes() const { return boxes_; }
    const std::vector<Candidate>& candidates() const { return candidates_; }
    /// The box that takes the next character. It is always empty, so there is none while all are filled.
    std::optional<std::size_t> cursor() const { return cursor_; }
    /// The first candidate on offer that belongs under the cursor.
    std::optional<std::size_t> rightCandidate() const;

    Status checkBoxStatus() const;
    /// All but two of the answer's characters are right, counting only up to the first empty box.
    bool isTwoShort() const;

    /// Empties the box, and puts the cursor on it.
    void pickBox(std::size_t box);
    /// Empties every box that is not locked.
    void reset();

    // These clear a wrong answer away first. They return false when they found nothing to do after that.
    bool placeCandidate(std::size_t candidate);
    /// Fills the box under the cursor rightly, and locks it.
    bool doAnswerTip();
    /// Takes away up to seven candidates that are no part of the answer.
    bool dofilterSelectBox(const Draw& draw);

private:
    void clearWrongAnswer();
    bool takeRightWord();
    void fillCheckedBox(const std::string& word);
    void reductionSelectBox(Box& box);
    void setCheckedBoxWithSys();
    std::optional<std::size_t> findCandidate(const std::string& word, Candidate::State state) const;
    std::vector<std::size_t> decoys() const;
    std::size_t countRight() const;

    std::vector<Box> boxes_;
    std::vector<Candidate> candidates_;
    std::optional<std::size_t> cursor_;
};

}  // namespace cizora
