/*
 * Copies the camera's forward direction, so the portrait stays parallel to the view.
 */
#include "app/components/FloatingPortrait.h"

#include "platform/engine/Transform.h"

void FloatingPortrait::LateUpdate() {
  if (cameraTransform) GetTransform().SetForward(cameraTransform->GetTransform().Forward());
}
