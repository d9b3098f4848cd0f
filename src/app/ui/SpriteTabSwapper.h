/*
 * Holds the two looks of a tab and the state that chooses between them. activeState is both the
 * starting state, applied in Start, and the record of the last one drawn, which
 * SpriteTabColorPicker reads when it replaces the sprites.
 */
#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// A tab drawn active or passive: its sprite, and optionally its scale, its colour and its title's scale.
class SpriteTabSwapper : public platform::Component {
 public:
  platform::render::SpritePtr active;
  platform::render::SpritePtr passive;
  // When false, the two scales below are ignored.
  bool scaleChange = false;
  platform::Vector3 activeScale{1, 1, 1};
  platform::Vector3 inactiveScale{1, 1, 1};
  bool colorChange = false;
  platform::Color activeColor = platform::Color::White();
  platform::Color inactiveColor = platform::Color::White();
  // Optional; when set, it is scaled whatever scaleChange says.
  platform::Ref<platform::ui::Text> tabTitle;
  platform::Vector3 tabTitleActiveScale{1, 1, 1};
  platform::Vector3 tabTitleInactiveScale{1, 1, 1};
  bool activeState = false;

  void Awake() override;
  void Start() override;
  void SetTabActive(bool isActive);
  void ToggleTab();

 private:
  platform::Ref<platform::ui::Image> _image;
  platform::Ref<platform::ui::RectTransform> _rect;
};
