#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

// Gives its object the turret's aim every frame, and tells the turret how high it stands against where it
// woke, from which the turret takes its aiming pitch.
class CopyRotation : public platform::Component {
 public:
  // The last one that woke on this device; empty before one has woken or once it is destroyed.
  static platform::Ref<CopyRotation> instance();
  // The world height of the last one at the moment it woke; 1 before one has woken.
  static float initialY();

  void Awake() override;
  void Start() override;
  void Update() override;
};
