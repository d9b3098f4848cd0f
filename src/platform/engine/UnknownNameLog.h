#pragma once

#include <string_view>

namespace platform {

// Logs a warning "<where> : unknown <kind> '<name>', ignored" the first time a device meets the name.
// Returns whether this call wrote the line.
bool LogUnknownOnce(std::string_view kind, std::string_view name, std::string_view where);

}  // namespace platform
