#pragma once

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/render/Sprite.h"

namespace platform::render {

// Shows a sprite in the world.
class SpriteRenderer : public Component {
 public:
  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  // By name from the device's sprite library; an unknown name is logged once and changes nothing.
  void SetSprite(const std::string& name);
  // The shown sprite's name; empty when none.
  std::string SpriteName() const { return sprite_ ? sprite_->name : std::string(); }

  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  bool IsVisible() const { return IsActiveAndEnabled() && sprite_ != nullptr && color.a > 0; }

 private:
  SpritePtr sprite_;
};

}  // namespace platform::render
