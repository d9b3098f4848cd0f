#pragma once

#include <memory>
#include <string>

#include "platform/engine/Vector2.h"

namespace platform::render {

class Texture2D;

// A picture by name: what an image or sprite renderer shows. Sprites are shared and never change.
struct Sprite {
  std::string name;
  float width = 0;
  float height = 0;
  Vector2 pivot{0.5f, 0.5f};
  // The texture it was made from, when it was made at run time.
  std::shared_ptr<const Texture2D> texture;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace platform::render
