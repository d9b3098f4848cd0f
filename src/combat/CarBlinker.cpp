/*
 * Blink starts a routine that writes one shader number to the car's materials every frame until
 * the wave and its closing fade are over. The wave's state is local to the routine, so overlapping
 * blinks share only the materials, where the last write of a frame wins. Awake must run first, as
 * it looks up the property's id.
 */
#include "combat/CarBlinker.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

#include "combat/PlayerCarMaterialHolder.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Time.h"
#include "platform/render/Shader.h"

void CarBlinker::Awake() {
  _textureBlink = platform::render::Shader::PropertyToID("_TextureBlink");
}

void CarBlinker::Blink(float duration) {
  StartRoutine(BlinkMaterials(duration));
}

platform::Routine CarBlinker::BlinkMaterials(float duration) {
  bool reverse = false;
  bool ending = false;
  float progress = 0;
  float halfWave = 0;
  float factor = _minMaxBlinkFactor.y;
  // Asks for the materials anew on each write, so a set replaced during a blink is followed. A
  // failure stops all of this component's routines, other blinks included.
  const auto apply = [&](auto value) {
    try {
      auto materials = _carMaterialHolder ? _carMaterialHolder->GetAllMaterials() : std::nullopt;
      if (!materials) throw std::runtime_error("the car's materials could not be read");
      for (const auto& material : *materials)
        if (material && material->HasProperty(_textureBlink)) material->SetFloat(_textureBlink, value(*material));
      return true;
    } catch (const std::exception& error) {
      platform::LogInfo(std::string("Car Blinker can't BlinkMaterials() : ") + error.what());
      StopAllRoutines();
      return false;
    }
  };
  const auto wave = [&](const platform::render::Material&) {
    const float t = std::clamp(halfWave, 0.0f, 1.0f);
    return reverse ? factor * t : factor * (1 - t);
  };
  if (!apply(wave)) co_return;
  while (true) {
    co_await platform::NextFrame{};
    const float dt = platform::CurrentTime().UnscaledDeltaTime();
    progress += dt / duration;
    const float along = std::clamp(progress, 0.0f, 1.0f);
    // With the defaults, a half-wave halfway through the blink takes 0.08 + 0.5 * 0.12 = 0.14
    // seconds. Past the end, along stays at 1, so the fade takes 0.2 seconds.
    halfWave += dt / (_minMaxBlinkSpeed.x + along * (_minMaxBlinkSpeed.y - _minMaxBlinkSpeed.x));
    if (progress < 1) {
      if (halfWave >= 1) {
        halfWave = 0;
        reverse = !reverse;
        factor = _minMaxBlinkFactor.y + along * (_minMaxBlinkFactor.x - _minMaxBlinkFactor.y);
      }
      if (!apply(wave)) co_return;
      continue;
    }
    if (!ending) {
      ending = true;
      halfWave = 0;
    }
    if (halfWave >= 1) {
      apply([](const platform::render::Material&) { return 0.0f; });
      co_return;
    }
    // Scales the value read back from the material, so the fade starts wherever the wave stopped
    // and the factors of successive frames compound.
    const float fade = 1 - std::clamp(halfWave, 0.0f, 1.0f);
    if (!apply([&](const platform::render::Material& material) { return material.GetFloat(_textureBlink) * fade; }))
      co_return;
  }
}
