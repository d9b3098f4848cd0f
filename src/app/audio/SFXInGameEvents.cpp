#include "app/audio/SFXInGameEvents.h"

#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Logger.h"

namespace {
platform::DeviceLocal<platform::Ref<SFXInGameEvents>> instance_;
}

platform::Ref<SFXInGameEvents> SFXInGameEvents::instance() {
  return *instance_;
}

void SFXInGameEvents::Awake() {
  if (*instance_) platform::LogError("SFXInGameEvents::Awake : found more than one in-game event table in the scene");
  *instance_ = platform::Ref<SFXInGameEvents>::FromThis(this);
}

void SFXInGameEvents::OnDestroy() {
  if (instance_->Get() == this) instance_->Reset();
}
