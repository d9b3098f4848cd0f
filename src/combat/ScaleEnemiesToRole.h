#pragma once

#include <vector>

#include "app/common/PlayerStatusSo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"

// Shows enemies smaller to the driver, who sees the road from above, than to the shooter: their uniform
// scale moves to the local role's size over about a second after each role change.
class ScaleEnemiesToRole : public platform::Component {
 public:
  // Editor.
  PlayerStatusSo* playerStatusSo = nullptr;
  std::vector<platform::Ref<platform::SceneObject>> objectsToScale;  // at least one
  float driverScale = 0.66f;
  float shooterScale = 1;
  float transitionSpeed = 1;

  void StartTransition() { isInTransition = true; }
  bool IsInTransition() const { return isInTransition; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float _scaleDiff = 0;
  platform::Vector3 _scaleToApply;
  bool isInTransition = false;
  platform::EventToken _listening;
};
