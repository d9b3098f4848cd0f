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
  // Keeps the device's settings (its guest credential) across runs; empty keeps them in memory.
  std::string dataFolder;
  // 0: until interrupted.
  double seconds = 0;
  double frameRate = 60;
};

// Adds "device": one phone in this process, against a backend over HTTP and a room server over UDP.
CLI::App* AddDeviceCommand(CLI::App& app, DeviceOptions& options);

// Signs a guest in, pairs when asked, joins the duo's room and runs frames on the wall clock until
// the time is up or SIGINT/SIGTERM; returns the exit code.
int RunDevice(const DeviceOptions& options, std::ostream& out);
