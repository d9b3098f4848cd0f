/*
 * Checks a room server configuration field by field and throws on the first value out of range, so
 * a later bad field stays unreported until the earlier one is put right.
 */
#include "platform/room/RoomServerConfig.h"

#include <stdexcept>

namespace platform::room {

void RoomServerConfig::Validate() const {
  auto fail = [](const char* what) { throw std::invalid_argument(std::string("RoomServerConfig: ") + what); };
  // Negated comparisons also catch NaN, for which every comparison is false.
  if (!(peerTimeout > 0)) fail("peerTimeout must be above 0 s");
  if (!(helloTimeout > 0)) fail("helloTimeout must be above 0 s");
  if (!(admissionTimeout > 0)) fail("admissionTimeout must be above 0 s");
  if (!(emptyRoomGrace >= 0)) fail("emptyRoomGrace must not be negative");
  if (maxMessageBytes < 1024 || maxMessageBytes > 1024 * 1024) fail("maxMessageBytes must be in [1 KiB, 1 MiB]");
  // With maxMessageBytes at its lowest, 1024, the longest text allowed is 960 bytes.
  if (maxTextBytes < 1 || maxTextBytes + 64 > maxMessageBytes)
    fail("maxTextBytes must be in [1, maxMessageBytes - 64]");
  if (maxClientsPerRoom < 1) fail("maxClientsPerRoom must be at least 1");
  if (maxObjectsPerRoom < 1 || maxViewsPerRoom < 1 || maxChildrenPerCollection < 1 || maxPropertiesPerModel < 1)
    fail("room limits must be at least 1");
  if (maxPendingBatchBytes < maxMessageBytes) fail("maxPendingBatchBytes must be at least maxMessageBytes");
}

}  // namespace platform::room
