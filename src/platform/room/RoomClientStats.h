/*
 * Counters that start at zero; RoomConnection raises the message and byte counts, and RoomClient
 * exposes the set read-only through Stats.
 */
#pragma once

#include <cstdint>

namespace platform::room {

struct RoomClientStats {
  std::uint64_t localRefusals = 0;
  std::uint64_t serverRefusals = 0;
  std::uint64_t repeatedDestroys = 0;
  std::uint64_t unknownProperties = 0;
  std::uint64_t staleUnreliable = 0;
  std::uint64_t bytesSent = 0;
  std::uint64_t bytesReceived = 0;
  std::uint64_t messagesSent = 0;
  std::uint64_t messagesReceived = 0;
};

}  // namespace platform::room
