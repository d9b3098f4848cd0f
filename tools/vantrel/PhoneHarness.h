#pragma once

#include "cloud/CloudFunctions.h"
#include "platform/engine/Device.h"
#include "platform/sim/DuoHarness.h"
#include "platform/window/DevicePainter.h"
#include "scenes/GameContent.h"

// Two phones with phone-shaped screens, each running the app, with the room server and backend embedded:
// what the window and the drawing benchmark show.
inline platform::sim::HarnessConfig PhoneHarnessConfig() {
  platform::sim::HarnessConfig config;
  config.roomAdmission = true;
  config.installBackend = cloud::RegisterCloudFunctions;
  config.install = [](platform::Device& device) {
    platform::window::DevicePainter::UsePhoneScreen();
    RegisterGameContent(device.GetEngine());
  };
  config.startScene = APP_SCENE;
  return config;
}
