#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/gameevents/GameVariable.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

// Shows the health as hearts of four points each, in the pictures of the local player's colour.
class HeartsManager : public platform::Component {
 public:
  // Five pictures each: empty, one quarter, half, three quarters, full.
  std::vector<platform::render::SpritePtr> aliceHearts;
  std::vector<platform::render::SpritePtr> bobHearts;
  platform::gameevents::IntVariable* playerCurrentHealth = nullptr;
  platform::gameevents::IntVariable* playerMaxHealth = nullptr;
  std::vector<platform::Ref<platform::ui::Image>> hearts;

  static constexpr int HEALTH_PER_HEART = 4;
  // Above this health the hearts are left as they are.
  static constexpr int MAX_SHOWN_HEALTH = 12;

  void Start() override;

  // Takes the pictures of the local player's colour: Bob's for pink, Alice's otherwise.
  void UpdateHeartList();
  void UpdateHeartsContent();

  const std::vector<platform::render::SpritePtr>& CurrentHearts() const { return currentHearts; }

 private:
  std::vector<platform::render::SpritePtr> currentHearts;
};
