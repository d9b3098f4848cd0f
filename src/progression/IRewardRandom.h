#pragma once

// The draws of a chest roll, behind an interface so a test can script them.
class IRewardRandom {
 public:
  virtual ~IRewardRandom() = default;
  // Uniform in [min, max], both ends included.
  virtual float Range(float min, float max) = 0;
  // Uniform in [min, maxExclusive); min when maxExclusive <= min.
  virtual int Range(int min, int maxExclusive) = 0;
};
