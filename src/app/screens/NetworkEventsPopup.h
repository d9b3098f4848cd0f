#pragma once

#include <functional>

#include "app/screens/QyrScreen.h"
#include "platform/engine/DeviceLocal.h"

// Tells the player about a network problem. The callback given to Init runs once, when the player closes
// the popup; any other hide (a full-screen screen hiding every screen) only hides it and drops the callback.
class NetworkEventsPopup : public QyrScreen<std::function<void()>> {
 public:
  std::function<void()> onValidateCallback;

  // Replaces any earlier callback.
  void Init(std::function<void()> callback) override;
  void Hide() override;
  // The popup's close button: hides it, then runs the callback once.
  void OnValidate();

  static platform::Ref<NetworkEventsPopup> Instance() { return *instance; }

  void Awake() override;

 private:
  static inline platform::DeviceLocal<platform::Ref<NetworkEventsPopup>> instance;
};
