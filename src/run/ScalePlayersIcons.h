#pragma once

#include "platform/engine/Component.h"

// Scales its object for the local character: Alice's scale, else Bob's.
class ScalePlayersIcons : public platform::Component {
 public:
  float scaleForGirl = 1;
  float scaleForGuy = 1;

  void Start() override { ScaleIcon(); }
  void ScaleIcon();
};
