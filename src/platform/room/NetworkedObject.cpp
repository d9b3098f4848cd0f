/*
 * Passes ownership calls to the object's meta model, doing nothing without a model, and tells the
 * room client when the engine destroys the object.
 */
#include "platform/room/NetworkedObject.h"

#include "platform/engine/SceneObject.h"
#include "platform/room/RoomClient.h"

namespace platform::room {

bool NetworkedObject::IsOwnedLocallyInHierarchy() const {
  // Starts at the object itself, so its own ownership counts too.
  for (SceneObject* object = &GetSceneObject(); object != nullptr; object = object->Parent()) {
    if (auto networked = object->GetComponent<NetworkedObject>(); networked && networked->IsOwnedLocally()) return true;
  }
  return false;
}

void NetworkedObject::SetOwnership() {
  if (model_) model_->meta.SetOwnership();
}

void NetworkedObject::RequestOwnership() {
  if (model_) model_->meta.RequestOwnership();
}

void NetworkedObject::ClearOwnership() {
  if (model_) model_->meta.ClearOwnership();
}

void NetworkedObject::Attach(std::weak_ptr<RoomClient> client, std::uint64_t objectId, std::string templateName,
                             std::shared_ptr<ObjectModel> model) {
  client_ = std::move(client);
  objectId_ = objectId;
  templateName_ = std::move(templateName);
  model_ = std::move(model);
}

void NetworkedObject::OnDestroy() {
  // The link is empty after Detach, so an object the room already removed does not report its
  // destruction again.
  if (auto client = client_.lock()) client->NetworkedObjectDestroyed(objectId_, this);
  client_.reset();
}

}  // namespace platform::room
