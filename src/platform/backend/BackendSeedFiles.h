#pragma once

#include <string>

#include "platform/backend/BackendData.h"

namespace platform::backend {

// The title data and the catalog as the files in data/ hold them: title data {key: value} (a
// non-text value is stored as its JSON text), the catalog {"items": [{friendlyId, type, durable,
// prices: [{currency: amount}]}]}.
class BackendSeedFiles {
 public:
  // Loads each given file (an empty path skips it) into a store that has none of its kind yet, or
  // always when replace is set: the title data is replaced, catalog items updated in place.
  // Throws std::runtime_error on a file that cannot be read or is malformed, storing nothing.
  static void Load(BackendData& data, const std::string& titleDataFile, const std::string& catalogFile, bool replace);
};

}  // namespace platform::backend
