/*
 * Checks layer definitions first and ignored pairs second, throwing at the first bad entry and
 * changing nothing. A pair's names only have to be non-empty here; whether they name a layer is
 * not checked.
 */
#include "platform/physics/PhysicsSettings.h"

#include <set>
#include <stdexcept>

#include "platform/physics/LayerMask.h"

namespace platform::physics {

void PhysicsSettings::Validate() const {
  std::set<int> numbers;
  std::set<std::string> names;
  for (const auto& definition : layers) {
    const std::string entry = "layer " + std::to_string(definition.layer) + " '" + definition.name + "'";
    if (definition.layer < 0 || definition.layer >= LayerMask::LAYER_COUNT)
      throw std::invalid_argument("PhysicsSettings : " + entry + " is outside 0..31");
    if (definition.name.empty()) throw std::invalid_argument("PhysicsSettings : " + entry + " has no name");
    // insert reports false when the number is already there, so a second entry for layer 8 is
    // refused even under another name.
    if (!numbers.insert(definition.layer).second)
      throw std::invalid_argument("PhysicsSettings : " + entry + " defines that layer a second time");
    // With one name on two numbers, NameToLayer could reach only the lower one.
    if (!names.insert(definition.name).second)
      throw std::invalid_argument("PhysicsSettings : " + entry + " reuses a name");
  }
  for (const auto& pair : ignoredPairs) {
    if (pair.first.empty() || pair.second.empty())
      throw std::invalid_argument("PhysicsSettings : an ignored pair ('" + pair.first + "', '" + pair.second +
                                  "') needs two layer names");
  }
}

}  // namespace platform::physics
