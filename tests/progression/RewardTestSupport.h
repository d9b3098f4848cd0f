#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "progression/IRewardRandom.h"

// Draws as the test scripts them: each float draw takes the next scripted value (the top of the
// range once the script is used up), each integer draw its range's minimum; both are recorded.
class ScriptedRewardRandom : public IRewardRandom {
 public:
  std::deque<float> values;
  std::vector<std::pair<float, float>> floatRanges;
  std::vector<std::pair<int, int>> intRanges;

  float Range(float min, float max) override {
    floatRanges.emplace_back(min, max);
    if (values.empty()) return max;
    float value = values.front();
    values.pop_front();
    return value;
  }
  int Range(int min, int maxExclusive) override {
    intRanges.emplace_back(min, maxExclusive);
    return min;
  }
};
