/*
 * A signal handler sets one shared atomic flag, which stays set until the next install clears it.
 */
#include "StopSignal.h"

#include <atomic>
#include <csignal>

namespace {

std::atomic<bool> stopRequested{false};

extern "C" void RequestStop(int) {
  stopRequested = true;
}

}  // namespace

void InstallStopSignals() {
  stopRequested = false;
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
}

bool StopRequested() {
  return stopRequested;
}
