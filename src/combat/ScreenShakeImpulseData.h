#pragma once

#include "app/common/PlayerRole.h"
#include "combat/ScreenShakesManager.h"
#include "platform/camerarig/ImpulseSource.h"

// One shake of the screen shakes manager: an impulse source with the type and role it answers to.
class ScreenShakeImpulseData : public platform::camerarig::ImpulseSource {
 public:
  // Editor values.
  ScreenShakesManager::ScreenShakesTypesEnum _type = ScreenShakesManager::ScreenShakesTypesEnum::None;
  PlayerRole _role = PlayerRole::Undefined;
  bool _muted = false;

  ScreenShakesManager::ScreenShakesTypesEnum Type() const { return _type; }
  PlayerRole Role() const { return _role; }
  bool Muted() const { return _muted; }
};
