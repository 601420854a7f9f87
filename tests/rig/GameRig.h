#pragma once

#include "game/data/ConfigRecords.h"
#include "tests/rig/Rig.h"

namespace rig {

enum class Cash { Off, On };

/// A rig that knows the game: how to start it, and how to play the outside world to it.
class GameRig : public Rig {
public:
    using Rig::Rig;

    /// Starts the game as a host does, on the welcome scene.
    void launch(Cash cash = Cash::Off);
    /// Starts the game for a player who has consented, then leaves an empty scene and empty recorders: the state
    /// in which any screen can be shown.
    void boot(Cash cash = Cash::Off);
    void clearRecords();

    /// Replaces the remote switches, as in "open_rainadd=1&max_videocount=3".
    void setRemoteSwitches(const std::string& switches);
    /// Replaces the `app_config` row of that name and type, or adds it.
    void setRule(cizora::AppConfigInfo rule);
    /// Runs SQL on the installed content database.
    void editContent(const std::string& sql);
    /// Plays the Java side's part in the video that was asked for, until the screen has heard the outcome.
    void finishVideo(bool earned = true);
    /// Stores a WeChat identity with a head picture.
    void bindWeChat(const std::string& nickname = "小荷");
    /// The bytes of a JPEG that serves as somebody's head; each number has its own.
    static std::string headJpeg(int number);

    /// The values of one parameter in the requests with that tag, decoded, in the order they were sent.
    std::vector<std::string> sent(std::string_view tag, std::string_view parameter) const;
};

}  // namespace rig
