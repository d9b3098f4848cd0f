/*
 * Draws the phones of a harness one after another into one shared picture and saves each as a PNG.
 * The picture is reused, so each phone has to be saved before the next is painted over it.
 */
#include "PhoneShots.h"

#include <iomanip>
#include <sstream>

#include "platform/sim/DuoHarness.h"
#include "platform/window/ShapePalette.h"

PhoneShots::PhoneShots(std::string prefix)
    : prefix_(std::move(prefix)),
      painter_(platform::window::ShapePalette::Load(VANTREL_DATA_DIR "/world-colours.json")),
      picture_(platform::window::DevicePainter::WIDTH, platform::window::DevicePainter::HEIGHT) {}

std::string PhoneShots::FileName(const std::string& prefix, const std::string& device, double seconds) {
  std::ostringstream name;
  // Two fixed decimals: 1.001 and 1.004 seconds both give "1.00s".
  name << prefix << device << "-" << std::fixed << std::setprecision(2) << seconds << "s.png";
  return name.str();
}

void PhoneShots::Take(platform::sim::DuoHarness& harness) {
  for (int i = 0; i < harness.DeviceCount(); ++i) {
    harness.On(i, [&](platform::Device& device) {
      painter_.Paint(picture_.Target());
      SDL_RenderPresent(picture_.Target().renderer);
      picture_.SavePng(FileName(prefix_, device.Name(), harness.Now()));
    });
  }
}
