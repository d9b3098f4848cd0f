#pragma once

#include <cstdint>

#include "app/common/PlayerRole.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/json/EnumNames.h"

// Plays the camera shakes of the run, through its single instance.
class ScreenShakesManager : public platform::Component {
 public:
  enum class ScreenShakesTypesEnum : std::int32_t {
    None = 0,
    SmallRecoilShoot = 1,
    MidEarthquake = 2,
    MidShakeDamage = 3,
    StrongShakeBossDeath = 4,
  };

  // The instance of this device; empty before one has woken.
  static platform::Ref<ScreenShakesManager> Instance();

  // Plays the shake on that role's camera when the local player plays and that camera is live.
  void ImpulseScreenShake(ScreenShakesTypesEnum type, PlayerRole role);

  void Awake() override;
  void OnDestroy() override;
};

template <>
struct platform::EnumNames<ScreenShakesManager::ScreenShakesTypesEnum> {
  using E = ScreenShakesManager::ScreenShakesTypesEnum;
  static constexpr EnumName<E> NAMES[] = {{E::None, "None"},
                                          {E::SmallRecoilShoot, "SmallRecoilShoot"},
                                          {E::MidEarthquake, "MidEarthquake"},
                                          {E::MidShakeDamage, "MidShakeDamage"},
                                          {E::StrongShakeBossDeath, "StrongShakeBossDeath"}};
};
