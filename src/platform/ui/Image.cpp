/*
 * Looks up sprites by name and clamps the fill; a failed lookup keeps the sprite already set.
 */
#include "platform/ui/Image.h"

#include "platform/render/SpriteLibrary.h"

namespace platform::ui {

void Image::SetSprite(const std::string& name) {
  if (auto sprite = render::SpriteLibrary::Current().Find(name, "Image::SetSprite")) sprite_ = std::move(sprite);
}

void Image::SetFillAmount(float amount) {
  fillAmount_ = math::Clamp01(amount);
}

}  // namespace platform::ui
