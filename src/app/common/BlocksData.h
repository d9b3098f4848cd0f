#pragma once

#include <cstdint>

// Tuning asset of the road's blocks.
struct BlocksData {
  float blockLength = 0;
  std::int32_t blockLoadOffset = 0;
};
