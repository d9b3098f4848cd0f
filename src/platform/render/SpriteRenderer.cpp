/*
 * Resolves a sprite name through the current device's library and assigns only a found sprite.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/SpriteLibrary.h"

namespace platform::render {

void SpriteRenderer::SetSprite(const std::string& name) {
  if (auto sprite = SpriteLibrary::Current().Find(name, "SpriteRenderer::SetSprite")) sprite_ = std::move(sprite);
}

}  // namespace platform::render
