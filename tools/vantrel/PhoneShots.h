#pragma once

#include <string>

#include "platform/window/DevicePainter.h"
#include "platform/window/Picture.h"

namespace platform::sim {
class DuoHarness;
}

// PNG pictures of every phone of a harness, drawn in software (no display needed), each file named by the
// device and the virtual time: PREFIX + "A-12.00s.png".
class PhoneShots {
 public:
  explicit PhoneShots(std::string prefix);

  // Writes one picture per device now; std::runtime_error naming a file that cannot be written.
  void Take(platform::sim::DuoHarness& harness);
  static std::string FileName(const std::string& prefix, const std::string& device, double seconds);

 private:
  std::string prefix_;
  platform::window::DevicePainter painter_;
  platform::window::Picture picture_;
};
