#pragma once

namespace platform::gameevents {

class GameEvent;

// What a game event calls when it is raised. Listeners register while enabled.
class GameEventListener {
 public:
  virtual ~GameEventListener() = default;
  virtual void OnEventRaised(GameEvent& gameEvent) = 0;
};

}  // namespace platform::gameevents
