#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Material.h"

// The ground warning of one boss laser, on an object with a mesh renderer: each activation plays the
// wind-up, hover and fade once, with the laser sound; deactivation resets it.
class BossLaserPreparation : public platform::Component {
 public:
  static constexpr const char* ScaleAndAlpha = "_ScaleAndAlpha";
  static constexpr const char* FinalScaleTransition = "_FinalScaleTransition";

  // Editor values, in seconds of game time.
  float windUpTiming = 0.5f;
  float hoverTiming = 0.5f;
  float fadeOutTiming = 0.25f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Show(float scaleAndAlpha, float finalScaleTransition);

  platform::Ref<platform::render::Material> _laserPrepMaterial;
  platform::RoutineHandle _routine;
};
