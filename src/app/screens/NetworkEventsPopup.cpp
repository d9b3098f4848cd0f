/*
 * Holds one pending callback and one live popup: a later popup destroys its own object on waking.
 */
#include "app/screens/NetworkEventsPopup.h"

#include "platform/engine/Engine.h"

void NetworkEventsPopup::Awake() {
  if (*instance) {
    platform::Destroy(GetSceneObjectRef());
    return;
  }
  *instance = platform::Ref<NetworkEventsPopup>::FromThis(this);
}

void NetworkEventsPopup::Init(std::function<void()> callback) {
  onValidateCallback = std::move(callback);
}

void NetworkEventsPopup::Hide() {
  QyrScreen::Hide();
  onValidateCallback = nullptr;
}

void NetworkEventsPopup::OnValidate() {
  // Taken out before Hide, which clears the field; running it last lets the callback open the
  // popup again with a new callback.
  auto callback = std::move(onValidateCallback);
  Hide();
  if (callback) callback();
}
