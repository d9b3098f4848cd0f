/*
 * Keeps the class-level instance of the in-game sound table current: waking takes the slot over,
 * and destruction empties it only if this copy still holds it.
 */
#include "app/audio/SFXInGameEvents.h"

#include "app/common/NewestInstance.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Logger.h"

namespace {
NewestInstance<SFXInGameEvents> instance_;
}

platform::Ref<SFXInGameEvents> SFXInGameEvents::instance() {
  return instance_.Get();
}

void SFXInGameEvents::Awake() {
  instance_.TakeOver(this, "SFXInGameEvents::Awake : found more than one in-game event table in the scene");
}

void SFXInGameEvents::OnDestroy() {
  instance_.Release(this);
}
