#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/gameevents/GameEventListener.h"

namespace platform::gameevents {

class GameEvent;

// Scene wiring of a game event to component methods: while enabled, it listens to its event and
// invokes Response on each raise. Scene code subscribes the methods to Response (a destroyed
// component's method is dropped, as with any event).
class GameEventBinding : public Component, public GameEventListener {
 public:
  // Binds to the current device's event of that name; listens at once when enabled.
  void SetEvent(const std::string& eventName);
  void SetEvent(GameEvent& gameEvent);
  GameEvent* GetEvent() const { return event_; }

  Event<> Response;

  void OnEnable() override;
  void OnDisable() override;
  void OnEventRaised(GameEvent& gameEvent) override;
  std::string TypeName() const override { return "GameEventBinding"; }

 private:
  GameEvent* event_ = nullptr;
  bool listening_ = false;
};

}  // namespace platform::gameevents
