#include "platform/engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"

namespace platform {

Component::~Component() = default;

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
  if (engine_) engine_->Reconcile(*this);
}

bool Component::IsActiveAndEnabled() const {
  return live_ && !IsDestroyed();
}

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

RoutineHandle Component::StartRoutine(Routine routine) {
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
