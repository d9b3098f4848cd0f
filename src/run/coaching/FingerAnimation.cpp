/*
 * Toggles the finger's scene object, whose enabling starts the bobbing and whose disabling kills
 * it.
 */
#include "run/coaching/FingerAnimation.h"

#include "platform/engine/SceneObject.h"

void FingerAnimation::Init() {
  if (_initialized) return;
  SetFingerShown(false);
  _initialized = true;
}

void FingerAnimation::ResetAnimation() {
  SetFingerShown(false);
}

void FingerAnimation::Animate() {
  // Hidden first, so a finger already showing is enabled anew.
  SetFingerShown(false);
  SetFingerShown(true);
}

void FingerAnimation::Stop() {
  SetFingerShown(false);
}

void FingerAnimation::SetFingerShown(bool shown) {
  _pointyFingerAnimation->GetSceneObject().SetActive(shown);
}
