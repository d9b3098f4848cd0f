/*
 * Checks a configuration field by field and throws at the first value out of range.
 */
#include "platform/room/RoomClientConfig.h"

#include <stdexcept>
#include <string>

namespace platform::room {

void RoomClientConfig::Validate() const {
  auto fail = [](const char* what) { throw std::invalid_argument(std::string("RoomClientConfig: ") + what); };
  // Written as a negated comparison so that NaN, which fails every ordering test, is refused too.
  if (!(peerTimeout > 0)) fail("peerTimeout must be above 0 s");
  if (!(connectTimeout > 0)) fail("connectTimeout must be above 0 s");
  if (!(pingInterval > 0)) fail("pingInterval must be above 0 s");
  if (maxMessageBytes < 1024 || maxMessageBytes > 1024 * 1024) fail("maxMessageBytes must be in [1 KiB, 1 MiB]");
  // With the default 32768 message bytes, text may take up to 32704.
  if (maxTextBytes < 1 || maxTextBytes + 64 > maxMessageBytes)
    fail("maxTextBytes must be in [1, maxMessageBytes - 64]");
  if (!(maxClockSlew > 0 && maxClockSlew < 1)) fail("maxClockSlew must be in (0, 1)");
}

}  // namespace platform::room
