#pragma once

#include "platform/room/ReplicatedComponent.h"
#include "platform/room/ReplicatedTransformModel.h"

namespace platform::room {

// Sends its object's world pose while the local client owns the model, at sendRate per second,
// unreliably (stale poses are dropped by sequence); the other devices apply the latest pose.
class ReplicatedTransform final : public ReplicatedComponent<ReplicatedTransformModel> {
 public:
  // Off: each device places the object itself; rotation still follows.
  bool syncPosition = true;
  bool syncRotation = true;
  // Poses per second sent by the owner.
  double sendRate = 20;

  bool IsOwnedLocally() const { return Model() && Model()->meta.IsOwnedLocally(); }
  void SetOwnership();
  void RequestOwnership();
  void ClearOwnership();

  void Update() override;
  void LateUpdate() override;

 protected:
  void OnModelReplaced(ReplicatedTransformModel* previous, ReplicatedTransformModel* current) override;

 private:
  double sinceSend_ = 0;
};

}  // namespace platform::room
