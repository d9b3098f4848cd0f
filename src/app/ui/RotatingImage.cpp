/*
 * Turns by speed times frame time, so 90 degrees per second over 0.02 s adds 1.8 degrees.
 */
#include "app/ui/RotatingImage.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void RotatingImage::Update() {
  GetTransform().Rotate(platform::Vector3{0, 0, 1},
                        _rotationSpeed * GetSceneObject().GetEngine().GetTime().DeltaTime());
}
