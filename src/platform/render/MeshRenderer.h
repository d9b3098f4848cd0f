#pragma once

#include "platform/render/Renderer.h"

namespace platform::render {

// A renderer of a static mesh.
class MeshRenderer : public Renderer {};

}  // namespace platform::render
