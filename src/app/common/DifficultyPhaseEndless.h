#pragma once

#include <cstdint>

#include "app/common/DifficultyPhase.h"

// A difficulty phase of the endless loop: base values held within bounds, and the steps of each loop.
struct DifficultyPhaseEndless : DifficultyPhase {
  // Difficulty Phase Base Values
  DifficultyPhase difficultyPhaseBaseValues;

  // Bounds
  int maxEnemyCap = 0;
  float minWaveDistance = 0;
  float maxWaveDistance = 0;
  float minColorSwitchDistance = 0;
  float maxColorSwitchDistance = 0;

  // Endless Loop parameters
  int stepMinEnemies = 0;
  int loopsBeforeMinEnemies = 0;
  int stepMaxEnemies = 0;
  int loopsBeforeMaxEnemies = 0;
  float stepWaveDistance = 0;
  int loopsBeforeWaveDistance = 0;
  float stepColorSwitchDistance = 0;
  int loopsBeforeColorSwitchDistance = 0;

  // Copies the base values into this phase: the most enemies capped, the distances clamped into their bounds
  // (the minimum first, then the maximum).
  void Initialize();
};
