#include "DeviceCommand.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <iomanip>
#include <ostream>
#include <thread>

#include "RoomTicketKey.h"
#include "SessionScript.h"
#include "StopSignal.h"
#include "platform/backend/Hmac.h"
#include "platform/backend/HttpBackendTransport.h"
#include "platform/backend/RoomTicketProvider.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/room/EnetClientTransport.h"
#include "platform/room/RoomService.h"
#include "platform/social/SocialSignIn.h"
#include "scenes/GameContent.h"

namespace {

// Where the device keeps its guest credential, never shown.
constexpr const char* GUEST_ID_KEY = "guest_player_id";

}  // namespace

CLI::App* AddDeviceCommand(CLI::App& app, DeviceOptions& options) {
  auto* command = app.add_subcommand("device", "Run one device against a backend and a room server");
  command->add_option("--backend", options.backend, "Backend address, e.g. http://127.0.0.1:8080")->required();
  command->add_option("--room-server", options.roomServer, "Room server address, HOST:PORT")->required();
  command->add_option("--name", options.name, "The device's name in what it prints");
  command->add_option("--pair-with", options.pairWith, "A mate's six-character code to pair with and join");
  command->add_option("--data", options.dataFolder, "Folder of the device's settings (default: in memory)");
  command->add_option("--seconds", options.seconds, "Stop after this long (default: run until interrupted)");
  command->add_option("--frame-rate", options.frameRate, "Frames per second")->check(CLI::Range(1.0, 240.0));
  return command;
}

int RunDevice(const DeviceOptions& options, std::ostream& out) {
  const auto [host, port] = platform::room::ParseRoomServerAddress(options.roomServer);
  platform::DeviceConfig config;
  config.name = options.name;
  config.seed = platform::backend::OsEntropySeed();
  config.dataFolder = options.dataFolder;
  config.utcStart = platform::DateTime::FromUnixSeconds(WallClockUnixSeconds());
  platform::Device device(std::move(config));

  std::shared_ptr<SessionScript> script;
  {
    platform::Device::Scope scope(device);
    platform::backend::InstallHttpBackendClient(device, options.backend, 10.0);
    platform::room::RoomService& rooms = platform::room::RoomService::Current();
    rooms.SetTransportFactory(
        [host = host, port = port] { return std::make_unique<platform::room::EnetClientTransport>(host, port); });
    rooms.SetTicketProvider(platform::backend::MakeRoomTicketProvider());
    RegisterGameContent(device.GetEngine());
    device.GetEngine().LoadSceneNow(APP_SCENE);

    platform::Prefs& prefs = device.GetPrefs();
    std::string customId = prefs.GetString(GUEST_ID_KEY);
    if (customId.empty()) {
      customId = platform::social::MakeGuestCustomId();
      prefs.SetString(GUEST_ID_KEY, customId);
    }
    script = SessionScript::Start(
        {.customId = customId,
         .pairWith = options.pairWith,
         .say = [&out, name = options.name](const std::string& line) { out << name << ": " << line << std::endl; }});
  }

  InstallStopSignals();
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration<double>(1.0 / options.frameRate);
  const auto start = Clock::now();
  auto next = start;
  double lastReport = 0;
  while (!StopRequested() && !script->Failed()) {
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    if (options.seconds > 0 && elapsed >= options.seconds) break;
    device.Frame(frame.count());
    if (script->Joined() && elapsed - lastReport >= 5) {
      lastReport = elapsed;
      platform::Device::Scope scope(device);
      const auto client = script->Client();
      out << options.name << ": room time " << std::fixed << std::setprecision(3) << client->GetCurrentRoomTime()
          << " s, ping " << std::lround(client->GetRoomPing() * 1000) << " ms" << std::endl;
    }
    next += std::chrono::duration_cast<Clock::duration>(frame);
    std::this_thread::sleep_until(next);
  }
  {
    platform::Device::Scope scope(device);
    if (script->Client()) script->Client()->Disconnect();
  }
  return script->Failed() ? 1 : 0;
}
