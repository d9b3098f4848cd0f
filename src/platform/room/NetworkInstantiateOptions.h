#pragma once

#include <optional>

namespace platform::room {

// Creation options of a networked object; unset means the service default (not owned,
// takeover allowed, kept when the owner leaves, destroyed with the last client).
struct NetworkInstantiateOptions {
  std::optional<bool> ownedByClient;
  std::optional<bool> preventOwnershipTakeover;
  std::optional<bool> destroyWhenOwnerLeaves;
  std::optional<bool> destroyWhenLastClientLeaves;
};

}  // namespace platform::room
