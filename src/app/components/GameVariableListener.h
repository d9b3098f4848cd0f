#pragma once

#include "platform/engine/CallList.h"
#include "platform/engine/Component.h"
#include "platform/gameevents/GameVariable.h"

// Relays each change of a shared variable to the actions wired in the scene, while enabled.
class GameVariableListener : public platform::Component {
 public:
  platform::gameevents::GameVariable* variable = nullptr;  // an asset outliving the scene
  platform::CallList<> action;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnVariableChanged();
};
