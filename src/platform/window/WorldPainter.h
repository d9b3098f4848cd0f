#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"
#include "platform/render/ParticleSystem.h"
#include "platform/window/PaintTarget.h"
#include "platform/window/ShapePalette.h"

namespace platform {
class SceneObject;
}

namespace platform::physics {
class Collider;
}

namespace platform::render {
class Camera;
class LineRenderer;
class Renderer;
}  // namespace platform::render

namespace platform::window {

// Draws the current device's world as its phone's renderer would: through the live main camera (pose with
// its shake, field of view, clip planes, culling mask and per-layer distances), every visible renderer as
// its shape (the box or sphere of its object's collider, else of the nearest collider above it that no
// other renderer took, else a unit box in its object's space), line renderers as strips, live particles as
// points, far first. A shape without a colour is drawn in magenta, with one warning per name and device.
class WorldPainter {
 public:
  explicit WorldPainter(ShapePalette palette) : palette_(std::move(palette)) {}

  // Over what the target's viewport holds; nothing without a main camera. Runs in the device's scope.
  void Paint(const PaintTarget& target);

 private:
  struct View;
  struct Primitive {
    float depth = 0;
    std::size_t first = 0;
    std::size_t count = 0;
  };

  void AddRenderer(const View& view, const render::Renderer& renderer);
  void AddBox(const View& view, const SceneObject& space, Vector3 center, Vector3 size, Color colour);
  void AddSphere(const View& view, Vector3 center, float radius, Color colour);
  void AddLine(const View& view, const render::LineRenderer& line, Color colour);
  void AddParticles(const View& view, const render::ParticleSystem& system);
  // A convex polygon in world space, cut at the near plane.
  void AddPolygon(const View& view, const Vector3* corners, int count, Color colour);
  // A screen-space polygon already in viewport pixels.
  void AddFlat(const std::vector<SDL_FPoint>& points, float depth, Color colour);
  const physics::Collider* ShapeFor(const render::Renderer& renderer);
  // Magenta, warning the first time the device meets the name.
  static Color Unknown(const std::string& name);

  ShapePalette palette_;
  std::unordered_set<const physics::Collider*> claimed_;
  std::vector<SDL_Vertex> scratch_;
  std::vector<Primitive> primitives_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<SDL_FPoint> flat_;
  std::vector<render::Particle> particles_;
};

}  // namespace platform::window
