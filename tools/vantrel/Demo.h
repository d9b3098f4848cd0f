#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "platform/engine/Logger.h"

struct DemoOptions {
  double seconds = 240;
  std::uint64_t seed = 1;
  double frameRate = 60;
  // When set, a picture of each phone goes into this folder every `every` virtual seconds.
  std::string screenshots;
  double every = 1;
};

// Runs two devices with the game's app scene in one process and prints what they do.
int RunDemo(const DemoOptions& options, std::ostream& out);
