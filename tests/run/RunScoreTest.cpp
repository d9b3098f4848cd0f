#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RunEndSupport.h"
#include "run/SegmentsManager.h"

namespace run::testing {
namespace {

constexpr int OWNER = EndDuo::OWNER;
constexpr int GUEST = EndDuo::GUEST;

float Coordinate(EndDuo& duo, int device) {
  return duo.On(device, [&] { return duo.Run(device)->_segmentsManager->DistanceTraveled(); });
}

void EndTutorial(EndDuo& duo, int device) {
  duo.On(device, [&] { duo.Find<TutorialManager>(device)->OnTutoDoneEvent.Invoke(); });
}

// Watches the score each device shows, frame by frame, for a while.
struct ScoreWatch {
  std::vector<int> seen[2];
  void StepFor(EndDuo& duo, double seconds) {
    const double until = duo.harness->Now() + seconds;
    while (duo.harness->Now() < until - 1e-9) {
      duo.StepFor(duo.harness->FrameTime());
      for (int device = 0; device < 2; ++device) seen[device].push_back(duo.Shared(device).GetCurrentGameScore());
    }
  }
  // Never back down: two writers with two offsets would make it flip.
  void ExpectNeverDown() const {
    for (int device = 0; device < 2; ++device)
      for (std::size_t i = 1; i < seen[device].size(); ++i)
        ASSERT_GE(seen[device][i], seen[device][i - 1]) << "device " << device << " frame " << i;
  }
};

// During the tutorial part the score stays 0; the two devices end it at their own moments, and from then the
// duo's one score counts the road beyond where the driver's tutorial part ended, the same on both devices and
// after the shooter's device is started again.
TEST(RunScoreTest, OneScoreForTheDuoFromTheDriversEndOfTheTutorial) {
  EndDuo duo(false);
  ScoreWatch watch;
  watch.StepFor(duo, 2);
  EXPECT_EQ(duo.Shared(OWNER).GetCurrentGameScore(), 0);
  EndTutorial(duo, OWNER);
  const float offset = Coordinate(duo, OWNER);
  watch.StepFor(duo, 1.5);
  EndTutorial(duo, GUEST);
  watch.StepFor(duo, 2);
  watch.ExpectNeverDown();
  const int expected = static_cast<int>(std::trunc(Coordinate(duo, OWNER) - offset));
  EXPECT_NEAR(duo.Shared(OWNER).GetCurrentGameScore(), expected, 1);
  EXPECT_GT(expected, 0);

  duo.harness->RestartDevice(GUEST);
  duo.Start({GUEST});
  duo.WaitFor([&] { return duo.Run(GUEST) && duo.Run(GUEST)->Playing(); }, "the shooter back in the run", 40);
  EXPECT_FALSE(duo.Run(GUEST)->TutorialMode());
  duo.ResumeBoth();
  watch = {};
  watch.StepFor(duo, 2);
  watch.ExpectNeverDown();
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    EXPECT_NEAR(duo.Shared(device).GetCurrentGameScore(), std::trunc(Coordinate(duo, OWNER) - offset), 1);
  }
}

// The coins of the car's pick-ups and a pinata's payout in one frame both count, and the HUD shows the total.
TEST(RunScoreTest, APickUpAndAPayoutInOneFrameBothCountOnTheHud) {
  EndDuo duo;
  const int before = duo.Shared(OWNER).GetCurrentGameCoins();
  duo.On(OWNER, [&] { duo.Car(OWNER)->OnCoinPickedUpEvent.Invoke(); });
  duo.On(GUEST, [&] { duo.Find<EnemiesController>(GUEST)->OnPinataAddCoinsEvent.Invoke(4); });
  duo.StepFor(0.3);
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    EXPECT_EQ(duo.Shared(device).GetCurrentGameCoins(), before + 5);
    EXPECT_EQ(duo.Player(device).TextOf("CoinsText"), std::to_string(before + 5));
  }
}

}  // namespace
}  // namespace run::testing
