#pragma once

#include <vector>

#include "combat/CompareValuePair.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/gameevents/GameVariable.h"

namespace platform::render {
class ParticleSystem;
}

// Switches its particle systems' emission on and off as a shared integer crosses its thresholds, taken
// as the value itself or as a percentage of a maximum.
class OnFloatVariableThresholdVFX : public platform::Component {
 public:
  // Editor.
  platform::gameevents::IntVariable* intVariable = nullptr;
  platform::gameevents::IntVariable* intVariableMax = nullptr;
  ComparisonType comparisonType = ComparisonType::FlatValue;
  CompareValuePair _enableThreshold;
  CompareValuePair _disableThreshold;
  std::vector<platform::Ref<platform::render::ParticleSystem>> particleSystems;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnValueChanged();
  void SetEmission(bool on);

  platform::EventToken _listening;
};
