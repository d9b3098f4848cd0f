/*
 * Remembers, for each device, which pairs of kind and name were already reported; the place that
 * met the name is not part of the pair.
 */
#include "platform/engine/UnknownNameLog.h"

#include <set>
#include <string>

#include "platform/engine/Device.h"

namespace platform {
namespace {

DeviceLocal<std::set<std::string>> reported;

}  // namespace

bool LogUnknownOnce(std::string_view kind, std::string_view name, std::string_view where) {
  // The newline keeps kind "a", name "bc" apart from kind "ab", name "c".
  std::string key = std::string(kind) + '\n' + std::string(name);
  if (!reported->insert(key).second) return false;
  Device::Current().GetLog().Warning(std::string(where) + " : unknown " + std::string(kind) + " '" + std::string(name) +
                                     "', ignored");
  return true;
}

}  // namespace platform
