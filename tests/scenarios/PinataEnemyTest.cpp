/*
 * Plays a pinata's life on two devices, one driving and one shooting: the driver's device orders
 * the wave and the leave, while hits are made on the shooter's device. PinataDuo keeps the road
 * paused, records payments and leaving events per device, and waits for phases and replicated
 * flags between steps. The tests compare these records with amounts from the combat configuration,
 * through normal hits, the bonus form, leave orders and role switches. Since play can change hands
 * in mid-life, they also check which device pays, explodes and reports.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "combat/CarHealth.h"
#include "combat/EnemyPinata.h"
#include "combat/EnemyPinataRealtimeModelHandler.h"
#include "platform/render/Material.h"
#include "scenarios/CombatDuoSupport.h"
#include "scenes/CombatTemplates.h"

namespace combat::testing {
namespace {

using Phase = EnemyPinata::BehaviourPhaseEnum;
using platform::Ref;

constexpr const char* EXPLOSION_SOUND = "event:/SFX/Pinata/PinataExplosion";

// A value that is not a number becomes NaN, which equals nothing, so a report with text in that
// place fails the comparison.
float Number(const platform::analytics::AnalyticsValue& value) {
  return std::visit(
      [](const auto& held) {
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(held)>>) {
          return static_cast<float>(held);
        } else {
          return std::nanf("");
        }
      },
      value);
}

// A pinata segment's wave as the road orders it, and what the pinata template pays.
struct PinataDuo : CombatDuo {
  // Each subscription is made inside On() for its own device and notes what that device raises.
  // The handlers keep this pointer, so the object must stay where it was constructed.
  explicit PinataDuo(bool pastTutorial = false) : CombatDuo(pastTutorial) {
    for (int device = 0; device < 2; ++device) {
      On(device, [&, device] {
        EnemyPinata::OnCoinAddEvent().Subscribe([this, device](int amount) { paid[device] += amount; });
        EnemyPinata::OnPinataLeavingEvent().Subscribe(
            [this, device](bool withBonus) { leaving[device].push_back(withBonus); });
      });
    }
    // The road stands still, so that it enters no segment and sends no pinata away on its own.
    for (int device = 0; device < 2; ++device) On(device, [&] { Find<SegmentsManager>(device)->Pause(true); });
    // The expected amounts come from the same configuration as the pinata's, so the tests hold
    // when the balance is tuned.
    const CombatConfig config = LoadCombatConfig();
    beforeBonus = config.pinataHitPointsBeforeBonus;
    afterBonus = config.pinataMaxHitPointsAfterBonus;
    perHit = config.pinataSoftCurrencyPerHit;
    perBonusHit = config.pinataSoftCurrencyEnragedPerHit;
    shower = config.pinataSoftCurrencyOnExplosion;
    startCoins = Coins(DRIVER);
  }

  int Driver() const { return 1 - shooter; }
  // The switch; the road, resumed with the rest of play when each device's switch flight lands, is held
  // still again right after.
  void Switch() {
    SwitchRoles();
    // Driver() is still worked out from the old shooter here, so it names the device that shoots
    // from now on: with shooter 1 it gives 0, and afterwards Driver() gives 1.
    shooter = Driver();
    for (int device = 0; device < 2; ++device) {
      On(device, [&] {
        // The callback runs later and captures nothing, so it does not depend on this method's
        // locals; it finds the road through the device that is current when it runs.
        WhenSwitchFlightLands(
            [] { platform::Device::Current().GetEngine().FindObjectOfType<SegmentsManager>()->Pause(true); });
      });
    }
  }

  std::vector<Ref<EnemyPinata>> Pinatas(int device) {
    return On(device, [&] { return Enemies(device).GetSceneObject().GetComponentsInChildren<EnemyPinata>(true); });
  }
  Phase PhaseOf(int device, const Ref<EnemyPinata>& pinata) {
    return On(device, [&] { return pinata->GetComponent<EnemyPinataRealtimeModelHandler>()->GetBehaviourPhase(); });
  }
  // The driver's device ends any previous wave and orders pinatas of the colour; waits until they are on both.
  std::vector<Ref<EnemyPinata>> Spawn(PlayerColor color, int count = 1) {
    SegmentObjective wave = RobotWave("Pinata", false, count);
    On(Driver(), [&] {
      Enemies(Driver()).OnStopSpawningEnemies();
      Enemies(Driver()).StartSpawningEnemies(wave, color);
    });
    const auto size = static_cast<std::size_t>(count);
    // The counts must match exactly, so this also waits until the pinatas of an earlier wave are
    // gone.
    WaitFor([&] { return Pinatas(shooter).size() == size && Pinatas(Driver()).size() == size; }, "pinatas on both", 5);
    // These references belong to the shooter's device. The driver's copies have to be fetched with
    // Pinatas(Driver()), and after a switch the new shooter's must be fetched afresh.
    return Pinatas(shooter);
  }
  void WaitForPhase(const Ref<EnemyPinata>& pinata, Phase phase) {
    WaitFor([&] { return PhaseOf(shooter, pinata) == phase; }, "the pinata's phase", 5);
  }
  // Hits are refused while a pinata still appears, so tests that want each hit to count start from
  // here.
  std::vector<Ref<EnemyPinata>> SpawnAppeared(PlayerColor color, int count = 1) {
    auto pinatas = Spawn(color, count);
    for (const auto& pinata : pinatas) WaitForPhase(pinata, Phase::Normal);
    return pinatas;
  }
  void Hit(const Ref<EnemyPinata>& pinata, PlayerColor color, int times = 1) {
    On(shooter, [&] {
      const platform::Vector3 at = pinata->GetTransform().Position();
      // The hits land back to back with no step between them, so a phase change caused by one of
      // them already applies to the next.
      for (int hit = 0; hit < times; ++hit) pinata->TryHit(color, at, at);
    });
  }
  // The road's leave order, raised by the driver's road, until the shooter has lowered the flag again on both.
  void OrderLeave() {
    On(Driver(), [&] { Find<SegmentsManager>(Driver())->OnPinataMustLeaveEvent.Invoke(); });
    // Waiting for both devices means that a following OrderLeave() raises the flag anew instead of
    // finding the previous order still pending.
    WaitFor(
        [&] {
          for (int device = 0; device < 2; ++device)
            if (On(device, [&] { return Enemies(device).Model()->pinataMustLeaveFlag.Get(); })) return false;
          return true;
        },
        "the flag lowered on both", 2);
  }
  void WaitUntilNoPinata() {
    // Allows longer than the other waits, as the whole exit has to play before the pinata is gone
    // from both devices.
    WaitFor([&] { return Pinatas(0).empty() && Pinatas(1).empty(); }, "no pinata on either device", 10);
  }
  int Coins(int device) {
    return On(device, [&] { return Shared(device).GetCurrentGameCoins(); });
  }
  int PinataKills(int device) {
    return On(device, [&] { return Shared(device).GetCurrentGamePinataKillCount(); });
  }
  int Sounds(int device, const std::string& event) {
    const auto played = Player(device).SoundsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), event));
  }
  // The "Pinata" reports a device sent: spawn and kill distances.
  std::vector<std::pair<float, float>> Reports(int device) {
    return On(device, [&] {
      std::vector<std::pair<float, float>> reports;
      for (const auto& event :
           platform::analytics::AnalyticsRecorder::Current().EventsOf(platform::analytics::PHONE_SDK))
        if (event.name == "GP_Pinata")
          reports.emplace_back(Number(event.parameters.at(0).second), Number(event.parameters.at(1).second));
      return reports;
    });
  }
  void KillCar() {
    On(Driver(), [&] { Car(Driver())->GetComponent<CarHealth>()->TakeDamage(3); });
    // Gives the death time to take effect and the report that waits for it time to be sent.
    StepFor(0.5);
  }

  // Follows the roles through Switch(), while the constants SHOOTER and DRIVER keep naming the
  // devices by their starting roles.
  int shooter = SHOOTER;
  // Indexed by device, not by role, so a payment made before a switch stays with the device that
  // received it.
  int paid[2] = {0, 0};
  std::vector<bool> leaving[2];
  int beforeBonus = 0, afterBonus = 0, perHit = 0, perBonusHit = 0, shower = 0;
  int startCoins = 0;
};

TEST(PinataEnemyTest, EveryAcceptedHitPaysOnTheShooterAndAFullPinataPaysItsWholeAmountOnceThenExplodesAndGoes) {
  PinataDuo duo;
  ASSERT_GT(duo.afterBonus, 0);
  // Spawn() and not SpawnAppeared(), because the first hit has to arrive while the pinata is still
  // appearing.
  const auto pinata = duo.Spawn(PlayerColor::Pink).front();
  duo.Hit(pinata, PlayerColor::Pink);
  EXPECT_EQ(duo.paid[CombatDuo::SHOOTER], 0) << "a hit while it appears is refused";
  duo.WaitForPhase(pinata, Phase::Normal);

  // It hangs behind the car at its height, where the shooter's device puts it on both.
  const auto driverPinata = duo.Pinatas(CombatDuo::DRIVER).front();
  for (int device = 0; device < 2; ++device) {
    const auto& seen = device == CombatDuo::SHOOTER ? pinata : driverPinata;
    const platform::Vector3 at = duo.On(device, [&] { return seen->GetTransform().Position(); });
    EXPECT_NEAR(at.y, pinata->_distanceFromGroundY, 0.05) << device;
    // Behind the car means negative z: a configured distance of 8 puts the pinata at z -8.
    EXPECT_NEAR(at.z, -pinata->_distanceFromCarZ, 0.05) << device;
  }

  duo.Hit(pinata, PlayerColor::Blue);
  EXPECT_EQ(duo.paid[CombatDuo::SHOOTER], 0) << "the wrong colour pays nothing";
  // One by a real projectile of the turret, the rest straight at the pinata.
  duo.On(CombatDuo::SHOOTER, [&] {
    auto projectile = duo.Car(CombatDuo::SHOOTER)->_automaticRifleController->GetInactiveProjectile();
    projectile->SetDamageColor(PlayerColor::Pink);
    // The projectile starts 3 units in front of the pinata and faces back along -z, so its flight
    // leads straight into it.
    projectile->GetTransform().SetPosition(pinata->GetTransform().Position() + platform::Vector3{0, 0, 3});
    projectile->GetTransform().SetForward({0, 0, -1});
    projectile->GetSceneObject().SetActive(true);
  });
  duo.WaitFor([&] { return duo.paid[CombatDuo::SHOOTER] == duo.perHit; }, "the projectile's hit paid", 1);
  // The projectile has already made one of the hits. If the bonus form takes 10, these 9 complete
  // it and start the transformation.
  duo.Hit(pinata, PlayerColor::Pink, duo.beforeBonus - 1);
  EXPECT_EQ(duo.PhaseOf(CombatDuo::SHOOTER, pinata), Phase::BonusActivating);
  duo.Hit(pinata, PlayerColor::Pink);
  EXPECT_EQ(duo.paid[CombatDuo::SHOOTER], duo.beforeBonus * duo.perHit) << "refused while it transforms";

  duo.WaitForPhase(pinata, Phase::Bonus);
  // One hit more than the bonus form pays for. The payout below counts only afterBonus of them, so
  // the extra one must add nothing.
  duo.Hit(pinata, PlayerColor::Pink, duo.afterBonus + 1);
  EXPECT_EQ(duo.PhaseOf(CombatDuo::SHOOTER, pinata), Phase::Leaving) << "the bonus form's last hit sends it away";
  duo.WaitUntilNoPinata();
  // The extra time would let a late second payment, explosion or kill show up in the exact counts
  // below.
  duo.StepFor(0.5);

  // With 10 hits at 1 coin, 20 bonus hits at 2 and a shower of 50, this is 10 + 40 + 50 = 100.
  const int payout = duo.beforeBonus * duo.perHit + duo.afterBonus * duo.perBonusHit + duo.shower;
  EXPECT_EQ(duo.paid[CombatDuo::SHOOTER], payout);
  // The driver's device raises no payment of its own, yet the shared coins checked below must rise
  // by the full payout on both.
  EXPECT_EQ(duo.paid[CombatDuo::DRIVER], 0);
  // Comparing the whole vector checks two things at once: the pinata left exactly once, and it
  // left with the bonus.
  EXPECT_EQ(duo.leaving[CombatDuo::SHOOTER], std::vector<bool>{true});
  EXPECT_TRUE(duo.leaving[CombatDuo::DRIVER].empty());
  EXPECT_EQ(duo.Sounds(CombatDuo::SHOOTER, EXPLOSION_SOUND), 1);
  EXPECT_EQ(duo.Sounds(CombatDuo::DRIVER, EXPLOSION_SOUND), 0);
  for (int device = 0; device < 2; ++device) {
    EXPECT_EQ(duo.Coins(device), duo.startCoins + payout) << device;
    EXPECT_EQ(duo.PinataKills(device), 1) << device;
  }
}

// The room owner reports each pinata once. Where its device shoots, at the pinata's exit, with the kill distance
// when it exploded; while it drives, the exit is the guest's and the report waits for the car's death, not
// killed, unless the next pinata's spawn replaces it.
TEST(PinataEnemyTest, TheRoomOwnerReportsEachPinataOnce) {
  constexpr int OWNER = CombatDuo::DRIVER;
  for (const bool ownerShoots : {false, true}) {
    SCOPED_TRACE(ownerShoots ? "the owner shoots" : "the owner drives");
    PinataDuo duo(true);
    // The owner starts as the driver, so a single switch makes it the shooter.
    if (ownerShoots) duo.Switch();
    // The paused road keeps this distance unchanged until the spawn, which is why the report can
    // be compared for equality.
    const float spawnedAt = duo.On(OWNER, [&] { return duo.Find<SegmentsManager>(OWNER)->DistanceTraveled(); });
    const auto pinata = duo.SpawnAppeared(duo.Players(duo.shooter).GetLocalPlayerColor()).front();
    duo.Hit(pinata, duo.Players(duo.shooter).GetLocalPlayerColor(), duo.beforeBonus);
    duo.WaitForPhase(pinata, Phase::Bonus);
    duo.Hit(pinata, duo.Players(duo.shooter).GetLocalPlayerColor(), duo.afterBonus + 1);
    duo.WaitUntilNoPinata();
    // A report so far is expected only where the owner shot; a driving owner has nothing to send
    // before the car dies.
    EXPECT_EQ(duo.Reports(OWNER).size(), ownerShoots ? 1u : 0u);
    duo.KillCar();
    const auto reports = duo.Reports(OWNER);
    // Where the owner shot, the pinata was already reported, so the death must not add a second
    // report.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FLOAT_EQ(reports[0].first, spawnedAt);
    if (ownerShoots) {
      EXPECT_GE(reports[0].second, spawnedAt) << "killed where the road had come to";
    } else {
      EXPECT_EQ(reports[0].second, -1) << "reported at the death, as not killed";
    }
    EXPECT_TRUE(duo.Reports(1 - OWNER).empty());
  }
}

TEST(PinataEnemyTest, ALeaveOrderSendsItAwaySadBeforeItsBonusFormAndExplodingFromItsTransformationOn) {
  struct Case {
    const char* when;
    int extraHits;  // beyond the hits before the bonus form
    bool waitForBonus;
    bool explodes;
  };
  // A negative extraHits takes hits away from the first round, and a positive one adds hits in the
  // bonus form. Zero stops exactly at the hit that starts the transformation.
  const Case cases[] = {
      {"one hit short of the bonus form", -1, false, false},
      {"during the transformation", 0, false, true},
      {"in the bonus form", 1, true, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.when);
    PinataDuo duo;
    const auto pinata = duo.SpawnAppeared(PlayerColor::Pink).front();
    // For -1 this makes one hit fewer than the bonus form needs, and the later call then makes
    // max(-1, 0) = 0 hits.
    duo.Hit(pinata, PlayerColor::Pink, duo.beforeBonus + std::min(row.extraHits, 0));
    if (row.waitForBonus) duo.WaitForPhase(pinata, Phase::Bonus);
    duo.Hit(pinata, PlayerColor::Pink, std::max(row.extraHits, 0));
    duo.OrderLeave();
    EXPECT_EQ(duo.PhaseOf(CombatDuo::SHOOTER, pinata), Phase::Leaving);
    duo.Hit(pinata, PlayerColor::Pink);  // refused while it leaves
    duo.WaitUntilNoPinata();
    duo.StepFor(0.5);

    // With 10 hits at 1 coin before the bonus form and 2 coins per hit in it, the three cases pay
    // 9, 10 and 12 coins before any shower.
    const int hitPay =
        (duo.beforeBonus + std::min(row.extraHits, 0)) * duo.perHit + std::max(row.extraHits, 0) * duo.perBonusHit;
    EXPECT_EQ(duo.paid[CombatDuo::SHOOTER], hitPay + (row.explodes ? duo.shower : 0));
    EXPECT_EQ(duo.leaving[CombatDuo::SHOOTER], std::vector<bool>{row.explodes});
    EXPECT_EQ(duo.Sounds(CombatDuo::SHOOTER, EXPLOSION_SOUND), row.explodes ? 1 : 0);
    // Only an exploding pinata counts as a kill; one that leaves sad adds nothing on either
    // device.
    for (int device = 0; device < 2; ++device) EXPECT_EQ(duo.PinataKills(device), row.explodes ? 1 : 0) << device;
  }
}

TEST(PinataEnemyTest, ALeaveOrderPassesOverAPinataAlreadyLeaving) {
  PinataDuo duo;
  const auto pinatas = duo.SpawnAppeared(PlayerColor::Pink, 2);
  duo.OrderLeave();
  ASSERT_EQ(duo.PhaseOf(CombatDuo::SHOOTER, pinatas[0]), Phase::Leaving);
  // Given while the first pinata is still on its way out, so the order has a leaving one to pass
  // over.
  duo.OrderLeave();
  EXPECT_EQ(duo.PhaseOf(CombatDuo::SHOOTER, pinatas[1]), Phase::Leaving) << "the second order takes the second";
  duo.WaitUntilNoPinata();
  // Two entries, one per pinata: had the second order hit the first pinata again, the second would
  // not have left. Neither reached its bonus form, so both are false.
  EXPECT_EQ(duo.leaving[CombatDuo::SHOOTER], (std::vector<bool>{false, false}));
}

TEST(PinataEnemyTest, AnExitOverASwitchEndsOnTheDeviceThatStartedItAndTheNextOrderSendsTheNextPinata) {
  PinataDuo duo(true);
  const auto first = duo.SpawnAppeared(PlayerColor::Pink).front();
  duo.Hit(first, PlayerColor::Pink, duo.beforeBonus);
  duo.WaitForPhase(first, Phase::Bonus);
  // The exit starts on the first shooter's device and is still running when the roles change on
  // the next line.
  duo.OrderLeave();
  duo.Switch();
  ASSERT_EQ(duo.shooter, CombatDuo::DRIVER);

  // The new shooter shows the face at the hits so far, in the bonus look.
  const auto seen = duo.Pinatas(duo.shooter).front();
  duo.On(duo.shooter, [&] {
    // The face's flipbook index equals the number of hits, here just those that led to the bonus
    // form. It has to arrive through the shared state, since this device made none of them.
    EXPECT_EQ(seen->_pinataFace->GetFloat(EnemyPinata::FLIPBOOK_INDEX), static_cast<float>(duo.beforeBonus));
    EXPECT_EQ(seen->_pinataMat->GetFloat(EnemyPinata::BONUS_ACTIVATION), 1.0f);
  });
  // An order while its exit still runs elsewhere passes over it: no second explosion.
  ASSERT_EQ(duo.PhaseOf(duo.shooter, seen), Phase::Leaving);
  // This order has no other pinata to send, but the call still waits until the new shooter has
  // lowered the flag. A flag left up could send the next pinata away at once.
  duo.OrderLeave();
  duo.WaitUntilNoPinata();

  const auto second = duo.SpawnAppeared(PlayerColor::Blue).front();
  duo.Hit(second, PlayerColor::Blue, duo.beforeBonus);
  duo.WaitForPhase(second, Phase::Bonus);
  duo.OrderLeave();
  duo.WaitUntilNoPinata();
  duo.StepFor(0.5);

  // Neither pinata is hit in its bonus form, so each pays its first hits and the shower only.
  const int payout = duo.beforeBonus * duo.perHit + duo.shower;
  EXPECT_EQ(duo.paid[CombatDuo::SHOOTER], payout) << "the first, paid where its exit ran";
  EXPECT_EQ(duo.paid[CombatDuo::DRIVER], payout) << "the second";
  EXPECT_EQ(duo.leaving[CombatDuo::SHOOTER], std::vector<bool>{true});
  EXPECT_EQ(duo.leaving[CombatDuo::DRIVER], std::vector<bool>{true});
  for (int device = 0; device < 2; ++device) {
    EXPECT_EQ(duo.PinataKills(device), 2) << device;
    // Each device was paid for one pinata, but the coins are shared, so both must show the sum of
    // the two payouts.
    EXPECT_EQ(duo.Coins(device), duo.startCoins + 2 * payout) << device;
  }
}

TEST(PinataEnemyTest, ASwitchDuringTheTransformationLeavesTheNewShooterABonusFormItCanHit) {
  PinataDuo duo(true);
  const auto pinata = duo.SpawnAppeared(PlayerColor::Pink).front();
  duo.Hit(pinata, PlayerColor::Pink, duo.beforeBonus);
  ASSERT_EQ(duo.PhaseOf(CombatDuo::SHOOTER, pinata), Phase::BonusActivating);
  // The driver's device is about to take over as shooter, so the transformation must have reached
  // it before the switch; otherwise the test would not cover a takeover in this phase.
  duo.WaitFor([&] { return duo.PhaseOf(duo.Driver(), duo.Pinatas(duo.Driver()).front()) == Phase::BonusActivating; },
              "the transformation seen by the driver", 1);
  duo.Switch();
  // Fetched again from the device that shoots now, because the earlier reference belongs to the
  // other one.
  const auto seen = duo.Pinatas(duo.shooter).front();
  duo.WaitForPhase(seen, Phase::Bonus);
  duo.Hit(seen, PlayerColor::Pink);
  // The hits before the switch were paid on the other device, so only the single bonus hit stands
  // here.
  EXPECT_EQ(duo.paid[duo.shooter], duo.perBonusHit);
}

}  // namespace
}  // namespace combat::testing
