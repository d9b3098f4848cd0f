#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace CLI {
class App;
}

struct BackendServerCommandOptions {
  std::string host = "127.0.0.1";
  int port = 8080;
  // Empty: backend.db in the user's data folder.
  std::string database;
  std::string titleDataFile = std::string(VANTREL_DATA_DIR) + "/title-data.json";
  std::string catalogFile = std::string(VANTREL_DATA_DIR) + "/catalog.json";
  // Reload title data and catalog from the files into the database, then exit.
  bool reloadData = false;
  // Serve the platform sign-in stand-ins to device processes (loopback hosts only).
  bool platformStandIns = false;
  // Replays player ids and codes; 0 draws them from OS entropy. Secrets never use it.
  std::uint64_t seed = 0;
};

// Adds "backend-server" to the tool; the returned command is set when it was chosen.
CLI::App* AddBackendServerCommand(CLI::App& app, BackendServerCommandOptions& options);

// Serves the backend over HTTP until SIGINT or SIGTERM; returns the exit code.
int RunBackendServer(const BackendServerCommandOptions& options, std::ostream& out);
