/*
 * Defines the device subcommand and runs one device in real time. RunDevice builds the device,
 * installs the network clients, content and scene inside the device's scope, then loops: window
 * input, one frame, pairing if asked, report, paint, sleep. Setup has to come before the loop
 * because the loaded scene relies on the services installed there. The report and the pairing step
 * use the state the frame has just produced.
 */
#include "DeviceCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>

#include "DeviceReport.h"
#include "RoomTicketKey.h"
#include "StopSignal.h"
#include "app/AppController.h"
#include "platform/backend/HttpBackendTransport.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/net/Hmac.h"
#include "platform/room/EnetClientTransport.h"
#include "platform/room/RoomService.h"
#include "platform/sim/RoomTicketProvider.h"
#include "platform/sim/ScriptedPlayer.h"
#include "platform/window/DevicePainter.h"
#include "platform/window/KeyControls.h"
#include "platform/window/PhoneWindow.h"
#include "platform/window/PointerInput.h"
#include "scenes/GameContent.h"

// CLI11 keeps references to the fields of options and fills them when the app parses, so options
// must outlive that parse. Values left out on the command line keep the defaults of the struct.
CLI::App* AddDeviceCommand(CLI::App& app, DeviceOptions& options) {
  auto* command = app.add_subcommand("device", "Run one device against a backend and a room server");
  command->add_option("--backend", options.backend, "Backend address, e.g. http://127.0.0.1:8080")->required();
  command->add_option("--room-server", options.roomServer, "Room server address, HOST:PORT")->required();
  command->add_option("--name", options.name, "The device's name in what it prints");
  command->add_option("--pair-with", options.pairWith, "A mate's six-character code to pair with and join");
  command->add_option("--data", options.dataFolder, "Folder of the device's settings (default: in memory)");
  command->add_option("--seconds", options.seconds, "Stop after this long (default: run until interrupted)");
  command->add_option("--frame-rate", options.frameRate, "Frames per second")->check(CLI::Range(1.0, 240.0));
  command->add_flag("--window", options.window,
                    "Show the phone in a window, played with A/D, Left Shift and the mouse");
  return command;
}

int RunDevice(const DeviceOptions& options, std::ostream& out) {
  const auto [host, port] = platform::room::ParseRoomServerAddress(options.roomServer);
  platform::DeviceConfig config;
  config.name = options.name;
  config.seed = platform::net::OsEntropySeed();
  config.dataFolder = options.dataFolder;
  config.utcStart = platform::DateTime::FromUnixSeconds(WallClockUnixSeconds());
  platform::Device device(std::move(config));

  std::unique_ptr<platform::window::PhoneWindow> window;
  std::optional<platform::window::DevicePainter> painter;
  if (options.window) {
    std::string why;
    window = platform::window::PhoneWindow::Open(1, options.name, why);
    if (!window) {
      std::cerr << "vantrel device: " << why << "\n";
      // A window that cannot open ends the command with code 1 before any network client is
      // installed.
      return 1;
    }
    painter.emplace(platform::window::ShapePalette::Load(VANTREL_DATA_DIR "/world-colours.json"));
  }
  platform::window::KeyControls keys(platform::window::LEFT_PHONE_KEYS);
  // Without a window the viewport is an empty rectangle, and the loop then passes no events to
  // this object.
  platform::window::PointerInput pointer(device, window ? window->TargetOf(0).viewport : SDL_Rect{});

  DeviceReport report;
  // Starts as true when there is no code to type, which turns the pairing step off for the whole
  // run.
  bool pairingAsked = options.pairWith.empty();
  {
    platform::Device::Scope scope(device);
    if (window) platform::window::DevicePainter::UsePhoneScreen();
    platform::backend::InstallHttpBackendClient(device, options.backend, 10.0);
    platform::room::RoomService& rooms = platform::room::RoomService::Current();
    rooms.SetTransportFactory(
        [host = host, port = port] { return std::make_unique<platform::room::EnetClientTransport>(host, port); });
    rooms.SetTicketProvider(platform::sim::MakeRoomTicketProvider());
    RegisterGameContent(device.GetEngine());
    // Subscribed before the scene loads so that early progress is printed too. The handler holds
    // out by reference, so the stream must live as long as the device can raise this event. A fill
    // of 0.25 prints as 25%.
    AppController::OnAppLoadingProgressEvent().Subscribe(
        [&out, name = options.name](float fill, const std::string& text) {
          out << name << ": loading " << std::lround(fill * 100) << "% " << text << std::endl;
        });
    device.GetEngine().LoadSceneNow(APP_SCENE);
  }

  InstallStopSignals();
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration<double>(1.0 / options.frameRate);
  const auto start = Clock::now();
  auto next = start;
  while (!StopRequested()) {
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    // With seconds at 0 the time limit is off, and the loop ends through a stop signal, the window
    // or the app.
    if (options.seconds > 0 && elapsed >= options.seconds) break;
    if (window) {
      if (!window->HandleEvents([&](const SDL_Event& event) { pointer.Handle(event); })) break;
      platform::Device::Scope scope(device);
      keys.Apply(SDL_GetKeyboardState(nullptr));
    }
    // The step is fixed by the frame rate and not measured: at 60 it is 1/60 s even after a slow
    // frame, so a device that falls behind runs slower than the clock instead of taking bigger
    // steps.
    device.Frame(frame.count());
    {
      platform::Device::Scope scope(device);
      if (device.GetApplication().QuitRequested()) break;
      // The player types the mate's code once the lobby shows.
      if (!pairingAsked && DeviceReport::InLobby(device)) {
        // Set before the attempt, so a failed one is reported once and not repeated each frame.
        pairingAsked = true;
        platform::sim::ScriptedPlayer player(device);
        out << options.name << " > types " << options.pairWith << " and joins"
            << (LobbyScript::PairByCode(player, options.pairWith) ? "" : " (could not)") << std::endl;
      }
      report.Print(device, out, options.name + ": ");
      out << std::flush;
      if (window) {
        // The painter was created together with the window, so this access is valid whenever the
        // window exists.
        painter->Paint(window->TargetOf(0));
        window->Present();
      }
    }
    // A frame that ran late moves the schedule on rather than running the next ones early.
    next = std::max(next + std::chrono::duration_cast<Clock::duration>(frame), Clock::now());
    std::this_thread::sleep_until(next);
  }
  return 0;
}
