#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/render/Sprite.h"

namespace platform::render {

enum class TextureFormat { RGBA32, RGB24, Alpha8 };

// Pixels held in memory, without mipmaps: what a downloaded picture becomes.
class Texture2D : public std::enable_shared_from_this<Texture2D> {
 public:
  // Sizes below one pixel are refused with std::invalid_argument.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, std::string name = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  TextureFormat Format() const { return format_; }
  const std::string& Name() const { return name_; }
  static int BytesPerPixel(TextureFormat format);

  // Copies raw pixel bytes; a size other than width × height × bytes per pixel is refused
  // with std::invalid_argument and leaves the pixels as they were.
  void LoadRawTextureData(const std::vector<std::uint8_t>& bytes);
  const std::vector<std::uint8_t>& RawTextureData() const { return pixels_; }

  // A sprite of the whole texture with the given pivot (0..1 on each axis).
  SpritePtr CreateSprite(Vector2 pivot = {0.5f, 0.5f}, const std::string& name = {}) const;

 private:
  int width_;
  int height_;
  TextureFormat format_;
  std::string name_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace platform::render
