#include <gtest/gtest.h>

#include <string>

#include "RunEndSupport.h"

namespace run::testing {
namespace {

constexpr int OWNER = EndDuo::OWNER;
constexpr int GUEST = EndDuo::GUEST;

int Credits(EndDuo& duo, int device) {
  return duo.CallsBy(device, "ExecuteFunction", "AddSoftCurrency");
}

int Health(EndDuo& duo, int device) {
  return duo.On(device, [&] { return duo.Car(device)->GetComponent<CarHealth>()->Model()->currentHealth.Get(); });
}

// A device away when the car dies (its link cut, or its app killed and opened again) comes back to the dead
// car: it shows its death screen and writes its player's results, unless it wrote them before it went away.
// Nobody heals the car, the returning driver included.
TEST(RunDeathReturnTest, ADeviceBackToADeadCarShowsItsDeathAndWritesItsResultsOnce) {
  enum class Away { LinkCut, Restart };
  struct Row {
    const char* what;
    int away;
    Away how;
    bool afterResults;
  };
  const Row rows[] = {
      {"the shooter's link cut as the car dies", GUEST, Away::LinkCut, false},
      {"the shooter's app killed as the car dies", GUEST, Away::Restart, false},
      {"the shooter's app killed after its results", GUEST, Away::Restart, true},
      {"the driver's app killed after its results", OWNER, Away::Restart, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EndDuo duo;
    for (int device = 0; device < 2; ++device) duo.On(device, [&] { duo.Shared(device).AddCurrentGameCoin(3); });
    duo.StepFor(0.3);
    if (row.afterResults) {
      duo.KillCar();
      duo.StepFor(1);
      ASSERT_EQ(Credits(duo, row.away), 1);
    }
    if (row.how == Away::LinkCut) {
      duo.harness->SetRoomLinkCut(row.away, true);
      duo.KillCar();
      duo.StepFor(8);
      duo.harness->SetRoomLinkCut(row.away, false);
    } else {
      duo.harness->RestartDevice(row.away);
      if (!row.afterResults) duo.KillCar();
      duo.StepFor(1);
      duo.Start({row.away});
    }
    duo.WaitFor([&] { return duo.Run(row.away) && duo.DeathShown(row.away); }, "the death screen once back", 40);
    duo.StepFor(1);
    for (int device = 0; device < 2; ++device) {
      SCOPED_TRACE(device);
      EXPECT_EQ(Credits(duo, device), 1);
      EXPECT_TRUE(duo.DeathShown(device));
      EXPECT_FALSE(duo.Run(device)->Playing());
      ASSERT_TRUE(duo.Car(device));
      EXPECT_EQ(Health(duo, device), 0) << "the dead car stays dead";
    }
    ASSERT_TRUE(duo.StoredMission(row.away, "mission_001"));
    EXPECT_EQ(duo.StoredMission(row.away, "mission_001")->ObjectiveProgress, 6) << "the run's coins counted once";
  }
}

}  // namespace
}  // namespace run::testing
