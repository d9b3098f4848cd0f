#pragma once

#include <cstdint>

#include "platform/engine/Random.h"
#include "progression/IRewardRandom.h"

// The chest roll's own generator, seeded from the device's root seed.
class RewardRandom : public IRewardRandom {
 public:
  explicit RewardRandom(std::uint64_t seed) : random_(seed) {}

  float Range(float min, float max) override { return random_.Range(min, max); }
  int Range(int min, int maxExclusive) override { return random_.Range(min, maxExclusive); }

 private:
  platform::Random random_;
};
