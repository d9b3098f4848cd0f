#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Text.h"

// A read-out panel of boss positions and speed; nothing feeds it yet.
class BossDebug : public platform::Component {
 public:
  // The panel that woke last on this device; empty when none.
  static platform::Ref<BossDebug> Instance();

  platform::Ref<platform::ui::Text> bossSpeed;
  platform::Ref<platform::ui::Text> bossZ;
  platform::Ref<platform::ui::Text> driverZ;
  platform::Ref<platform::ui::Text> onlineZ;
  platform::Ref<platform::ui::Text> bossOnlineZ;

  void SetBossSpeed(float num);
  // Each shows the position's depth coordinate only.
  void SetBossZ(platform::Vector3 position);
  void SetDriverZ(platform::Vector3 position);
  void SetOnlineZ(platform::Vector3 position);
  void SetBossOnlineZ(platform::Vector3 position);

  void Awake() override;
  void OnDestroy() override;
};
