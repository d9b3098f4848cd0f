#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"

// The explosions of destroyed enemies, shown on each device and moved back with the road.
class ExplosionsManager : public platform::Component {
 public:
  float _speed = 0;  // road speed, units per second
  bool _paused = true;

  // Not while paused.
  void SpawnExplosion(platform::Vector3 position, const std::string& explosionPrefab);
  // At the end of a run: every explosion still shown goes.
  void ResetExplosionsManager();

  const std::vector<platform::Ref<platform::SceneObject>>& InstantiatedExplosions() const {
    return _instantiatedExplosions;
  }

  void Update() override;

 private:
  std::vector<platform::Ref<platform::SceneObject>> _instantiatedExplosions;
};
