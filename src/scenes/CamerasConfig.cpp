/*
 * Checks the camera values in a fixed order and throws std::invalid_argument at the first bad one.
 */
#include "scenes/CamerasConfig.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/render/Camera.h"

void CamerasConfig::Validate() const {
  if (!(std::isfinite(wishedFarClip) && wishedFarClip > 0))
    throw std::invalid_argument("wishedFarClip must be positive");
  // An empty list passes, since there is no layer to test.
  for (int layer : cullDistances) {
    if (layer < 0 || layer >= platform::render::Camera::LAYER_COUNT)
      throw std::invalid_argument("cullDistances holds " + std::to_string(layer) + ", outside 0..31");
  }
  if (!(std::isfinite(shakeVelocityX) && std::isfinite(shakeVelocityY) && std::isfinite(shakeVelocityZ)))
    throw std::invalid_argument("the shake velocity must be finite");
  // Puts the shake's name and a dot before the nested message, so the error tells which of the two
  // shakes holds the bad value.
  auto check = [](const char* name, const ScreenShakeData& data) {
    try {
      data.Validate();
    } catch (const std::invalid_argument& error) {
      throw std::invalid_argument(std::string(name) + "." + error.what());
    }
  };
  check("SmallImpulseData", SmallImpulseData);
  check("BigImpulseData", BigImpulseData);
}
