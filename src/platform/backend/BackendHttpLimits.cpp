/*
 * Checks the limits one by one and throws std::invalid_argument at the first that is out of range.
 */
#include "platform/backend/BackendHttpLimits.h"

#include <stdexcept>
#include <string>

namespace platform::backend {
namespace {

void Require(bool condition, const char* what) {
  if (!condition) throw std::invalid_argument(std::string("BackendHttpLimits: ") + what);
}

}  // namespace

void BackendHttpLimits::Validate() const {
  // Written as "above 0" so that a NaN fails too, since it compares false.
  Require(requestReadSeconds > 0, "requestReadSeconds must be above 0 s");
  Require(replyWriteSeconds > 0, "replyWriteSeconds must be above 0 s");
  Require(keepAliveSeconds > 0, "keepAliveSeconds must be above 0 s");
  Require(maxRequestsPerConnection >= 1, "maxRequestsPerConnection must be at least 1");
  Require(maxConnections >= 1 && maxConnections <= 4096, "maxConnections must be 1 to 4096");
  // Lowering maxConnections alone can fail here: 8 with the default 16 per address throws.
  Require(maxConnectionsPerAddress >= 1 && maxConnectionsPerAddress <= maxConnections,
          "maxConnectionsPerAddress must be 1 to maxConnections");
}

}  // namespace platform::backend
