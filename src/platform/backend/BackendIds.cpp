/*
 * Draws random words from a seeded generator or the operating system and turns them into hex ids.
 */
#include "platform/backend/BackendIds.h"

#include "platform/net/Hmac.h"

namespace platform::backend {

BackendIds::BackendIds(std::uint64_t seed) {
  if (seed != 0) seeded_.emplace(seed);
}

std::uint64_t BackendIds::NextWord() {
  return seeded_ ? seeded_->NextULong() : net::OsEntropySeed();
}

// Takes each word's low byte first: 12 bytes use one whole word and half of the next, giving 24
// hex digits.
std::string BackendIds::RandomHex(int bytes) {
  std::string raw;
  while (static_cast<int>(raw.size()) < bytes) {
    std::uint64_t word = NextWord();
    for (int i = 0; i < 8 && static_cast<int>(raw.size()) < bytes; ++i) raw += static_cast<char>(word >> (8 * i));
  }
  return net::ToHex(raw);
}

}  // namespace platform::backend
