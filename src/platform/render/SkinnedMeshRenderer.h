#pragma once

#include "platform/render/Renderer.h"

namespace platform::render {

// A renderer of a mesh bent by a skeleton; its materials behave as any renderer's.
class SkinnedMeshRenderer : public Renderer {};

}  // namespace platform::render
