#pragma once

#include <memory>

#include "platform/render/Texture2D.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

// A texture in a canvas, drawn as it is.
class RawImage : public Graphic {
 public:
  std::shared_ptr<const render::Texture2D> texture;
};

}  // namespace platform::ui
