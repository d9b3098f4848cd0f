#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

struct DeviceOptions {
  std::string backend;
  std::string roomServer;
  std::string name = "device";
  std::string pairWith;
  // Keeps the device's settings (its guest account) across runs; empty keeps them in memory.
  std::string dataFolder;
  // 0: until interrupted.
  double seconds = 0;
  double frameRate = 60;
  // Draws the phone in a window and plays it with the keyboard and mouse.
  bool window = false;
};

// Adds "device": one phone in this process, against a backend over HTTP and a room server over UDP.
CLI::App* AddDeviceCommand(CLI::App& app, DeviceOptions& options);

// Runs the app on the wall clock, printing what it shows; with a mate's code, types it once the lobby
// shows. Until the time is up, SIGINT/SIGTERM or the app quits; returns the exit code.
int RunDevice(const DeviceOptions& options, std::ostream& out);
