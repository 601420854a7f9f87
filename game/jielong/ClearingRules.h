#pragma once

namespace cizora {

class LevelManager;

/// The next two levels that bring a big red envelope, as the progress bar shows them.
struct Milestones {
    /// They lie `step` levels apart, or 5 if that is no usable step.
    static Milestones after(int level, int step, int maxLevel);

    int next = 0;
    int second = 0;
    /// No milestone follows the next, which therefore stands at the end of the bar and not in its middle.
    bool nextIsLast = false;
    /// A milestone past the last level is not shown.
    bool nextExists = true;
    bool hasSecond = false;
    /// In halves of the bar. The last level fills it.
    double progress = 0;
};

/// What a cleared crossword level brings, apart from its level-cleared screen.
enum class FollowUp { Nothing, Coins, RedPaper, Comment, Enjoy };

/// For the current level. `canWatchVideo` is false once today's videos are used up.
FollowUp followUpOf(const LevelManager& levels, bool canWatchVideo);

/// What `FollowUp::Coins` pays at that level.
int clearingCoins(int level);

}  // namespace cizora
