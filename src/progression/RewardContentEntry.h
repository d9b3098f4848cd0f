#pragma once

#include <cstdint>

// One kind of content in a content table: its amount range (both ends included) and its weight.
struct RewardContentEntry {
  std::int32_t Min = 0;
  std::int32_t Max = 0;
  // Relative to the other entries of the same table; the weights need not add up to 1.
  float Probability = 0;

  bool operator==(const RewardContentEntry&) const = default;

  template <class V>
  void Members(V& v) {
    v("Min", Min);
    v("Max", Max);
    v("Probability", Probability);
  }
};
