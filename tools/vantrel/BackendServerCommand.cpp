#include "BackendServerCommand.h"

#include <signal.h>

#include <CLI/CLI.hpp>

#include "LoopbackHost.h"
#include "RoomTicketKey.h"
#include "UserDataFolder.h"
#include "cloud/CloudFunctions.h"
#include "platform/backend/BackendHttpServer.h"
#include "platform/backend/BackendServer.h"
#include "platform/net/Hmac.h"
#include "platform/social/AndroidGamesService.h"
#include "platform/social/IphoneGamesService.h"

// CLI11 keeps references to the fields of options and writes them during parsing, so options must
// outlive the parse. Fields whose flags are absent keep their defaults.
CLI::App* AddBackendServerCommand(CLI::App& app, BackendServerCommandOptions& options) {
  auto* command = app.add_subcommand("backend-server", "Serve the backend over HTTP from a SQLite database");
  command->add_option("--host", options.host, "Address to listen on");
  command->add_option("--port", options.port, "Port to listen on (0 picks a free one)")->check(CLI::Range(0, 65535));
  command->add_option("--db", options.database, "Database file (default: backend.db in the user's data folder)");
  command->add_option("--title-data", options.titleDataFile, "Title data file loaded into an empty database");
  command->add_option("--catalog", options.catalogFile, "Catalog file loaded into an empty database");
  command->add_flag("--reload-data", options.reloadData, "Reload title data and catalog from the files, then exit");
  command->add_flag("--platform-stand-ins", options.platformStandIns,
                    "Serve the Android and iPhone games sign-in stand-ins to device processes");
  command->add_option("--seed", options.seed,
                      "Seed of player ids and codes, so a run replays (default: from the OS); tickets and tokens "
                      "always come from the OS");
  return command;
}

int RunBackendServer(const BackendServerCommandOptions& options, std::ostream& out) {
  platform::backend::BackendConfig config;
  config.seed = options.seed;
  config.roomTicketKey = RoomTicketKey(options.host, out);
  platform::backend::BackendServerOptions serverOptions;
  serverOptions.databasePath = options.database.empty() ? (UserDataFolder() / "backend.db").string() : options.database;
  serverOptions.clock = WallClockUnixSeconds;
  serverOptions.titleDataFile = options.titleDataFile;
  serverOptions.catalogFile = options.catalogFile;
  // The stand-ins' secrets come from OS entropy: codes and tokens of one run are worthless to the next.
  platform::social::AndroidGamesService android;
  platform::social::IphoneGamesService iphone(platform::net::OsEntropy(32));
  if (options.platformStandIns) {
    // Thrown before the server is constructed, so a refused host leaves no server or listener
    // behind.
    if (!IsLoopbackHost(options.host)) throw std::invalid_argument("--platform-stand-ins is for loopback hosts only");
    // Only addresses are handed over. Both services are locals declared before the server, so they
    // are destroyed after it.
    serverOptions.androidGames = &android;
    serverOptions.iphoneGames = &iphone;
  }
  platform::backend::BackendServer server(config, serverOptions);
  cloud::RegisterCloudFunctions(server);
  if (options.reloadData) {
    server.ReloadSeedData();
    out << "reloaded title data and catalog into " << serverOptions.databasePath << std::endl;
    return 0;
  }

  // The signals are taken by sigwait below, never by a handler, so the HTTP threads never see them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // A new thread inherits its creator's signal mask, so this must precede Start. A SIGINT that
  // arrives before sigwait stays pending and is taken there at once.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  platform::backend::BackendHttpServer http(server);
  if (options.platformStandIns) http.ServePlatformStandIns(android, iphone);
  int port = http.Start(options.host, options.port);
  // Prints the port Start returned, not the requested one: with --port 0 the two differ.
  out << "backend listening on http://" << options.host << ":" << port << " with " << serverOptions.databasePath
      << std::endl;
  int received = 0;
  sigwait(&signals, &received);
  out << "backend stopping" << std::endl;
  http.Stop();
  return 0;
}
