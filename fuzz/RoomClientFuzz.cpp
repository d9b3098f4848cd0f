/*
 * Hands each libFuzzer input to RunClientInput with stderr logging off.
 */
#include "RoomFuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Logger::SetStderrLevel(platform::LogLevel::Off);
  platform::room::fuzz::RunClientInput(data, size);
  return 0;
}
