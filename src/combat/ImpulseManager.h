#pragma once

#include "app/common/ScreenShakeData.h"
#include "platform/camerarig/ImpulseSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"
#include "platform/gameevents/GameEvent.h"
#include "platform/gameevents/GameEventListener.h"

// Two shakes started by shared game events: while enabled, the small event plays the small shake and the
// big event the big one, each shaped by its tuning asset.
class ImpulseManager : public platform::Component, public platform::gameevents::GameEventListener {
 public:
  // Editor values.
  platform::Ref<platform::camerarig::ImpulseSource> impulseSource;
  platform::Vector3 shakeVelocity{0, -1, 0};
  platform::gameevents::GameEvent* SmallImpulseEvent = nullptr;
  platform::gameevents::GameEvent* BigImpulseEvent = nullptr;
  ScreenShakeData SmallImpulseData;
  ScreenShakeData BigImpulseData;

  void OnEnable() override;
  void OnDisable() override;
  void OnEventRaised(platform::gameevents::GameEvent& gameEvent) override;

 private:
  void PlayScreenShake(const ScreenShakeData& data);
};
