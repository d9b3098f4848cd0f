/*
 * Turns shake entries from the editor's data into the camera rig's impulse definitions and checks
 * the list. Checking stops at the first bad entry, and its shape is judged by the definition built
 * from it.
 */
#include "scenes/ScreenShakesConfig.h"

#include <stdexcept>
#include <string>

platform::camerarig::ImpulseDefinition ScreenShakeEntryConfig::Definition() const {
  return {.amplitudeGain = amplitudeGain,
          .frequencyGain = frequencyGain,
          .impulseDuration = impulseDuration,
          .decayTime = decayTime,
          .defaultVelocity = {velocityX, velocityY, velocityZ}};
}

void ScreenShakesConfig::Validate() const {
  for (std::size_t i = 0; i < shakes.size(); ++i) {
    const ScreenShakeEntryConfig& entry = shakes[i];
    const std::string where = "shakes[" + std::to_string(i) + "]";
    if (entry.type == ScreenShakesManager::ScreenShakesTypesEnum::None)
      throw std::invalid_argument(where + ".type must not be None");
    if (entry.role == PlayerRole::Undefined) throw std::invalid_argument(where + ".role must not be Undefined");
    try {
      entry.Definition().Validate();
    } catch (const std::invalid_argument& error) {
      // The inner check knows nothing of the list, so the entry's place is put in front, as in
      // "shakes[2]: ...".
      throw std::invalid_argument(where + ": " + error.what());
    }
  }
}
