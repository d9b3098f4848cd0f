#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>

namespace CLI {
class App;
}

struct PlayOptions {
  std::uint64_t seed = 1;
  // 0: until the window closes.
  double seconds = 0;
  double frameRate = 60;
  // Seconds of play, then the path its pictures are named after.
  std::optional<std::pair<double, std::string>> screenshotAt;
};

// Adds "play": two phones side by side in one window, with the room server and the backend in the process.
CLI::App* AddPlayCommand(CLI::App& app, PlayOptions& options);

// Plays until the time is up, the window closes, Escape or SIGINT/SIGTERM; returns the exit code. Without a
// display it says so in one line and fails, unless it is only there for its screenshot, which it then
// takes drawing in software.
int RunPlay(const PlayOptions& options, std::ostream& out);
