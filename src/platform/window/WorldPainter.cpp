/*
 * Turns what the main camera sees into flat coloured triangles and draws them from far to near
 * without a depth buffer, so what covers what rests on one depth per primitive. Paint builds a
 * View and walks the scene; AddRenderer and AddParticles reduce components to screen polygons,
 * which end in AddFlat, where triangles go to scratch_ and their depth and range to primitives_.
 * After the walk the primitives are sorted and their triangles copied in that order to vertices_,
 * in runs that share a blend mode. The buffers and claimed_ outlive a paint, so each paint clears
 * what the last one left.
 */
#include "platform/window/WorldPainter.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "platform/engine/Device.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"

namespace platform::window {
namespace {

constexpr Color MAGENTA{1, 0, 1, 1};
constexpr int SPHERE_SEGMENTS = 16;
// World units; a particle never shrinks below a couple of pixels.
constexpr float PARTICLE_SIZE = 0.2f;
constexpr float MIN_PARTICLE_PIXELS = 2;
// Light from above and behind the viewer, so that a box's faces read apart.
const Vector3 LIGHT = Vector3{-0.3f, 1, -0.6f}.Normalized();

DeviceLocal<std::set<std::string>> warned;

SDL_Color ToSdl(Color colour) {
  const auto channel = [](float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
  return {channel(colour.r), channel(colour.g), channel(colour.b), channel(colour.a)};
}

// The factor runs from 0.55 on faces turned away from the light to 1 on one facing it; a normal
// pointing straight up gets about 0.92. Alpha is left alone, as it decides blending.
Color Lit(Color colour, Vector3 normal) {
  const float light = 0.55f + 0.45f * std::max(0.0f, Vector3::Dot(normal, LIGHT));
  return {colour.r * light, colour.g * light, colour.b * light, colour.a};
}

}  // namespace

struct WorldPainter::View {
  const render::Camera& camera;
  Vector3 position;
  Vector3 forward;
  float nearPlane;
  SDL_Rect viewport;
  float scale;         // viewport pixels per screen pixel
  float screenHeight;  // screen pixels
  float focal;         // viewport pixels per world unit at a distance of one

  // Measured along the view direction, not straight to the point, and negative behind the camera.
  float Depth(Vector3 world) const { return Vector3::Dot(world - position, forward); }
  // The viewport's offset is added here because Paint leaves the renderer's own viewport alone.
  // With viewport.y 10, screenHeight 100 and scale 2, a screen y of 30 lands at 150.
  SDL_FPoint ToViewport(Vector3 world) const {
    const Vector3 screen = camera.WorldToScreenPoint(world);
    return {static_cast<float>(viewport.x) + screen.x * scale,
            static_cast<float>(viewport.y) + (screenHeight - screen.y) * scale};
  }
};

void WorldPainter::Paint(const PaintTarget& target) {
  auto camera = render::Camera::Main();
  if (!camera) return;
  const Transform& pose = camera->GetTransform();
  const float scale = static_cast<float>(target.viewport.w) / static_cast<float>(render::Screen::Width());
  const float screenHeight = static_cast<float>(render::Screen::Height());
  // Half the scaled screen height spans tanHalf units at distance one: a field of view of 60
  // degrees and 1000 pixels give a focal of 500 / 0.577, about 866.
  const float tanHalf = std::tan(camera->fieldOfView * 0.5f * math::DEG2RAD);
  const View view{*camera,         pose.Position(), pose.Forward(), camera->nearClipPlane,
                  target.viewport, scale,           screenHeight,   screenHeight * scale * 0.5f / tanHalf};

  claimed_.clear();
  scratch_.clear();
  primitives_.clear();
  Device::Current().GetEngine().ForEachObject([&](SceneObject& object) {
    if (!object.ActiveInHierarchy() || (camera->cullingMask & (1 << object.Layer())) == 0) return;
    const float cull = camera->layerCullDistances[static_cast<std::size_t>(object.Layer())];
    const float far = cull > 0 ? cull : camera->farClipPlane;
    // Only the object's own position is tested against the far limit, so its shape goes as a
    // whole; the near plane is left to the methods that add shapes.
    const float depth = view.Depth(object.GetTransform().Position());
    if (depth > far) return;
    for (const auto& component : object.Components()) {
      if (!component->IsActiveAndEnabled()) continue;
      if (const auto* renderer = dynamic_cast<const render::Renderer*>(component.get())) {
        AddRenderer(view, *renderer);
      } else if (const auto* system = dynamic_cast<const render::ParticleSystem*>(component.get())) {
        AddParticles(view, *system);
      }
    }
  });

  // Far first; equal depths keep the scene's order, so a seeded run draws the same picture.
  std::stable_sort(primitives_.begin(), primitives_.end(),
                   [](const Primitive& a, const Primitive& b) { return a.depth > b.depth; });
  // Opaque runs are drawn without blending, which software drawing does far faster; far-first order holds.
  SDL_BlendMode previous = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(target.renderer, &previous);
  SDL_RenderSetClipRect(target.renderer, &target.viewport);
  const auto flush = [&](bool opaque) {
    if (vertices_.empty()) return;
    SDL_SetRenderDrawBlendMode(target.renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(target.renderer, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    vertices_.clear();
  };
  vertices_.clear();
  bool opaque = true;
  for (const Primitive& primitive : primitives_) {
    // An empty primitive may start at the end of scratch_, where there is no vertex to read a
    // colour from.
    if (primitive.count == 0) continue;
    const auto first = scratch_.begin() + static_cast<std::ptrdiff_t>(primitive.first);
    // One vertex speaks for the primitive because AddFlat gives all of them the same colour.
    const bool solid = first->color.a == 255;
    // A change of kind ends the run: solid, solid, translucent, solid makes three draw calls.
    if (solid != opaque) {
      flush(opaque);
      opaque = solid;
    }
    vertices_.insert(vertices_.end(), first, first + static_cast<std::ptrdiff_t>(primitive.count));
  }
  flush(opaque);
  SDL_SetRenderDrawBlendMode(target.renderer, previous);
  SDL_RenderSetClipRect(target.renderer, nullptr);
}

Color WorldPainter::Unknown(const std::string& name) {
  if (warned->insert(name).second)
    Device::Current().GetLog().Warning("WorldPainter : no colour for '" + name + "', drawn in magenta");
  return MAGENTA;
}

// Depends on scene order: with a collider on a parent and two child renderers without one, the
// first visited gets the shape and the second null, which AddRenderer turns into a unit box. An
// object's own collider is returned even when already claimed.
const physics::Collider* WorldPainter::ShapeFor(const render::Renderer& renderer) {
  const SceneObject* object = &renderer.GetSceneObject();
  if (auto own = object->GetComponent<physics::Collider>()) {
    claimed_.insert(own.Get());
    return own.Get();
  }
  for (object = object->Parent(); object != nullptr; object = object->Parent()) {
    if (auto above = object->GetComponent<physics::Collider>())
      return claimed_.insert(above.Get()).second ? above.Get() : nullptr;
  }
  return nullptr;
}

void WorldPainter::AddRenderer(const View& view, const render::Renderer& renderer) {
  std::string name;
  const auto found = palette_.ColourOf(renderer, name);
  const Color colour = found ? *found : Unknown(name);
  // Lines leave before ShapeFor, so they claim no collider that another renderer could use.
  if (const auto* line = dynamic_cast<const render::LineRenderer*>(&renderer)) {
    AddLine(view, *line, colour);
    return;
  }
  const physics::Collider* shape = ShapeFor(renderer);
  if (const auto* sphere = dynamic_cast<const physics::SphereCollider*>(shape)) {
    AddSphere(view, sphere->GetTransform().TransformPoint(sphere->center), sphere->WorldRadius(), colour);
  } else if (const auto* box = dynamic_cast<const physics::BoxCollider*>(shape)) {
    AddBox(view, box->GetSceneObject(), box->center, box->size, colour);
  } else {
    AddBox(view, renderer.GetSceneObject(), {}, Vector3::One(), colour);
  }
}

void WorldPainter::AddBox(const View& view, const SceneObject& space, Vector3 center, Vector3 size, Color colour) {
  const Transform& transform = space.GetTransform();
  const Vector3 half = size * 0.5f;
  const auto corner = [&](float x, float y, float z) {
    return transform.TransformPoint(center + Vector3{x * half.x, y * half.y, z * half.z});
  };
  // Each face by its outward axis, corners in turn around it.
  static constexpr std::array<std::array<float, 3>, 6> AXES{
      {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};
  for (const auto& axis : AXES) {
    const Vector3 n{axis[0], axis[1], axis[2]};
    // Two axes across the face.
    const Vector3 u = n.x != 0 ? Vector3{0, 1, 0} : Vector3{1, 0, 0};
    // For n = (0, 0, 1), u is (1, 0, 0) and v is (0, 1, 0), so the first corner is (-1, -1, 1) in
    // half sizes.
    const Vector3 v = Vector3::Cross(n, u);
    std::array<Vector3, 4> corners;
    const std::array<std::array<float, 2>, 4> signs{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    for (std::size_t i = 0; i < 4; ++i) {
      const Vector3 local = n + u * signs[i][0] + v * signs[i][1];
      corners[i] = corner(local.x, local.y, local.z);
    }
    const Vector3 worldNormal = transform.TransformDirection(n);
    const Vector3 faceCenter = (corners[0] + corners[2]) * 0.5f;
    // A face is kept only when its normal points back towards the camera; an edge-on face, with a
    // product of 0, is dropped too.
    if (Vector3::Dot(worldNormal, faceCenter - view.position) >= 0) continue;
    AddPolygon(view, corners.data(), 4, Lit(colour, worldNormal));
  }
}

// Walks the edges, keeping corners at or beyond the near plane and adding a point where an edge
// crosses it. A convex polygon gains at most one corner, so a quad ends with five at most, and
// kept has room for a count of up to seven.
void WorldPainter::AddPolygon(const View& view, const Vector3* corners, int count, Color colour) {
  std::array<Vector3, 8> kept;
  int keptCount = 0;
  for (int i = 0; i < count; ++i) {
    const Vector3 a = corners[i];
    const Vector3 b = corners[(i + 1) % count];
    const float da = view.Depth(a) - view.nearPlane;
    const float db = view.Depth(b) - view.nearPlane;
    if (da >= 0) kept[static_cast<std::size_t>(keptCount++)] = a;
    // The share of the way from a to b: 3 in front and 1 behind give 3 / 4.
    if ((da >= 0) != (db >= 0))
      kept[static_cast<std::size_t>(keptCount++)] = Vector3::LerpUnclamped(a, b, da / (da - db));
  }
  if (keptCount < 3) return;
  float depth = 0;
  flat_.clear();
  for (int i = 0; i < keptCount; ++i) {
    depth += view.Depth(kept[static_cast<std::size_t>(i)]);
    flat_.push_back(view.ToViewport(kept[static_cast<std::size_t>(i)]));
  }
  AddFlat(flat_, depth / static_cast<float>(keptCount), colour);
}

// Splits the polygon into a fan from its first point, so four points give triangles 0 1 2 and 0 2
// 3, six vertices. The range is kept as indices because scratch_ may move as it grows.
void WorldPainter::AddFlat(const std::vector<SDL_FPoint>& points, float depth, Color colour) {
  const SDL_Color sdl = ToSdl(colour);
  Primitive primitive{depth, scratch_.size(), 0};
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    for (const SDL_FPoint& point : {points[0], points[i], points[i + 1]}) scratch_.push_back({point, sdl, {0, 0}});
  }
  primitive.count = scratch_.size() - primitive.first;
  primitives_.push_back(primitive);
}

void WorldPainter::AddSphere(const View& view, Vector3 center, float radius, Color colour) {
  const float depth = view.Depth(center);
  if (depth < view.nearPlane) return;
  const SDL_FPoint middle = view.ToViewport(center);
  const float pixels = radius * view.focal / depth;
  flat_.clear();
  for (int i = 0; i < SPHERE_SEGMENTS; ++i) {
    const float angle = static_cast<float>(i) * 2 * math::PI / SPHERE_SEGMENTS;
    flat_.push_back({middle.x + pixels * std::cos(angle), middle.y + pixels * std::sin(angle)});
  }
  AddFlat(flat_, depth, colour);
}

void WorldPainter::AddLine(const View& view, const render::LineRenderer& line, Color colour) {
  const auto& points = line.Positions();
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    Vector3 a = points[i];
    Vector3 b = points[i + 1];
    const float da = view.Depth(a) - view.nearPlane;
    const float db = view.Depth(b) - view.nearPlane;
    if (da < 0 && db < 0) continue;
    // At most one end is cut, since segments wholly behind were passed over, and either way the
    // share is counted from a: da -1 and db 3 give 0.25.
    if (da < 0) a = Vector3::LerpUnclamped(a, b, da / (da - db));
    if (db < 0) b = Vector3::LerpUnclamped(a, b, da / (da - db));
    const SDL_FPoint pa = view.ToViewport(a);
    const SDL_FPoint pb = view.ToViewport(b);
    const float dx = pb.x - pa.x;
    const float dy = pb.y - pa.y;
    const float length = std::hypot(dx, dy);
    // Ends that land on the same point give no direction for the normal, and the division below
    // would be by zero.
    if (length <= 0) continue;
    // Each end gets its own half width, so the strip tapers with distance but stays at least one
    // pixel wide: width 0.1, focal 800 and depth 10 give 8 pixels, 4 to each side.
    const float wa = std::max(1.0f, line.widthMultiplier * view.focal / view.Depth(a)) * 0.5f;
    const float wb = std::max(1.0f, line.widthMultiplier * view.focal / view.Depth(b)) * 0.5f;
    const float nx = -dy / length;
    const float ny = dx / length;
    flat_ = {{pa.x + nx * wa, pa.y + ny * wa},
             {pb.x + nx * wb, pb.y + ny * wb},
             {pb.x - nx * wb, pb.y - ny * wb},
             {pa.x - nx * wa, pa.y - ny * wa}};
    AddFlat(flat_, (view.Depth(a) + view.Depth(b)) * 0.5f, colour);
  }
}

void WorldPainter::AddParticles(const View& view, const render::ParticleSystem& system) {
  if (system.GetParticles(particles_) == 0) return;
  std::string name;
  const auto found = palette_.ColourOf(system, name);
  const Color colour = found ? *found : Unknown(name);
  for (const render::Particle& particle : particles_) {
    const float depth = view.Depth(particle.position);
    if (depth < view.nearPlane) continue;
    const SDL_FPoint middle = view.ToViewport(particle.position);
    // With a focal of 800, depth 16 gives 10 pixels and a half of 5, while depth 100 gives 1.6,
    // raised to 2.
    const float half = std::max(MIN_PARTICLE_PIXELS, PARTICLE_SIZE * view.focal / depth) * 0.5f;
    flat_ = {{middle.x - half, middle.y - half},
             {middle.x + half, middle.y - half},
             {middle.x + half, middle.y + half},
             {middle.x - half, middle.y + half}};
    AddFlat(flat_, depth, colour);
  }
}

}  // namespace platform::window
