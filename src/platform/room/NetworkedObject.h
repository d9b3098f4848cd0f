#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/room/ObjectModel.h"

namespace platform::room {

class RoomClient;

// The root component of an object created through the room: its id, owner and lifetime flags.
// Destroying the object (through the room client or the engine) destroys it for everyone.
class NetworkedObject final : public Component {
 public:
  std::uint64_t ObjectId() const { return objectId_; }
  const std::string& TemplateName() const { return templateName_; }
  // Null once the object has left the room.
  MetaModel* Meta() const { return model_ ? &model_->meta : nullptr; }
  std::int32_t OwnerId() const { return model_ ? model_->meta.OwnerId() : NO_CLIENT; }
  bool IsOwnedLocally() const { return model_ && model_->meta.IsOwnedLocally(); }
  // Itself or a parent networked object owned by the local client.
  bool IsOwnedLocallyInHierarchy() const;
  void SetOwnership();
  void RequestOwnership();
  void ClearOwnership();

  void OnDestroy() override;

  // Room-side.
  void Attach(std::weak_ptr<RoomClient> client, std::uint64_t objectId, std::string templateName,
              std::shared_ptr<ObjectModel> model);
  void Detach() { client_.reset(); }
  const std::shared_ptr<ObjectModel>& Model() const { return model_; }

 private:
  std::weak_ptr<RoomClient> client_;
  std::uint64_t objectId_ = 0;
  std::string templateName_;
  std::shared_ptr<ObjectModel> model_;
};

}  // namespace platform::room
