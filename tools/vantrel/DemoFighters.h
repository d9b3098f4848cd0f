#pragma once

#include <string>
#include <vector>

namespace platform {
class Device;
}

// The demo's two players in a fight, each acting on its own device every frame: the driver steers round
// what would hurt the car and toward coins; the shooter turns the turret toward the nearest enemy its
// colour hurts (else the nearest) and holds the shoot button while one is close to its sights; when only
// enemies of the driver's colour are left, it asks to swap roles, and the driver accepts.
class DemoFighters {
 public:
  explicit DemoFighters(int deviceCount) : holding_(deviceCount, false), askWait_(deviceCount, 0) {}

  // Runs in the device's scope; acts for the role its player has now.
  void Act(int index, platform::Device& device);
  // Levels the phone and lets go of the shoot button.
  void Rest(int index, platform::Device& device);

  // What the phone shows of the fight: the car's x and health, the live camera and its shake, kills of
  // each kind, the run's coins and the explosions on screen.
  static std::string FightLine(platform::Device& device);

 private:
  void Shoot(int index, platform::Device& device);

  std::vector<bool> holding_;
  // Frames before the shooter may press the switch button again.
  std::vector<int> askWait_;
};
