#pragma once

#include <vector>

#include "platform/engine/Event.h"
#include "platform/room/ReplicatedModel.h"

namespace platform::room {

// Child models keyed by uint32. When two devices add one key at once, the first add the
// server accepts wins and replaces the other device's entry.
template <class Child>
class ModelDictionary final : public CollectionBase {
 public:
  ModelDictionary(ReplicatedModel& owner, std::uint32_t id, const char* name)
      : CollectionBase(owner, id, name, CollectionKind::Dictionary) {}

  // Adds an entry; an existing key gives the entry already there.
  Child& Add(std::uint32_t key) {
    if (auto* existing = TryGet(key)) return *existing;
    return static_cast<Child&>(AddLocal(key));
  }
  Child* TryGet(std::uint32_t key) const { return static_cast<Child*>(FindChild(key)); }
  bool ContainsKey(std::uint32_t key) const { return FindChild(key) != nullptr; }
  bool Remove(std::uint32_t key) { return RemoveLocal(key); }
  // (key, child) in acceptance order.
  std::vector<std::pair<std::uint32_t, Child*>> Items() const {
    std::vector<std::pair<std::uint32_t, Child*>> items;
    for (auto& entry : entries_)
      items.emplace_back(static_cast<std::uint32_t>(entry.key), static_cast<Child*>(entry.model.get()));
    return items;
  }

  // (dictionary, key, child, remote)
  Event<ModelDictionary&, std::uint32_t, Child&, bool> modelAdded;
  Event<ModelDictionary&, std::uint32_t, Child&, bool> modelRemoved;

 private:
  std::shared_ptr<ReplicatedModel> MakeChild() const override { return std::make_shared<Child>(); }
  void RaiseAdded(std::uint64_t key, ReplicatedModel& child, bool remote) override {
    modelAdded.Invoke(*this, static_cast<std::uint32_t>(key), static_cast<Child&>(child), remote);
  }
  void RaiseRemoved(std::uint64_t key, ReplicatedModel& child, bool remote) override {
    modelRemoved.Invoke(*this, static_cast<std::uint32_t>(key), static_cast<Child&>(child), remote);
  }
};

}  // namespace platform::room
