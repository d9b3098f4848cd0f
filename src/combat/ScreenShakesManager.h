#pragma once

#include <cstdint>
#include <vector>

#include "app/common/PlayerRole.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/json/EnumNames.h"

class ScreenShakeImpulseData;

// Plays the camera shakes of the run, through its single instance: one entry per type and role, played
// only on that role's camera while it is live.
class ScreenShakesManager : public platform::Component {
 public:
  enum class ScreenShakesTypesEnum : std::int32_t {
    None = 0,
    SmallRecoilShoot = 1,
    MidEarthquake = 2,
    MidShakeDamage = 3,
    StrongShakeBossDeath = 4,
  };

  // Editor values.
  platform::Ref<platform::camerarig::VirtualCamera> _cameraDriver;
  platform::Ref<platform::camerarig::VirtualCamera> _cameraShooter;

  // The instance that woke last on this device; empty before one has woken.
  static platform::Ref<ScreenShakesManager> Instance();

  // Plays the first entry of that type and role on the camera of the entry's role, when the local player
  // plays, that camera is live and the entry is not muted. A missing entry is logged as an error.
  void ImpulseScreenShake(ScreenShakesTypesEnum type, PlayerRole role);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Every entry on this object, in component order, collected on the first frame.
  std::vector<platform::Ref<ScreenShakeImpulseData>> _screenShakesDataList;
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
