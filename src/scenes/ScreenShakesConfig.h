#pragma once

#include <vector>

#include "app/common/PlayerRole.h"
#include "combat/ScreenShakesManager.h"
#include "platform/camerarig/ImpulseDefinition.h"

// One shake entry as the editor holds it (data/screen-shakes.json): what it answers to and its shape.
struct ScreenShakeEntryConfig {
  ScreenShakesManager::ScreenShakesTypesEnum type = ScreenShakesManager::ScreenShakesTypesEnum::None;
  PlayerRole role = PlayerRole::Undefined;
  bool muted = false;
  float amplitudeGain = 1;
  float frequencyGain = 1;
  float impulseDuration = 0.2f;  // scaled seconds
  float decayTime = 0.1f;        // the last part of the duration, in scaled seconds
  float velocityX = 0;
  float velocityY = -1;
  float velocityZ = 0;

  template <class V>
  void Members(V& visit) {
    visit("type", type);
    visit("role", role);
    visit("muted", muted);
    visit("amplitudeGain", amplitudeGain);
    visit("frequencyGain", frequencyGain);
    visit("impulseDuration", impulseDuration);
    visit("decayTime", decayTime);
    visit("velocityX", velocityX);
    visit("velocityY", velocityY);
    visit("velocityZ", velocityZ);
  }
  platform::camerarig::ImpulseDefinition Definition() const;
};

// The screen shakes manager's entries, in the order it searches them.
struct ScreenShakesConfig {
  std::vector<ScreenShakeEntryConfig> shakes;

  template <class V>
  void Members(V& visit) {
    visit("shakes", shakes);
  }
  // Throws std::invalid_argument naming the entry: a type None, a role Undefined, or a bad shape.
  void Validate() const;
};
