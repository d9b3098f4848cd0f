#include "RoomServerCommand.h"

#include <chrono>
#include <ostream>

#include "RoomTicketKey.h"
#include "StopSignal.h"
#include "platform/backend/HttpBackendTransport.h"
#include "platform/room/EnetServerTransport.h"
#include "platform/room/RoomServer.h"
#include "platform/sim/RoomPassCheck.h"

namespace {
// Seconds a pass check may wait for the backend; within the server's admission time-out.
constexpr double PASS_CHECK_TIMEOUT = 3.0;
}  // namespace

CLI::App* AddRoomServerCommand(CLI::App& app, RoomServerOptions& options) {
  auto* command = app.add_subcommand("room-server", "Run a room server on UDP");
  command->add_option("--host", options.host, "Address to listen on");
  command->add_option("--port", options.port, "UDP port to listen on (0: any free port)");
  command->add_option("--peer-timeout", options.peerTimeout, "Seconds of silence before a client is dropped")
      ->check(CLI::PositiveNumber);
  command->add_option("--backend", options.backend, "Backend asked about every pass, http://HOST:PORT");
  command->add_option("--seconds", options.seconds, "Stop after this long (default: run until interrupted)");
  return command;
}

int RunRoomServer(const RoomServerOptions& options, std::ostream& out) {
  platform::room::RoomServerConfig config;
  config.peerTimeout = options.peerTimeout;
  // Only a room's owner and recorded mate get in: the backend signs their passes and confirms them.
  config.admission = platform::sim::RoomPassCheck::Make(
      RoomTicketKey(options.host, out), WallClockUnixSeconds,
      std::make_shared<platform::backend::HttpBackendTransport>(options.backend, PASS_CHECK_TIMEOUT));
  platform::room::EnetServerTransport transport(options.port, options.host);
  platform::room::RoomServer server(config, transport);
  out << "room server listening on " << options.host << ", UDP port " << transport.Port() << std::endl;
  InstallStopSignals();
  // The host is where the wall clock is read; the server only sees the time passed to Tick.
  const auto start = std::chrono::steady_clock::now();
  std::size_t rooms = 0;
  while (!StopRequested()) {
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (options.seconds > 0 && now >= options.seconds) break;
    server.Tick(now);
    if (server.RoomCount() != rooms) {
      rooms = server.RoomCount();
      out << "rooms: " << rooms << std::endl;
    }
    transport.Wait(5);
  }
  const auto& stats = server.Stats();
  out << "room server stopped: " << stats.joins << " joins, " << stats.refusedWrites << " refused writes, "
      << stats.malformed << " malformed messages, " << stats.timeouts << " time-outs" << std::endl;
  return 0;
}
