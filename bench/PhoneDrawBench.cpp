#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "DeviceReport.h"
#include "PhoneHarness.h"
#include "cloud/CloudFunctions.h"
#include "online/PlayersManager.h"
#include "platform/engine/Device.h"
#include "platform/sim/DuoHarness.h"
#include "platform/sim/ScriptedPlayer.h"
#include "platform/window/DevicePainter.h"
#include "platform/window/Picture.h"
#include "scenes/GameContent.h"

namespace {

using platform::sim::DuoHarness;
using platform::sim::ScriptedPlayer;

// Two phones paired, ready and a few seconds into their run, as a person would get them there.
void StartRun(DuoHarness& harness) {
  const auto until = [&](const std::function<bool(platform::Device&)>& fact) {
    harness.StepUntil(
        [&] {
          bool all = true;
          for (int i = 0; i < 2; ++i) harness.On(i, [&](platform::Device& device) { all = all && fact(device); });
          return all;
        },
        60, "the duo's next step");
  };
  const auto act = [&](int i, const std::function<bool(ScriptedPlayer&)>& step) {
    harness.On(i, [&](platform::Device& device) {
      ScriptedPlayer player(device);
      step(player);
    });
  };
  until(DeviceReport::InLobby);
  std::string code;
  harness.On(0, [&](platform::Device& device) { code = DeviceReport::ShortCode(device); });
  act(1, [&](ScriptedPlayer& p) { return LobbyScript::PairByCode(p, code); });
  until(DeviceReport::MateConnected);
  harness.StepFor(0.5);
  for (int i = 0; i < 2; ++i) act(i, LobbyScript::ClosePlayerJoinedPopup);
  harness.StepFor(0.5);
  // The two take different characters, the owner switching colour, as the demo's players do.
  bool blue = false;
  harness.On(0,
             [&](platform::Device&) { blue = PlayersManager::Instance().GetLocalPlayerColor() == PlayerColor::Blue; });
  act(0, [&](ScriptedPlayer& p) { return LobbyScript::ChooseCharacter(p, true, blue ? "Pink" : "Blue"); });
  act(1, [&](ScriptedPlayer& p) { return LobbyScript::ChooseCharacter(p, false); });
  harness.StepFor(0.5);
  act(0, LobbyScript::PressMainButton);
  harness.StepFor(0.5);
  act(1, LobbyScript::PressMainButton);
  until(DeviceReport::RunPlaying);
  harness.StepFor(3);
}

// The driver's phone in a run, world and interface, drawn in software at the phone's size.
void PhoneDraw(benchmark::State& state) {
  platform::sim::HarnessConfig config = PhoneHarnessConfig();
  DuoHarness harness(std::move(config));
  StartRun(harness);

  platform::window::Picture picture(platform::window::DevicePainter::WIDTH, platform::window::DevicePainter::HEIGHT);
  platform::window::DevicePainter painter(platform::window::ShapePalette::Load(VANTREL_DATA_DIR "/world-colours.json"));
  harness.On(0, [&](platform::Device&) {
    painter.Paint(picture.Target());
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
      painter.Paint(picture.Target());
      SDL_RenderPresent(picture.Target().renderer);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // Cost of one picture as a share of the 16.7 ms budget of 60 frames per second.
    state.counters["budget_ratio"] = elapsed.count() / static_cast<double>(state.iterations()) * 60.0;
  });
}
BENCHMARK(PhoneDraw)->Unit(benchmark::kMillisecond);

}  // namespace
