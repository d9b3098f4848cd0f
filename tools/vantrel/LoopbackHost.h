#pragma once

#include <string>

// Whether a listening address reaches this machine only: "localhost", 127.0.0.0/8 or ::1.
bool IsLoopbackHost(const std::string& host);
