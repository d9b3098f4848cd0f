/*
 * Passes the raises of one event on to Response, with listening_ keeping the binding registered at
 * most once at a time, however often it is enabled or rebound.
 */
#include "platform/gameevents/GameEventBinding.h"

#include "platform/gameevents/GameEvent.h"
#include "platform/gameevents/GameEventRegistry.h"

namespace platform::gameevents {

void GameEventBinding::SetEvent(const std::string& eventName) {
  SetEvent(GameEventRegistry::Current().GetEvent(eventName));
}

void GameEventBinding::SetEvent(GameEvent& gameEvent) {
  if (event_ == &gameEvent) return;
  // Has to run before event_ changes, because it unregisters from the event that event_ still
  // points to.
  OnDisable();
  event_ = &gameEvent;
  if (IsActiveAndEnabled()) OnEnable();
}

void GameEventBinding::OnEnable() {
  if (!event_ || listening_) return;
  event_->AddListener(*this);
  listening_ = true;
}

void GameEventBinding::OnDisable() {
  if (!event_ || !listening_) return;
  event_->RemoveListener(*this);
  listening_ = false;
}

void GameEventBinding::OnEventRaised(GameEvent& /*gameEvent*/) {
  Response.Invoke();
}

}  // namespace platform::gameevents
