/*
 * Looks up the other collider's object, or gives an empty reference without a collider.
 */
#include "platform/physics/Collision.h"

#include "platform/physics/Collider.h"

namespace platform::physics {

Ref<SceneObject> Collision::Object() const {
  return collider ? collider->GetSceneObjectRef() : Ref<SceneObject>();
}

}  // namespace platform::physics
