#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/room/ReplicatedModel.h"

namespace platform::room {

class RoomClient;

// A component bound to a replicated model: on a networked object (by its place in the
// template) or, with viewId set, a scene view bound to the room's model of that id.
class ReplicatedComponentBase : public Component {
 public:
  // Fixed in scene data for scene views; unset on networked objects' components.
  std::optional<std::uint32_t> viewId;

  bool HasModel() const { return model_ != nullptr; }
  // The bound model was created zero-initialised by this device.
  bool IsFreshModel() const { return fresh_; }
  ReplicatedModel* BaseModel() const { return model_.get(); }
  // Owned by the local client through the model's own meta or its object's (or a parent object's).
  bool IsOwnedLocallyInHierarchy() const;

  // Room-side: a new model of this component's type, and the bind.
  virtual std::shared_ptr<ReplicatedModel> CreateModel() const = 0;
  void BindModel(std::shared_ptr<ReplicatedModel> model, bool fresh);

 protected:
  virtual void OnBaseModelReplaced(ReplicatedModel* previous, ReplicatedModel* current) = 0;

 private:
  std::shared_ptr<ReplicatedModel> model_;
  bool fresh_ = false;
};

// A component whose model is M. OnModelReplaced(previous, current) runs on first bind and on
// each rebind, so the component moves its subscriptions.
template <class M>
class ReplicatedComponent : public ReplicatedComponentBase {
 public:
  M* Model() const { return static_cast<M*>(BaseModel()); }
  std::shared_ptr<ReplicatedModel> CreateModel() const override { return std::make_shared<M>(); }

 protected:
  virtual void OnModelReplaced(M* /*previous*/, M* /*current*/) {}

 private:
  void OnBaseModelReplaced(ReplicatedModel* previous, ReplicatedModel* current) override {
    OnModelReplaced(static_cast<M*>(previous), static_cast<M*>(current));
  }
};

}  // namespace platform::room
