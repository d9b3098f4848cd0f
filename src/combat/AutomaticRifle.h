#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

// The turret gun mounted on the car.
class AutomaticRifle : public platform::Component {
 public:
  // Prepares the rifle's projectiles under the root.
  void Init(const platform::Ref<platform::SceneObject>& projectilesRoot);

  const platform::Ref<platform::SceneObject>& ProjectilesRoot() const { return _projectilesRoot; }

 private:
  platform::Ref<platform::SceneObject> _projectilesRoot;
};
