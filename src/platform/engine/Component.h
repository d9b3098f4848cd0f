#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace platform {

class SceneObject;
class Transform;
class Engine;

namespace physics {
class Collider;
struct Collision;
}  // namespace physics

// Behaviour attached to a scene object. Callbacks follow the usual component model:
// Awake once when its object is first active, OnEnable/OnDisable with activation, Start before
// the first Update, OnDestroy at the end of the frame the object or component is destroyed in.
class Component : public Object {
 public:
  ~Component() override;

  SceneObject& GetSceneObject() const;
  Ref<SceneObject> GetSceneObjectRef() const;
  Transform& GetTransform() const;
  const std::string& Name() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not destroyed.
  bool IsActiveAndEnabled() const;

  // Rises with each component the device creates: the order contacts are delivered in.
  std::uint64_t CreationIndex() const { return sequence_; }

  // Lower values update first; within one value, creation order.
  virtual int ExecutionOrder() const { return 0; }
  // The class name used in logs; defaults to the demangled type name without namespaces.
  virtual std::string TypeName() const;

  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInParent() const;

  // Runs the routine at once up to its first wait; it stops with its object's deactivation or destruction.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Contacts of a collider on this object (or on a child its body carries), with the other collider.
  // They reach every woken component of an active object, enabled or not.
  virtual void OnTriggerEnter(physics::Collider& /*other*/) {}
  virtual void OnTriggerStay(physics::Collider& /*other*/) {}
  virtual void OnTriggerExit(physics::Collider& /*other*/) {}
  virtual void OnCollisionEnter(const physics::Collision& /*collision*/) {}
  virtual void OnCollisionExit(const physics::Collision& /*collision*/) {}
  // A particle of another object's system hit a collider of this object, or a particle of this object's
  // system hit the other object (see ParticleSystemConfig's collision).
  virtual void OnParticleCollision(SceneObject& /*other*/) {}

 protected:
  Component() = default;

 private:
  friend class Engine;
  friend class SceneObject;

  std::shared_ptr<SceneObject> object_;
  Engine* engine_ = nullptr;
  std::uint64_t sequence_ = 0;
  int order_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable delivered and not yet matched by OnDisable
  bool started_ = false;
  bool pendingDestroy_ = false;
};

}  // namespace platform

#include "platform/engine/SceneObject.h"

namespace platform {

template <class T>
Ref<T> Component::GetComponent() const {
  return GetSceneObject().GetComponent<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
  return GetSceneObject().GetComponentInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent() const {
  return GetSceneObject().GetComponentInParent<T>();
}

}  // namespace platform
