#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "engine/graphics/Pixels.h"

namespace cizora::desktop {

struct CommandLine {
    std::filesystem::path dataFolder;
    engine::PixelSize windowSize;  ///< Empty: fitted to the screen.
    bool cash = false;
    std::string server;  ///< An origin, or "".
    std::string answer;  ///< What --help or --version asks for. With one, the game does not start.
};

/// Takes the program's name first. Throws an exception that says in one line what is wrong.
CommandLine parseCommandLine(std::span<const char* const> arguments);

}  // namespace cizora::desktop
