/*
 * Ties a component to its replicated model: ownership is looked up on the model first, then on the
 * object and its parents, and a rebind is passed on to the subclass.
 */
#include "platform/room/ReplicatedComponent.h"

#include "platform/engine/SceneObject.h"
#include "platform/room/NetworkedObject.h"

namespace platform::room {

bool ReplicatedComponentBase::IsOwnedLocallyInHierarchy() const {
  if (model_ && model_->Meta() && model_->Meta()->IsOwnedLocally()) return true;
  for (SceneObject* object = &GetSceneObject(); object != nullptr; object = object->Parent()) {
    if (auto networked = object->GetComponent<NetworkedObject>(); networked && networked->IsOwnedLocally()) return true;
  }
  return false;
}

void ReplicatedComponentBase::BindModel(std::shared_ptr<ReplicatedModel> model, bool fresh) {
  // Holds the old model until the callback returns.
  auto previous = std::move(model_);
  model_ = std::move(model);
  fresh_ = fresh;
  // Rebinding the same model updates only fresh_.
  if (previous == model_) return;
  OnBaseModelReplaced(previous.get(), model_.get());
}

}  // namespace platform::room
