#include "Demo.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "DemoBackend.h"
#include "DemoFighters.h"
#include "DemoTrainees.h"
#include "DeviceReport.h"
#include "PhoneShots.h"
#include "app/AppController.h"
#include "app/debug/DebugCanvasHandler.h"
#include "combat/EnemiesController.h"
#include "combat/SegmentObjective.h"
#include "online/PlayersManager.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/sim/DuoHarness.h"
#include "platform/sim/ScriptedPlayer.h"
#include "run/SegmentsManager.h"
#include "scenes/GameContent.h"

namespace {
constexpr int ROAD_SECONDS = 5;
// Both roles' coaching and two switches, at most; then the banner that hands over to the real run.
constexpr double TUTORIAL_SECONDS = 120;
constexpr double END_READY_SECONDS = 3;
constexpr double LINK_CUT_SECONDS = 8;
constexpr double WAVE_SECONDS = 12;

constexpr double BOSS_SECONDS = 40;
// Time for the robots to crash the unguarded car to its end, at most.
constexpr double CRASH_SECONDS = 30;
// Four upgrade attempts, then the opening.
constexpr int CHEST_TAPS = 5;

// A wave as a road segment orders it: enemies of one template, in the colour of the order where the
// template has colour variants, a few at a time.
SegmentObjective Wave(const std::string& name, bool colourVariants, int cap) {
  SegmentObjective wave;
  wave._enemyPrefabName = name;
  wave._alterColorEnemyPrefabNameWithColor = colourVariants;
  wave._minSpawnDelay = 1;
  wave._maxSpawnDelay = 2;
  wave._spawnOffsetBehindCar = 25;
  wave._maxSpawnedEnemiesAmount = cap;
  return wave;
}
}  // namespace

int RunDemo(const DemoOptions& options, std::ostream& out) {
  platform::sim::HarnessConfig config;
  config.seed = options.seed;
  config.frameTime = 1.0 / options.frameRate;
  // A phone network: tens of milliseconds each way, with some jitter.
  config.network = {.latency = 0.03, .jitter = 0.01};
  config.roomAdmission = true;
  DemoBackend::Configure(config.backendConfig);
  config.installBackend = DemoBackend::Install;
  platform::sim::DuoHarness* running = nullptr;
  const auto stamp = [&running] {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << "[" << (running ? running->Now() : 0.0) << " s] ";
    return text.str();
  };
  std::optional<PhoneShots> shots;
  if (!options.screenshots.empty()) {
    std::filesystem::create_directories(options.screenshots);
    shots.emplace((std::filesystem::path(options.screenshots) / "").string());
  }
  config.install = [&](platform::Device& device) {
    // Pictures show the phone the window shows.
    if (shots) platform::window::DevicePainter::UsePhoneScreen();
    RegisterGameContent(device.GetEngine());
    device.GetLog().OnLogMessageReceived.Subscribe(
        [&out, &device, &stamp](const std::string& message, const std::string&, platform::LogType type) {
          if (type == platform::LogType::Error || type == platform::LogType::Exception) {
            out << stamp() << device.Name() << " " << platform::ToString(type) << ": " << message << "\n";
          }
        });
    AppController::OnAppLoadingProgressEvent().Subscribe([&out, &device, &stamp](float fill, const std::string& text) {
      out << stamp() << device.Name() << ": loading " << std::lround(fill * 100) << "% " << text << "\n";
    });
  };
  config.startScene = APP_SCENE;

  out << "Vantrel demo: two devices, seed " << options.seed << ", " << options.seconds << " s at " << options.frameRate
      << " frames per second\n"
      << DemoBackend::Description() << "\n";
  platform::sim::DuoHarness harness(std::move(config));
  running = &harness;
  const double end = options.seconds;

  std::vector<DeviceReport> reports(harness.DeviceCount());
  double nextShot = 0;
  const auto report = [&] {
    if (shots && harness.Now() >= nextShot - 1e-9) {
      shots->Take(harness);
      nextShot += options.every;
    }
    for (int i = 0; i < harness.DeviceCount(); ++i) {
      harness.On(i, [&](platform::Device& device) { reports[i].Print(device, out, stamp() + device.Name() + ": "); });
    }
  };
  const auto both = [&](bool (*fact)(platform::Device&)) {
    bool all = true;
    for (int i = 0; i < harness.DeviceCount(); ++i)
      harness.On(i, [&](platform::Device& device) { all = all && fact(device); });
    return all;
  };
  const auto stepUntil = [&](const std::function<bool()>& done) {
    while (harness.Now() < end && !done()) {
      harness.Step();
      report();
    }
    return done();
  };
  const auto pause = [&](double seconds) {
    stepUntil([&, until = harness.Now() + seconds] { return harness.Now() >= until; });
  };
  const auto act = [&](int i, const std::string& what,
                       const std::function<bool(platform::sim::ScriptedPlayer&)>& step) {
    harness.On(i, [&](platform::Device& device) {
      platform::sim::ScriptedPlayer player(device);
      out << stamp() << device.Name() << " > " << what << (step(player) ? "" : " (could not)") << "\n";
    });
  };

  // Both start and wait in their own rooms; the second types the first one's code, both choose their
  // characters, the first gets ready and the second joins it.
  if (stepUntil([&] { return both(DeviceReport::InLobby); })) {
    std::string code;
    harness.On(0, [&](platform::Device& device) { code = DeviceReport::ShortCode(device); });
    act(1, "types " + code + " and joins", [&](auto& p) { return LobbyScript::PairByCode(p, code); });
    stepUntil([&] { return both(DeviceReport::MateConnected) && both(DeviceReport::InLobby); });
    pause(0.5);
    for (int i = 0; i < 2; ++i) act(i, "closes the popup", LobbyScript::ClosePlayerJoinedPopup);
    pause(0.5);
    bool blue = false;
    harness.On(
        0, [&](platform::Device&) { blue = PlayersManager::Instance().GetLocalPlayerColor() == PlayerColor::Blue; });
    act(0, std::string("picks Bob in ") + (blue ? "Pink" : "Blue"),
        [&](auto& p) { return LobbyScript::ChooseCharacter(p, true, blue ? "Pink" : "Blue"); });
    act(1, "keeps Alice", [&](auto& p) { return LobbyScript::ChooseCharacter(p, false); });
    pause(0.5);
    act(0, "presses Play", LobbyScript::PressMainButton);
    pause(0.5);
    act(1, "presses Join", LobbyScript::PressMainButton);
    stepUntil([&] { return both(DeviceReport::RunStarted); });

    // Through the intros to the synchronised start, then the road and the fight as each device sees them,
    // second by second, the scripted players acting on every frame.
    if (stepUntil([&] { return both(DeviceReport::RunPlaying); })) {
      DemoFighters fighters(harness.DeviceCount());
      // The scripted players dodge less well than people: the debug menu's no-damage switch keeps the car
      // whole through the scripted fight, and is turned off for the run's end.
      const auto noDamage = [&](bool on) {
        for (int i = 0; i < harness.DeviceCount(); ++i) {
          harness.On(i, [&](platform::Device& device) {
            out << stamp() << device.Name() << " > turns the debug menu's no-damage switch " << (on ? "on" : "off")
                << "\n";
            device.GetEngine().FindObjectOfType<DebugCanvasHandler>(true)->_noDamageToggle->SetIsOn(on);
          });
        }
      };
      noDamage(true);
      // Plays for the seconds given, or until done says so, each player acting through actor.
      const auto playWith = [&](const std::function<void(int, platform::Device&)>& actor, double seconds,
                                const std::function<std::string(platform::Device&)>& line,
                                const std::function<bool()>& done = {}) {
        const double until = harness.Now() + seconds;
        double nextLine = harness.Now() + 1;
        while (harness.Now() < std::min(until, end) && !(done && done())) {
          for (int i = 0; i < harness.DeviceCount(); ++i)
            harness.On(i, [&](platform::Device& device) { actor(i, device); });
          harness.Step();
          report();
          if (harness.Now() < nextLine) continue;
          nextLine += 1;
          for (int i = 0; i < harness.DeviceCount(); ++i) {
            harness.On(i, [&](platform::Device& device) {
              out << stamp() << device.Name() << ": " << line(device) << "\n"
                  << stamp() << device.Name() << ": " << DeviceReport::HudLine(device) << "\n";
            });
          }
        }
      };
      const auto play = [&](double seconds, const std::function<std::string(platform::Device&)>& line,
                            const std::function<bool()>& done = {}) {
        playWith([&](int i, platform::Device& device) { fighters.Act(i, device); }, seconds, line, done);
      };
      // A new duo's first run is its tutorial: each player does what its coaching asks, through both roles
      // and both switches, until both are handed over to the real run.
      DemoTrainees trainees(fighters, harness.DeviceCount());
      playWith([&](int i, platform::Device& device) { trainees.Act(i, device); }, TUTORIAL_SECONDS,
               DemoTrainees::CoachingLine, [&] { return both(DemoTrainees::Done); });
      out << stamp()
          << (both(DemoTrainees::Done) ? "both players are through the tutorial" : "the tutorial did not end in time")
          << "\n";
      play(END_READY_SECONDS, DemoTrainees::CoachingLine);
      play(ROAD_SECONDS, DeviceReport::RoadLine);
      // The fight: the driver's device orders the waves, as the road does at a wave's block; first robots
      // of the shooter's colour, then of the driver's, which the shooter's shots only bounce off until the
      // players swap roles.
      const auto driver = [&] {
        int index = 0;
        harness.On(1, [&](platform::Device&) { index = PlayersManager::Instance().IsLocalPlayerDriver() ? 1 : 0; });
        return index;
      };
      PlayerColor colours[2];
      for (int i = 0; i < 2; ++i)
        harness.On(i, [&](platform::Device&) { colours[i] = PlayersManager::Instance().GetLocalPlayerColor(); });
      const auto order = [&](const SegmentObjective& wave, bool inShootersColour, const std::string& what) {
        const int at = driver();
        harness.On(at, [&](platform::Device& device) {
          out << stamp() << device.Name() << " > orders " << what << "\n";
          device.GetEngine().FindObjectOfType<EnemiesController>()->StartSpawningEnemies(
              wave, colours[inShootersColour ? 1 - at : at]);
        });
      };
      order(Wave("R", true, 3), true, "robots in the shooter's colour");
      play(WAVE_SECONDS, DemoFighters::FightLine);
      order(Wave("R", true, 2), false, "robots in the driver's colour");
      play(WAVE_SECONDS, DemoFighters::FightLine);
      // A pinata pays coins for each hit and showers them when it bursts; the road sends it away when the car
      // enters the next segment, so it is ordered as the car enters one. Either device's road may be the
      // driver's by then.
      int leaveOrders = 0;
      platform::EventToken leaving[2];
      for (int i = 0; i < 2; ++i) {
        harness.On(i, [&](platform::Device& device) {
          leaving[i] = device.GetEngine().FindObjectOfType<SegmentsManager>()->OnPinataMustLeaveEvent.Subscribe(
              [&] { ++leaveOrders; });
        });
      }
      play(WAVE_SECONDS, DemoFighters::FightLine, [&] { return leaveOrders > 0; });
      order(Wave("Pinata", false, 1), true, "a pinata");
      play(2 * WAVE_SECONDS, DemoFighters::FightLine, [&] { return leaveOrders > 1; });
      out << stamp() << "the road tells the pinata to leave\n";
      play(3, DemoFighters::FightLine);
      for (int i = 0; i < 2; ++i) {
        harness.On(i, [&](platform::Device& device) {
          device.GetEngine().FindObjectOfType<SegmentsManager>()->OnPinataMustLeaveEvent.Unsubscribe(leaving[i]);
        });
      }
      // The boss turns to the other colour at half its health, and the players swap roles to finish it.
      order(Wave("Boss", false, 1), true, "the boss in the shooter's colour");
      play(BOSS_SECONDS, DemoFighters::FightLine);
      harness.On(driver(), [&](platform::Device& device) {
        device.GetEngine().FindObjectOfType<EnemiesController>()->OnStopSpawningEnemies();
      });
      // One pauses and both resume together, each pressing resume on its pause screen.
      const auto resumeBoth = [&] {
        act(1, "presses resume", RunScript::PressResume);
        pause(0.5);
        act(0, "presses resume", RunScript::PressResume);
        stepUntil([&] { return both(DeviceReport::RunUnpaused); });
      };
      act(0, "presses pause", RunScript::PressPause);
      pause(1);
      resumeBoth();
      play(3, DemoFighters::FightLine);

      // The second phone loses the network long enough for both sides to give each other up, then finds it
      // again; both are paused and resume together.
      for (int i = 0; i < harness.DeviceCount(); ++i)
        harness.On(i, [&](platform::Device& device) { fighters.Rest(i, device); });
      out << stamp() << "B > loses the network\n";
      harness.SetRoomLinkCut(1, true);
      pause(LINK_CUT_SECONDS);
      out << stamp() << "B > finds the network again\n";
      harness.SetRoomLinkCut(1, false);
      stepUntil([&] { return both(DeviceReport::BackWithMate); });
      pause(1);
      resumeBoth();

      // Nobody shoots any more: robots crash into the car until it dies. Each device shows its death screen
      // and credits its own player's coins; each player then goes back to the lobby.
      noDamage(false);
      out << stamp() << "the shooter stops shooting\n";
      order(Wave("R", true, 6), true, "robots in the shooter's colour");
      // Nobody acts: the HUD's portraits show the car's damage, and the car's return to full health between hits.
      playWith([](int, platform::Device&) {}, CRASH_SECONDS, DemoFighters::FightLine,
               [&] { return both(DeviceReport::DeathShown); });
      pause(2);
      act(0, "returns to the lobby", RunScript::ReturnToLobby);
      pause(1);
      act(1, "returns to the lobby", RunScript::ReturnToLobby);
      stepUntil([&] { return both(DeviceReport::InLobby); });

      // Back in the lobby, each player claims the level the run completed and opens its chest tap by tap.
      pause(1);
      for (int i = 0; i < 2; ++i) {
        act(i, "opens the missions tab", [](auto& p) { return LobbyScript::OpenTab(p, "MissionsButton"); });
        pause(0.5);
        act(i, "claims the reward card", LobbyScript::ClaimLevel);
      }
      const auto chestLine = [&] {
        for (int i = 0; i < 2; ++i) {
          harness.On(i, [&](platform::Device& device) {
            out << stamp() << device.Name() << ": " << DeviceReport::ChestLine(device) << "\n";
          });
        }
      };
      stepUntil([&] { return both(DeviceReport::ChestShown); });
      chestLine();
      for (int tap = 1; tap <= CHEST_TAPS; ++tap) {
        pause(1.5);
        for (int i = 0; i < 2; ++i) act(i, "taps the chest", LobbyScript::TapChest);
        pause(0.1);
        chestLine();
      }
      pause(2);
      chestLine();
      for (int i = 0; i < 2; ++i) act(i, "taps to take the chest's content", LobbyScript::TapChest);
      pause(1);
      for (int i = 0; i < 2; ++i)
        act(i, "leaves the missions tab", [](auto& p) { return LobbyScript::LeaveTab(p, "MissionTab"); });
      pause(1);

      // One player swipes the garage to the next car, buys it and selects it; both lobbies show it.
      act(1, "opens the garage", [](auto& p) { return LobbyScript::OpenTab(p, "GarageButton"); });
      pause(1);
      act(1, "swipes the carousel to the next car", [](auto& p) { return LobbyScript::SwipeCarousel(p, -150); });
      pause(1.5);
      act(1, "presses the buy button", LobbyScript::PressCarButton);
      pause(1.5);
      act(1, "presses the select button", LobbyScript::PressCarButton);
      pause(1.5);

      // Each looks up the duo's rank.
      for (int i = 0; i < 2; ++i)
        act(i, "opens the leaderboard", [](auto& p) { return LobbyScript::OpenTab(p, "LeaderboardButton"); });
      pause(2);
      for (int i = 0; i < 2; ++i)
        act(i, "leaves the leaderboard", [](auto& p) { return LobbyScript::LeaveTab(p, "LeaderboardTab"); });
      pause(1);

      // Each looks at its friends, the mate first with the duo's score; one silences the music in the settings.
      for (int i = 0; i < 2; ++i) act(i, "opens the friends screen", LobbyScript::OpenFriends);
      pause(2);
      for (int i = 0; i < 2; ++i) act(i, "closes the friends screen", LobbyScript::CloseFriends);
      pause(1);
      const auto musicLine = [&] {
        harness.On(0, [&](platform::Device& device) {
          out << stamp() << device.Name() << ": " << DeviceReport::MusicVolumeLine(device) << "\n";
        });
      };
      act(0, "opens the settings", LobbyScript::OpenSettings);
      pause(1);
      musicLine();
      act(0, "touches the music's speaker icon", LobbyScript::MuteMusic);
      pause(1);
      musicLine();
      act(0, "closes the settings", LobbyScript::CloseSettings);
      pause(1);
    }
  }
  while (harness.Now() < end - 1e-9) {
    harness.Step();
    report();
  }

  for (int i = 0; i < harness.DeviceCount(); ++i) {
    harness.On(i, [&](platform::Device& device) {
      out << "[end] " << device.Name() << ": " << device.GetTime().FrameCount() << " frames, "
          << device.GetEngine().ComponentCount() << " component(s), " << device.GetLog().Count(platform::LogType::Error)
          << " error(s), " << device.GetLog().Count(platform::LogType::Exception) << " exception(s)\n";
    });
  }
  return 0;
}
