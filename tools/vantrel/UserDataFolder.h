#pragma once

#include <filesystem>

// The servers' folder in the user's data folder ($XDG_DATA_HOME/vantrel, else ~/.local/share/vantrel,
// else ./vantrel), created when missing.
std::filesystem::path UserDataFolder();
