#include "Demo.h"

#include <cmath>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "SessionScript.h"
#include "cloud/CloudFunctions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/sim/DuoHarness.h"
#include "platform/social/SocialSignIn.h"
#include "scenes/GameContent.h"

int RunDemo(const DemoOptions& options, std::ostream& out) {
  platform::sim::HarnessConfig config;
  config.seed = options.seed;
  config.frameTime = 1.0 / options.frameRate;
  // A phone network: tens of milliseconds each way, with some jitter.
  config.network = {.latency = 0.03, .jitter = 0.01};
  config.roomAdmission = true;
  config.installBackend = cloud::RegisterCloudFunctions;
  platform::sim::DuoHarness* running = nullptr;
  const auto stamp = [&running] {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << "[" << (running ? running->Now() : 0.0) << " s] ";
    return text.str();
  };
  config.install = [&](platform::Device& device) {
    RegisterGameContent(device.GetEngine());
    device.GetLog().OnLogMessageReceived.Subscribe(
        [&out, &device, &stamp](const std::string& message, const std::string&, platform::LogType type) {
          out << stamp() << device.Name() << " " << platform::ToString(type) << ": " << message << "\n";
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

  // The first player signs in and waits in its own room; the second types the first one's code.
  std::shared_ptr<SessionScript> scripts[2];
  const auto start = [&](int device, std::string pairWith) {
    harness.On(device, [&](platform::Device& d) {
      scripts[device] = SessionScript::Start({.customId = platform::social::MakeGuestCustomId(),
                                              .pairWith = std::move(pairWith),
                                              .say = [&out, &stamp, name = d.Name()](const std::string& line) {
                                                out << stamp() << name << ": " << line << "\n";
                                              }});
    });
  };
  const double end = options.seconds;
  start(0, "");
  while (harness.Now() < end && scripts[0]->ShortCode().empty() && !scripts[0]->Failed()) harness.Step();
  if (!scripts[0]->ShortCode().empty()) start(1, scripts[0]->ShortCode());
  while (harness.Now() < end - 1e-9) harness.Step();

  for (int i = 0; i < harness.DeviceCount(); ++i) {
    harness.On(i, [&](platform::Device& device) {
      out << "[end] " << device.Name() << ": " << device.GetTime().FrameCount() << " frames, "
          << device.GetEngine().ComponentCount() << " component(s), " << device.GetLog().Count(platform::LogType::Error)
          << " error(s), " << device.GetLog().Count(platform::LogType::Exception) << " exception(s)";
      if (scripts[i] && scripts[i]->Joined()) {
        const auto client = scripts[i]->Client();
        out << std::fixed << std::setprecision(3) << ", in room " << scripts[i]->RoomName() << " as client "
            << client->ClientId() << ", room time " << client->GetCurrentRoomTime() << " s, ping "
            << std::lround(client->GetRoomPing() * 1000) << " ms";
      }
      out << "\n";
    });
  }
  return 0;
}
