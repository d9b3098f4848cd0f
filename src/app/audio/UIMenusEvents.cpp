#include "app/audio/UIMenusEvents.h"

#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Logger.h"

namespace {
platform::DeviceLocal<platform::Ref<UIMenusEvents>> instance_;
}

platform::Ref<UIMenusEvents> UIMenusEvents::instance() {
  return *instance_;
}

void UIMenusEvents::Awake() {
  if (*instance_) platform::LogError("UIMenusEvents::Awake : found more than one menu event table in the scene");
  *instance_ = platform::Ref<UIMenusEvents>::FromThis(this);
}

void UIMenusEvents::OnDestroy() {
  if (instance_->Get() == this) instance_->Reset();
}
