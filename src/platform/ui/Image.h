#pragma once

#include <string>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

enum class ImageType { Simple, Sliced, Tiled, Filled };

// A sprite in a canvas; a filled image shows only the fill amount of it.
class Image : public Graphic {
 public:
  const render::SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(render::SpritePtr sprite) { sprite_ = std::move(sprite); }
  // By name from the device's sprite library; an unknown name is logged once and changes nothing.
  void SetSprite(const std::string& name);
  // The shown sprite's name; empty when none.
  std::string SpriteName() const { return sprite_ ? sprite_->name : std::string(); }

  ImageType type = ImageType::Simple;
  bool preserveAspect = false;
  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);

 private:
  render::SpritePtr sprite_;
  float fillAmount_ = 1;
};

}  // namespace platform::ui
