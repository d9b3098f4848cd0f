#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/room/Protocol.h"

namespace platform::room {

// A model's values without its class: what a client holds for a model it has not bound yet.
struct ModelData {
  struct Child;
  std::map<std::uint32_t, Value> properties;
  // Server sequence of values that travelled as unreliable ones.
  std::map<std::uint32_t, std::uint64_t> sequences;
  std::vector<Child> children;  // acceptance order

  // The child model at the end of the steps, or null.
  ModelData* Find(const std::vector<PathStep>& steps);
  // Applies a Set, AddChild or RemoveChild record whose path ends at this model.
  void Apply(const Record& record);
};

struct ModelData::Child {
  std::uint32_t collection = 0;
  CollectionKind kind = CollectionKind::Set;
  std::uint64_t key = 0;
  ModelData data;
};

}  // namespace platform::room
