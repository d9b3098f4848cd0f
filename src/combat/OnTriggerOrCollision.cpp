/*
 * Collisions and trigger entries meet in one tag check that runs the wired calls. Both switches
 * start off, so the component stays idle until the scene turns one on.
 */
#include "combat/OnTriggerOrCollision.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

void OnTriggerOrCollision::OnCollisionEnter(const platform::physics::Collision& collision) {
  if (!onCollision) return;
  if (auto other = collision.Object()) Contact(*other);
}

void OnTriggerOrCollision::OnTriggerEnter(platform::physics::Collider& other) {
  if (onTrigger) Contact(other.GetSceneObject());
}

void OnTriggerOrCollision::Contact(const platform::SceneObject& other) {
  // One matching tag is enough, and the calls run once per contact however many tags match.
  const bool allowed =
      allowedTags.empty() || std::any_of(allowedTags.begin(), allowedTags.end(),
                                         [&](const std::string& tag) { return other.CompareTag(tag); });
  if (allowed) action.Invoke();
}
