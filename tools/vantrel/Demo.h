#pragma once

#include <cstdint>
#include <iosfwd>

#include "platform/engine/Logger.h"

struct DemoOptions {
  double seconds = 75;
  std::uint64_t seed = 1;
  double frameRate = 60;
};

// Runs two devices with the game's app scene in one process and prints what they do.
int RunDemo(const DemoOptions& options, std::ostream& out);
