/*
 * Ties the menu sound table to its class-level slot, claimed on Awake and given up on OnDestroy
 * unless a newer copy has replaced it.
 */
#include "app/audio/UIMenusEvents.h"

#include "app/common/NewestInstance.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Logger.h"

namespace {
NewestInstance<UIMenusEvents> instance_;
}

platform::Ref<UIMenusEvents> UIMenusEvents::instance() {
  return instance_.Get();
}

void UIMenusEvents::Awake() {
  instance_.TakeOver(this, "UIMenusEvents::Awake : found more than one menu event table in the scene");
}

void UIMenusEvents::OnDestroy() {
  instance_.Release(this);
}
