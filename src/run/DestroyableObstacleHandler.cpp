/*
 * Swaps the obstacle's children for a burst effect when a car enters its trigger; contacts with
 * other objects are ignored.
 */
#include "run/DestroyableObstacleHandler.h"

#include "combat/CarController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"

void DestroyableObstacleHandler::OnTriggerEnter(platform::physics::Collider& other) {
  if (!other.GetComponent<CarController>()) return;
  // A copy: the burst is added as a child below.
  const auto children = GetSceneObject().Children();
  // Done before the burst is created, so the burst is not switched off along with the old
  // children.
  for (const auto& child : children) child->SetActive(false);
  platform::InstantiateOptions options;
  options.parent = GetSceneObjectRef();
  options.position = other.GetTransform().Position();
  options.rotation = platform::Quaternion::Identity();
  platform::Instantiate(_explosionPrefab, std::move(options));
}
