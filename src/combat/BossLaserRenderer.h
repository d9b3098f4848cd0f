#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"

// One boss laser beam, a two-point line on its object: each activation grows it from its base to its end
// while it appears, holds it, then fades it and its two base glows; deactivation resets it.
class BossLaserRenderer : public platform::Component {
 public:
  static constexpr const char* Transparency = "_Transparency";

  // Editor values; timings in seconds of game time.
  float _attackUpTiming = 0.2f;
  float _propagationTiming = 0.3f;
  float _hoverTiming = 0.5f;
  float _fadeOutTiming = 0.3f;
  float _laserMaxWidth = 1;
  platform::Vector3 _laserBase;  // the line's second point when retracted
  platform::Vector3 _laserEnd;   // and when fully extended
  // The glow parts at the beam's base, each with a mesh renderer.
  platform::Ref<platform::SceneObject> _baseLaserInner;
  platform::Ref<platform::SceneObject> _baseLaserOuter;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ResetLaser();
  void ShowStrength(float lineTransparency, float width);
  void ShowBaseTransparency(float transparency);
  static platform::Ref<platform::render::Material> OwnMaterialOf(const platform::Ref<platform::SceneObject>& part);

  platform::Ref<platform::render::Material> _laserBaseInnerMaterial;
  platform::Ref<platform::render::Material> _laserBaseOuterMaterial;
  platform::Ref<platform::render::LineRenderer> _laser;
  platform::Ref<platform::render::Material> _laserMaterial;
  platform::RoutineHandle _growth;
  platform::RoutineHandle _strength;
};
