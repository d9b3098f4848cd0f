#pragma once

#include <vector>

#include "platform/engine/Event.h"
#include "platform/room/ReplicatedModel.h"

namespace platform::room {

// A set of child models. Iteration follows the server's acceptance order, the same on every device.
template <class Child>
class ModelSet final : public CollectionBase {
 public:
  ModelSet(ReplicatedModel& owner, std::uint32_t id, const char* name)
      : CollectionBase(owner, id, name, CollectionKind::Set) {}

  // Adds a new child model; raises modelAdded at once.
  Child& Add() { return static_cast<Child&>(AddLocal(NextKey())); }
  // Removes a child; false when it is not in the set.
  bool Remove(const Child& child) {
    for (auto& entry : entries_) {
      if (entry.model.get() == &child) return RemoveLocal(entry.key);
    }
    return false;
  }
  std::vector<Child*> Items() const {
    std::vector<Child*> items;
    items.reserve(entries_.size());
    for (auto& entry : entries_) items.push_back(static_cast<Child*>(entry.model.get()));
    return items;
  }

  // (set, child, remote)
  Event<ModelSet&, Child&, bool> modelAdded;
  Event<ModelSet&, Child&, bool> modelRemoved;

 private:
  std::shared_ptr<ReplicatedModel> MakeChild() const override { return std::make_shared<Child>(); }
  void RaiseAdded(std::uint64_t, ReplicatedModel& child, bool remote) override {
    modelAdded.Invoke(*this, static_cast<Child&>(child), remote);
  }
  void RaiseRemoved(std::uint64_t, ReplicatedModel& child, bool remote) override {
    modelRemoved.Invoke(*this, static_cast<Child&>(child), remote);
  }
};

}  // namespace platform::room
