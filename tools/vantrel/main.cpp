/*
 * Parses the command line, then runs the one chosen subcommand. The parser writes values straight
 * into local variables, so these must outlive parsing and hold their defaults before it. The Run
 * function's result becomes the exit code, while a standard exception from it becomes a message on
 * standard error and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "BackendServerCommand.h"
#include "Demo.h"
#include "DeviceCommand.h"
#include "PlayCommand.h"
#include "RoomServerCommand.h"
#include "platform/engine/Logger.h"
#include "platform/net/Hmac.h"

int main(int argc, char** argv) {
  CLI::App app{"Vantrel: a two-player co-op arcade game, with the stand-in services it runs on"};
  // Exactly one subcommand is required, so giving none is a parse error.
  app.require_subcommand(1);

  std::string logLevel = "warning";
  app.add_option("--log-level", logLevel, "What goes to standard error: info, warning, error or off")
      ->check(CLI::IsMember({"info", "warning", "error", "off"}));

  DemoOptions demo;
  // Drawn before parsing, so a given --seed overwrites it.
  demo.seed = platform::net::OsEntropySeed();
  auto* demoCommand = app.add_subcommand("demo", "Run two devices in one process and print what happens");
  demoCommand->add_option("--seconds", demo.seconds, "Virtual seconds to run")->check(CLI::PositiveNumber);
  demoCommand->add_option("--seed", demo.seed, "Root seed of every random draw (default: from the OS)");
  demoCommand->add_option("--frame-rate", demo.frameRate, "Frames per second of virtual time")
      ->check(CLI::Range(1.0, 1000.0));
  demoCommand->add_option("--screenshots", demo.screenshots,
                          "Folder for PNG pictures of each phone, named by device and time");
  demoCommand->add_option("--every", demo.every, "Virtual seconds between pictures")->check(CLI::PositiveNumber);

  RoomServerOptions roomServer;
  auto* roomServerCommand = AddRoomServerCommand(app, roomServer);
  BackendServerCommandOptions backendServer;
  auto* backendServerCommand = AddBackendServerCommand(app, backendServer);
  PlayOptions play;
  auto* playCommand = AddPlayCommand(app, play);
  DeviceOptions device;
  auto* deviceCommand = AddDeviceCommand(app, device);

  // Returns from main on a parse error or --help, so nothing below runs then.
  CLI11_PARSE(app, argc, argv);
  // Has to follow parsing, which may replace the default level.
  platform::Logger::SetStderrLevel(platform::ParseLogLevel(logLevel));
  try {
    // A subcommand converts to true only if it was parsed, so at most one branch runs.
    if (*demoCommand) return RunDemo(demo, std::cout);
    if (*roomServerCommand) return RunRoomServer(roomServer, std::cout);
    if (*backendServerCommand) return RunBackendServer(backendServer, std::cout);
    if (*playCommand) return RunPlay(play, std::cerr);
    if (*deviceCommand) return RunDevice(device, std::cout);
  } catch (const std::exception& error) {
    std::cerr << "vantrel: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
