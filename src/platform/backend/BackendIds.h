#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Random.h"

namespace platform::backend {

// Player ids, short codes and record ids: replayable when a seed is given, from OS entropy
// otherwise. Secrets never come from here.
class BackendIds {
 public:
  // 0 for OS entropy.
  explicit BackendIds(std::uint64_t seed);

  std::uint64_t NextWord();
  // That many random bytes, as hex.
  std::string RandomHex(int bytes);

 private:
  std::optional<Random> seeded_;
};

}  // namespace platform::backend
