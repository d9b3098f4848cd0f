#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

// Shows the object that serves the local colour: Alice's for blue, Bob's for pink.
class HudGameObject : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> aliceGo;
  platform::Ref<platform::SceneObject> bobGo;

  void Start() override { UpdateGo(); }
  void UpdateGo();
};
