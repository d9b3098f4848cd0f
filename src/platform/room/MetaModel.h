#pragma once

#include "platform/engine/Event.h"
#include "platform/room/ReplicatedModel.h"

namespace platform::room {

// Property 0 of a model or object: the owner client id and the lifetime flags. Ownership
// changes go through the server, which settles races in arrival order.
class MetaModel final : public PropertyBase {
 public:
  explicit MetaModel(ReplicatedModel& model);

  std::int32_t OwnerId() const { return value_.owner; }
  bool PreventOwnershipTakeover() const { return value_.Has(PREVENT_TAKEOVER); }
  bool DestroyWhenOwnerLeaves() const { return value_.Has(DESTROY_WHEN_OWNER_LEAVES); }
  bool DestroyWhenLastClientLeaves() const { return value_.Has(DESTROY_WHEN_LAST_CLIENT_LEAVES); }
  bool IsOwnedLocally() const;
  const MetaValue& Value() const { return value_; }

  // Makes the local client the owner at once; the server confirms or restores. Free when already owner.
  void SetOwnership();
  // Asks the server; the owner changes when its answer arrives. Free while owner or asking.
  void RequestOwnership();
  // Gives up an ownership this client holds; free when unowned.
  void ClearOwnership();

  // Raised with the new owner on every change, local or remote.
  Event<MetaModel&, std::int32_t> ownerIdDidChange;

  // Flags and owner before the model is first sent.
  void Initialise(const MetaValue& value);

  room::Value Current() const override { return value_; }
  void ReceiveRemote(const room::Value& value) override;
  void ReceiveInitial(const room::Value& value) override;
  void SetServerValue(const room::Value& value) override;
  void ShowServerValue() override;

 private:
  void Show(const MetaValue& value);
  void Raise();

  MetaValue value_;
  MetaValue server_;
  bool requesting_ = false;
};

}  // namespace platform::room
