#pragma once

#include <vector>

#include "app/common/PlayerRole.h"
#include "app/common/PlayerStatusSo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/gameevents/GameEventListener.h"

// Enables its components exactly while the local player has one role. It looks when enabled and again each
// time the local-role variable says the role changed; the role itself comes from the players registry.
class ComponentStatusByRole : public platform::Component, public platform::gameevents::GameEventListener {
 public:
  std::vector<platform::Ref<platform::Component>> components;
  PlayerStatusSo* playerStatus = nullptr;
  PlayerRole enableIfPlayerIs = PlayerRole::Undefined;

  void OnEnable() override;
  void OnDisable() override;
  void OnEventRaised(platform::gameevents::GameEvent& gameEvent) override;

 private:
  void Evaluate();
};
