/*
 * Answers ray casts by visiting the engine's objects and testing their colliders one by one, and
 * passes layer collision rules on to PhysicsWorld. The single-hit query takes the front of the
 * full sorted list, so both queries share the same filters and order.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform::physics {

Ref<SceneObject> RaycastHit::Object() const {
  return collider ? collider->GetSceneObjectRef() : Ref<SceneObject>();
}

void Physics::Configure(const PhysicsSettings& settings) {
  PhysicsWorld::Current().Configure(settings);
}

bool Physics::GetIgnoreLayerCollision(int first, int second) {
  return PhysicsWorld::Current().IgnoresLayers(first, second);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                            QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  CurrentEngine().ForEachObject([&](SceneObject& object) {
    // The return leaves only the lambda: this object is skipped and the walk goes on.
    if (!object.ActiveInHierarchy() || !mask.Contains(object.Layer())) return;
    for (auto& collider : object.GetComponents<Collider>()) {
      if (!collider->Enabled()) continue;
      if (collider->isTrigger && triggers == QueryTriggerInteraction::Ignore) continue;
      if (auto hit = collider->Raycast(ray, maxDistance)) hits.push_back(*hit);
    }
  });
  // The sort must be stable: hits at equal distance stay in visiting order, which is what decides
  // a tie in Raycast.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                           QueryTriggerInteraction triggers) {
  // Gathers and sorts all the hits to return one, so it costs as much as RaycastAll.
  auto hits = RaycastAll(ray, maxDistance, mask, triggers);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

}  // namespace platform::physics
