/*
 * Allocates a zeroed pixel buffer sized from the dimensions and format, accepts replacement bytes
 * only of exactly that size, and wraps the whole texture as a sprite that keeps it alive.
 */
#include "platform/render/Texture2D.h"

#include <stdexcept>

namespace platform::render {

Texture2D::Texture2D(int width, int height, TextureFormat format, std::string name)
    : width_(width), height_(height), format_(format), name_(std::move(name)) {
  if (width < 1 || height < 1)
    throw std::invalid_argument("Texture2D : a texture needs at least one pixel, got " + std::to_string(width) + "x" +
                                std::to_string(height));
  // Widening each factor first keeps the product out of int arithmetic, where it could overflow; 2
  // by 3 pixels of RGB24 give 18 bytes.
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                     static_cast<std::size_t>(BytesPerPixel(format)),
                 0);
}

int Texture2D::BytesPerPixel(TextureFormat format) {
  switch (format) {
    case TextureFormat::RGBA32: return 4;
    case TextureFormat::RGB24: return 3;
    case TextureFormat::Alpha8: return 1;
  }
  return 4;
}

void Texture2D::LoadRawTextureData(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() != pixels_.size())
    throw std::invalid_argument("Texture2D::LoadRawTextureData : expected " + std::to_string(pixels_.size()) +
                                " bytes, got " + std::to_string(bytes.size()));
  pixels_ = bytes;
}

SpritePtr Texture2D::CreateSprite(Vector2 pivot, const std::string& name) const {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name.empty() ? name_ : name;
  sprite->width = static_cast<float>(width_);
  sprite->height = static_cast<float>(height_);
  sprite->pivot = pivot;
  // Needs the texture to be owned by a shared_ptr already; otherwise this throws
  // std::bad_weak_ptr.
  sprite->texture = shared_from_this();
  return sprite;
}

}  // namespace platform::render
