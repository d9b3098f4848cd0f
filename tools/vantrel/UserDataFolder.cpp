/*
 * Picks a base folder from the environment, appends a fixed name and creates the result.
 */
#include "UserDataFolder.h"

#include <cstdlib>

std::filesystem::path UserDataFolder() {
  namespace fs = std::filesystem;
  fs::path folder;
  // An empty variable counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    folder = data;
  else if (const char* home = std::getenv("HOME"); home && *home)
    folder = fs::path(home) / ".local" / "share";
  else
    folder = fs::current_path();
  folder /= "vantrel";
  fs::create_directories(folder);
  return folder;
}
