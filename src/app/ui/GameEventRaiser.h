#pragma once

#include "platform/engine/Component.h"
#include "platform/gameevents/GameEvent.h"

// Raises a named game event from a button or an animation event.
class GameEventRaiser : public platform::Component {
 public:
  platform::gameevents::GameEvent* eventToRaise = nullptr;

  void Raise();
};
