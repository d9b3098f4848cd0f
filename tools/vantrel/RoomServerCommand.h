#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <iosfwd>
#include <string>

struct RoomServerOptions {
  std::string host = "127.0.0.1";
  std::uint16_t port = 7777;
  double peerTimeout = 5.0;
  // The backend that signs the passes and confirms each one at admission.
  std::string backend = "http://127.0.0.1:8080";
  // 0: until interrupted.
  double seconds = 0;
};

// Registers `room-server --host H --port P` and its options.
CLI::App* AddRoomServerCommand(CLI::App& app, RoomServerOptions& options);

// Runs a room server on UDP until SIGINT or SIGTERM (or for the given seconds); returns the exit code.
int RunRoomServer(const RoomServerOptions& options, std::ostream& out);
