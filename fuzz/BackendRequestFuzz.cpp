/*
 * Runs each libFuzzer input against one FuzzServer kept for the whole process and aborts on a
 * broken promise, which libFuzzer reports as a crash.
 */
#include <cstdio>
#include <cstdlib>

#include "BackendFuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Logger::SetStderrLevel(platform::LogLevel::Off);
  static platform::backend::fuzz::FuzzServer server;
  if (std::string broken = server.Run(data, size); !broken.empty()) {
    std::fprintf(stderr, "backend_request_fuzz: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
