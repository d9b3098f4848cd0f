#include "combat/ScreenShakesManager.h"

#include "platform/engine/DeviceLocal.h"

namespace {
platform::DeviceLocal<platform::Ref<ScreenShakesManager>> instance;
}

platform::Ref<ScreenShakesManager> ScreenShakesManager::Instance() {
  return instance.Get();
}

void ScreenShakesManager::Awake() {
  if (!instance.Get()) instance.Get() = platform::Ref<ScreenShakesManager>::FromThis(this);
}

void ScreenShakesManager::OnDestroy() {
  if (instance.Get().Get() == this) instance.Get() = {};
}

// The shakes come with the cameras.
void ScreenShakesManager::ImpulseScreenShake(ScreenShakesTypesEnum, PlayerRole) {}
