#pragma once

#include <string>
#include <vector>

#include "DemoFighters.h"

namespace platform {
class Device;
}

// The demo's two players in their tutorial, each doing what its coaching asks on its own device: the driver
// tilts side to side, the shooter sways its aim, holds the shoot button, then clears the wave as in a
// fight; the shooter asks for the switch when invited and the driver accepts it.
class DemoTrainees {
 public:
  DemoTrainees(DemoFighters& fighters, int deviceCount) : fighters_(fighters), holding_(deviceCount, false) {}

  // Runs in the device's scope, once a frame.
  void Act(int index, platform::Device& device);

  // The tutorial is over on this device (its last step reached, or none was played).
  static bool Done(platform::Device& device);
  // What the phone shows of its coaching: the player's step, the banner and coaching text on screen, the
  // praise badge, and the kill step's robots.
  static std::string CoachingLine(platform::Device& device);

 private:
  DemoFighters& fighters_;
  // The shoot button held down through the shooting coaching.
  std::vector<bool> holding_;
  int frame_ = 0;
};
