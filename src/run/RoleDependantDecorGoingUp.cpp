/*
 * Writes the local player's role into the materials at each ToggleGoingUp call, which has to be
 * repeated after a role change.
 */
#include "run/RoleDependantDecorGoingUp.h"

#include "online/PlayersManager.h"
#include "platform/render/Shader.h"

int RoleDependantDecorGoingUp::IsDecorGoingUp() {
  // Looked up on the first call only, then reused.
  static const int id = platform::render::Shader::PropertyToID("_IsDecorGoingUp");
  return id;
}

// Sets the value from the role instead of flipping it, so a second call changes nothing while the
// role stays the same.
void RoleDependantDecorGoingUp::ToggleGoingUp() {
  const float value = PlayersManager::Instance().IsLocalPlayerDriver() ? 1.0f : 0.0f;
  for (const auto& material : materials) {
    if (material) material->SetFloat(IsDecorGoingUp(), value);
  }
}
