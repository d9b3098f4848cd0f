/*
 * Animates a beam with two routines that start together: one moves the line's far point, the other
 * drives width and transparency. Both write through small helpers that skip absent parts, so a
 * beam lacking a glow or a line still plays the rest. ResetLaser defines the resting state, which
 * Awake and OnDisable both restore.
 */
#include "combat/BossLaserRenderer.h"

#include "combat/TimedStages.h"
#include "platform/engine/Logger.h"
#include "platform/render/MeshRenderer.h"

using platform::Ref;
using platform::render::Material;

// A null part is treated like one without a renderer: it is logged and yields a null material,
// which later writes pass over.
Ref<Material> BossLaserRenderer::OwnMaterialOf(const Ref<platform::SceneObject>& part) {
  auto renderer = part ? part->GetComponent<platform::render::MeshRenderer>() : Ref<platform::render::MeshRenderer>();
  if (!renderer) {
    platform::LogError("BossLaserRenderer::Awake : a base part has no mesh renderer");
    return {};
  }
  return renderer->GetMaterial();
}

void BossLaserRenderer::Awake() {
  _laser = GetComponent<platform::render::LineRenderer>();
  if (_laser) {
    _laserMaterial = _laser->GetMaterial();
  } else {
    platform::LogError("BossLaserRenderer::Awake : no line renderer on " + Name());
  }
  _laserBaseInnerMaterial = OwnMaterialOf(_baseLaserInner);
  _laserBaseOuterMaterial = OwnMaterialOf(_baseLaserOuter);
  // Runs after the lookups, because it can only reset materials and a line already found.
  ResetLaser();
}

void BossLaserRenderer::OnEnable() {
  _growth = StartRoutine(PlayTimedStages({{_propagationTiming,
                                           [this](float t) {
                                             // Only point 1 moves; point 0 stays where the scene
                                             // put it. At t = 1 the end is used as given, so
                                             // rounding cannot leave the beam slightly off.
                                             if (_laser)
                                               _laser->SetPosition(
                                                   1, t < 1 ? _laserBase + (_laserEnd - _laserBase) * t : _laserEnd);
                                           }}},
                                         StageClock::Scaled));
  // With the defaults the beam reaches full width at 0.2 s, before its full length at 0.3 s; it
  // holds until 0.7 s and is gone at 1.0 s. Changing one timing does not shift the other routine.
  _strength = StartRoutine(PlayTimedStages({{_attackUpTiming, [this](float t) { ShowStrength(t, t * _laserMaxWidth); }},
                                            {_hoverTiming, [this](float) { ShowStrength(1, _laserMaxWidth); }},
                                            {_fadeOutTiming,
                                             [this](float t) {
                                               ShowStrength(1 - t, _laserMaxWidth * (1 - t));
                                               // The glows change only in this stage; until then
                                               // they keep the value 1 from the reset.
                                               ShowBaseTransparency(1 - t);
                                             }}},
                                           StageClock::Scaled));
}

void BossLaserRenderer::OnDisable() {
  // Both routines must stop first, or one still running would undo the reset.
  StopRoutine(_growth);
  StopRoutine(_strength);
  ResetLaser();
}

void BossLaserRenderer::OnDestroy() {
  for (const auto& material : {_laserMaterial, _laserBaseInnerMaterial, _laserBaseOuterMaterial})
    if (material) Material::Destroy(material);
}

void BossLaserRenderer::ResetLaser() {
  ShowStrength(0, 0);
  // The glows rest at 1, not 0, because that is where their fade begins.
  ShowBaseTransparency(1);
  if (_laser) _laser->SetPosition(1, _laserBase);
}

void BossLaserRenderer::ShowStrength(float lineTransparency, float width) {
  if (_laserMaterial) _laserMaterial->SetFloat(Transparency, lineTransparency);
  if (_laser) _laser->widthMultiplier = width;
}

void BossLaserRenderer::ShowBaseTransparency(float transparency) {
  for (const auto& material : {_laserBaseInnerMaterial, _laserBaseOuterMaterial})
    if (material) material->SetFloat(Transparency, transparency);
}
