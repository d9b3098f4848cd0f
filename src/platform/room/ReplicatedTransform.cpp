/*
 * Copies a pose between a scene object and its replicated model, in a direction chosen by
 * ownership. Update writes the model's pose to the object when another client owns it, while
 * LateUpdate writes the object's pose to the model when this client does, so neither overwrites
 * the other's source. The ownership calls pass straight to the model's meta and do nothing while
 * there is no model.
 */
#include "platform/room/ReplicatedTransform.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace platform::room {

void ReplicatedTransform::SetOwnership() {
  if (Model()) Model()->meta.SetOwnership();
}

void ReplicatedTransform::RequestOwnership() {
  if (Model()) Model()->meta.RequestOwnership();
}

void ReplicatedTransform::ClearOwnership() {
  if (Model()) Model()->meta.ClearOwnership();
}

void ReplicatedTransform::OnModelReplaced(ReplicatedTransformModel*, ReplicatedTransformModel* current) {
  // The creator's pose goes out with the spawn, so no copy stands at the origin until the first send.
  if (!current || !IsFreshModel() || !current->meta.IsOwnedLocally()) return;
  current->position = GetTransform().Position();
  current->rotation = GetTransform().Rotation();
}

void ReplicatedTransform::Update() {
  ReplicatedTransformModel* model = Model();
  if (!model || !model->IsBound()) return;
  const std::int32_t owner = model->meta.OwnerId();
  // Unowned poses stay where the last owner left them.
  if (owner == NO_CLIENT || model->meta.IsOwnedLocally()) return;
  if (syncPosition) GetTransform().SetPosition(model->position.Get());
  if (syncRotation) GetTransform().SetRotation(model->rotation.Get());
}

void ReplicatedTransform::LateUpdate() {
  ReplicatedTransformModel* model = Model();
  if (!model || !model->meta.IsOwnedLocally() || !(sendRate > 0)) return;
  sinceSend_ += GetSceneObject().GetEngine().GetTime().UnscaledDeltaTime();
  // At 20 per second the wait is 0.05 s; with 0.02 s frames the sum passes it on the third, at
  // 0.06.
  if (sinceSend_ < 1.0 / sendRate) return;
  sinceSend_ = 0;
  if (syncPosition) model->position = GetTransform().Position();
  if (syncRotation) model->rotation = GetTransform().Rotation();
}

}  // namespace platform::room
