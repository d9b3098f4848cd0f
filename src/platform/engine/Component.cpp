/*
 * Links a component to its scene object and engine, and hands enabling and routines over to the
 * engine.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/engine/TypeName.h"

namespace platform {

Component::~Component() = default;

// Engine::Attach fills object_, so a call from a constructor throws, also through GetTransform or
// Name.
SceneObject& Component::GetSceneObject() const {
  if (!object_) throw NullReferenceError("Component : not attached to an object");
  return *object_;
}

Ref<SceneObject> Component::GetSceneObjectRef() const {
  return Ref<SceneObject>(object_);
}

Transform& Component::GetTransform() const {
  return GetSceneObject().GetTransform();
}

const std::string& Component::Name() const {
  return GetSceneObject().Name();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The engine may run OnEnable or OnDisable before this returns. An unattached component just
  // keeps the flag.
  if (engine_) engine_->Reconcile(*this);
}

bool Component::IsActiveAndEnabled() const {
  // Engine::Reconcile sets live_ from the enabled flag and the object's activity, so neither is
  // tested again here.
  return live_ && !IsDestroyed();
}

std::string Component::TypeName() const {
  return SimpleTypeName(typeid(*this));
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // engine_ is tested first because GetSceneObject throws on an unattached component, which gets
  // an empty handle and no log entry.
  if (!engine_ || !GetSceneObject().ActiveInHierarchy() || IsDestroyed()) {
    if (engine_)
      engine_->GetLog().Error(TypeName() + "::StartRoutine : the routine cannot start, '" + Name() + "' is inactive");
    return {};
  }
  return engine_->Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  if (engine_) engine_->Routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (engine_) engine_->Routines().StopAll(*this);
}

}  // namespace platform
