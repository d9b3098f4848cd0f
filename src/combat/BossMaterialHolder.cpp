/*
 * Guards a set of material copies with one flag that tells whether the last build succeeded. Awake
 * builds the set, the getters refuse to answer while the flag is false, and OnDestroy releases the
 * copies and clears the flag.
 */
#include "combat/BossMaterialHolder.h"

#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"

void BossMaterialHolder::Awake() {
  // An empty list leaves the flag false without a log; the error appears when materials are first
  // requested.
  if (bossMeshes.empty()) return;
  _successfullySet = _bossMaterials.Init(bossMeshes);
}

bool BossMaterialHolder::Available() const {
  if (!_successfullySet) platform::LogError("BossMaterialHolder : No materials available, check lists");
  return _successfullySet;
}

std::optional<BossMaterialHolder::Materials> BossMaterialHolder::GetBossSpecificMaterials(
    const platform::Ref<platform::render::MeshRenderer>& meshRenderer) {
  if (!Available()) return std::nullopt;
  auto materials = _bossMaterials.GetSpecificMaterials(meshRenderer);
  // The set exists but does not know this renderer. A null renderer is named "(none)" in the log.
  if (!materials) {
    platform::LogError("BossMaterialHolder : no materials for the renderer of " +
                       (meshRenderer ? meshRenderer->GetSceneObject().Name() : std::string("(none)")));
  }
  return materials;
}

std::optional<BossMaterialHolder::Materials> BossMaterialHolder::GetBossMaterials() {
  if (!Available()) return std::nullopt;
  return _bossMaterials.GetAllMaterials();
}

void BossMaterialHolder::RefreshMaterials() {
  // Refreshing never makes up for a failed build: once the flag is false, this returns at once.
  if (!_successfullySet) return;
  _successfullySet = _bossMaterials.RefreshMaterials(bossMeshes);
}

void BossMaterialHolder::OnDestroy() {
  if (_successfullySet) _bossMaterials.DestroyMaterials();
  // Later requests now get no materials instead of destroyed ones.
  _successfullySet = false;
}
