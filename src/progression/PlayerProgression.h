#pragma once

// The player's level progression, player data "playerLevelProgression".
struct PlayerProgression {
  int currentLevel = 1;

  template <class V>
  void Members(V& v) {
    v("currentLevel", currentLevel);
  }
};
