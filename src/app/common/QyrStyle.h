#pragma once

// Names of the rich-text styles the texts' style sheet defines.
struct QyrStyle {
  static constexpr const char* Reward_H2 = "Qyr-Reward-H2";
};
