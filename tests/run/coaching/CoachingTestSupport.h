#pragma once

#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/CoachingObjects.h"

namespace coaching::testing {

// Frames of a quarter second, exact in binary, so the ends of chained tweens land on frames.
constexpr double FRAME = 0.25;

// One device with a HUD canvas and coaching timings in quarter seconds.
struct CoachingFixture {
  CoachingFixture() {
    config.banner = {1, 0.3f, 0.5f, 1, 0.25f};
    config.nice = {1, 0.3f, 0.5f, 1, 0.25f};
    config.textIncentive = {0.25f, 0.5f, 0.25f};
    config.tilt = {0.5f, 15, 1.70158f};
    config.shoot = {0.25f, 0.5f, 0.5f};
    config.finger = {0.5f, 1, true};
    canvas = platform::SceneObject::Create("Canvas");
    canvas->AddComponent<platform::ui::Canvas>();
    canvas->AddComponent<platform::ui::RectTransform>();
  }
  void Seconds(double seconds) {
    for (double elapsed = 0; elapsed < seconds; elapsed += FRAME) device.Frame(FRAME);
  }

  platform::testing::DeviceFixture device;
  CoachingConfig config;
  platform::Ref<platform::SceneObject> canvas;
};

}  // namespace coaching::testing
