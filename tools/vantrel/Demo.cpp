#include "Demo.h"

#include <iomanip>
#include <ostream>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/sim/DuoHarness.h"
#include "scenes/GameContent.h"

int RunDemo(const DemoOptions& options, std::ostream& out) {
  platform::sim::HarnessConfig config;
  config.seed = options.seed;
  config.frameTime = 1.0 / options.frameRate;
  platform::sim::DuoHarness* running = nullptr;
  config.install = [&](platform::Device& device) {
    RegisterGameContent(device.GetEngine());
    device.GetLog().OnLogMessageReceived.Subscribe(
        [&out, &device, &running](const std::string& message, const std::string&, platform::LogType type) {
          out << std::fixed << std::setprecision(2) << "[" << (running ? running->Now() : 0.0) << " s] "
              << device.Name() << " " << platform::ToString(type) << ": " << message << "\n";
        });
    device.GetEngine().OnSceneLoaded.Subscribe([&out, &device](platform::Scene& scene) {
      out << "[start] " << device.Name() << ": scene '" << scene.Name() << "' loaded with " << scene.Roots().size()
          << " root object(s):";
      for (const auto& root : scene.Roots()) out << " " << root->Name();
      out << "\n";
    });
  };
  config.startScene = APP_SCENE;

  out << "Vantrel demo: two devices, seed " << options.seed << ", " << options.seconds << " s at " << options.frameRate
      << " frames per second\n";
  platform::sim::DuoHarness harness(std::move(config));
  running = &harness;
  harness.StepFor(options.seconds);
  for (int i = 0; i < harness.DeviceCount(); ++i) {
    harness.On(i, [&](platform::Device& device) {
      out << "[end] " << device.Name() << ": " << device.GetTime().FrameCount() << " frames, "
          << device.GetEngine().ComponentCount() << " component(s), " << device.GetLog().Count(platform::LogType::Error)
          << " error(s), " << device.GetLog().Count(platform::LogType::Exception) << " exception(s)\n";
    });
  }
  return 0;
}
