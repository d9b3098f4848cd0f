#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/engine/Ray.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/RaycastHit.h"

namespace platform::physics {

enum class QueryTriggerInteraction { Collide, Ignore };

// Queries against the current device's colliders, and its collision matrix.
class Physics {
 public:
  // Validates the settings (std::invalid_argument naming the bad entry), names their layers and
  // replaces the collision matrix; a pair naming an undefined layer is logged once by name and left out.
  static void Configure(const PhysicsSettings& settings);
  // Whether colliders on these two layers never touch.
  static bool GetIgnoreLayerCollision(int first, int second);

  static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

  // The nearest hit of enabled colliders on active objects in the mask's layers; on a tie the first in
  // hierarchy order. A ray starting inside a shape does not hit it.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = INFINITE_DISTANCE,
                                           LayerMask mask = LayerMask::DefaultRaycastLayers(),
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  // Every hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITE_DISTANCE,
                                            LayerMask mask = LayerMask::DefaultRaycastLayers(),
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
};

}  // namespace platform::physics
