/*
 * Registers the play subcommand and runs its loop, which steps two phones in one process. Each
 * turn hands keyboard and pointer input to the phones, steps the harness, takes the screenshot
 * once it is due, then paints and waits for the next frame. Without a window the input, painting
 * and waiting drop out, and the steps follow each other as fast as they can.
 */
#include "PlayCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <ostream>
#include <thread>
#include <vector>

#include "PhoneHarness.h"
#include "PhoneShots.h"
#include "StopSignal.h"
#include "cloud/CloudFunctions.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/net/Hmac.h"
#include "platform/sim/DuoHarness.h"
#include "platform/window/DevicePainter.h"
#include "platform/window/KeyControls.h"
#include "platform/window/PhoneWindow.h"
#include "platform/window/PointerInput.h"
#include "scenes/GameContent.h"

CLI::App* AddPlayCommand(CLI::App& app, PlayOptions& options) {
  // Set before the command line is parsed, so a given --seed replaces it.
  options.seed = platform::net::OsEntropySeed();
  auto* command = app.add_subcommand("play", "Two phones side by side in one window, played with keys and mouse");
  command->add_option("--seed", options.seed, "Root seed of every random draw (default: from the OS)");
  // Zero is refused here, so seconds stays 0 only when the option is absent.
  command->add_option("--seconds", options.seconds, "Stop after this long (default: until the window closes)")
      ->check(CLI::PositiveNumber);
  command->add_option("--frame-rate", options.frameRate, "Frames per second")->check(CLI::Range(1.0, 240.0));
  command->add_option("--screenshot-at", options.screenshotAt,
                      "Seconds, then PATH: write PATH-A-<time>s.png and PATH-B-<time>s.png of the phones then");
  return command;
}

int RunPlay(const PlayOptions& options, std::ostream& out) {
  std::string why;
  auto window = platform::window::PhoneWindow::Open(2, "Vantrel", why);
  if (!window && !options.screenshotAt) {
    out << "vantrel play: " << why << "\n";
    return 1;
  }

  platform::sim::HarnessConfig config = PhoneHarnessConfig();
  config.seed = options.seed;
  config.frameTime = 1.0 / options.frameRate;
  platform::sim::DuoHarness harness(std::move(config));

  std::optional<PhoneShots> shots;
  if (options.screenshotAt) {
    std::string prefix = options.screenshotAt->second;
    // With "run.png" and a shot at 12 seconds the prefix becomes "run-" and the first phone's file
    // "run-A-12.00s.png".
    if (prefix.ends_with(".png")) prefix.resize(prefix.size() - 4);
    shots.emplace(prefix + "-");
  }
  // An explicit --seconds wins; otherwise a window plays without limit and a windowless run takes
  // the screenshot's time. That time is present here, because the return above took the case with
  // neither.
  const double end = options.seconds > 0 ? options.seconds : window ? 0 : options.screenshotAt->first;
  platform::window::DevicePainter painter(platform::window::ShapePalette::Load(VANTREL_DATA_DIR "/world-colours.json"));
  // Indexed like the harness's devices: device 0 gets the left phone's keys.
  std::vector<platform::window::KeyControls> keys{platform::window::KeyControls(platform::window::LEFT_PHONE_KEYS),
                                                  platform::window::KeyControls(platform::window::RIGHT_PHONE_KEYS)};

  std::vector<platform::window::PointerInput> pointers;
  if (window) {
    for (int i = 0; i < harness.DeviceCount(); ++i)
      pointers.emplace_back(harness.GetDevice(i), window->TargetOf(i).viewport);
  }

  InstallStopSignals();
  using Clock = std::chrono::steady_clock;
  // At 60 frames per second this is about 16.67 ms.
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(harness.FrameTime()));
  auto next = Clock::now();
  // Added frame times can land a hair below the end; the tolerance keeps that from costing an
  // extra step.
  while (!StopRequested() && (end <= 0 || harness.Now() < end - 1e-9)) {
    if (window) {
      const bool open = window->HandleEvents([&](const SDL_Event& event) {
        // The first phone to handle an event keeps it from the other.
        for (auto& pointer : pointers) {
          if (pointer.Handle(event)) break;
        }
      });
      if (!open) break;
      // SDL refreshes this array while it processes events, so it is read after HandleEvents.
      const Uint8* keyboard = SDL_GetKeyboardState(nullptr);
      for (int i = 0; i < harness.DeviceCount(); ++i)
        harness.On(i, [&](platform::Device&) { keys[i].Apply(keyboard); });
    }
    harness.Step();
    if (shots && harness.Now() >= options.screenshotAt->first - 1e-9) {
      shots->Take(harness);
      // Dropping the object makes the screenshot happen once.
      shots.reset();
    }
    if (!window) continue;
    for (int i = 0; i < harness.DeviceCount(); ++i)
      harness.On(i, [&](platform::Device&) { painter.Paint(window->TargetOf(i)); });
    window->Present();
    // On the wall clock; a frame that ran late moves the schedule on rather than running the next ones early.
    next += frame;
    next = std::max(next, Clock::now());
    std::this_thread::sleep_until(next);
  }
  return 0;
}
