#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "run/SafeArea.h"

// A safe area that carries listed objects from elsewhere in the hierarchy: they are moved under its
// rectangle while its anchors change, then back under their own parents with their new placement.
class SelectiveSafeArea : public SafeArea {
 public:
  std::vector<platform::Ref<platform::SceneObject>> affectedGameObjects;

  // Always, whatever the active flag.
  void AnchorsToSafeArea() override;
  void TemporarySetParents(bool setBack);

 protected:
  void OnCreate() override;

 private:
  // The parents recorded at the first move, one per listed object (empty for one missing then).
  std::vector<platform::Ref<platform::SceneObject>> _parents;
};
