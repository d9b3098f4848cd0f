/*
 * Steps the connectivity watch through simulated frames and counts how often it raises its event.
 * The frame lengths are chosen so that the clock stops just before or just after a check is due,
 * so changing one shifts the expected counts.
 */
#include <gtest/gtest.h>

#include "app/ConnectivityChecker.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/os/OsServices.h"

namespace {

using platform::os::NetworkReachability;

TEST(ConnectivityCheckerTest, RaisesAtEachCheckThatFindsNoInternet) {
  platform::testing::DeviceFixture fixture;
  auto checker = platform::SceneObject::Create("AppRoot")->AddComponent<ConnectivityChecker>();
  checker->_checkInterval = 1.0f;
  int lost = 0;
  checker->OnUserLostInternetConnectivity.Subscribe([&] { ++lost; });
  auto& os = platform::os::OsServices::Current();
  fixture.device.GetTime().SetTimeScale(0);  // the watch runs on real time

  os.SetInternetReachability(NetworkReachability::NotReachable);
  fixture.Frame(0.5);  // first frame: the watch starts, first check at 1.5 s
  for (int i = 0; i < 3; ++i) fixture.Frame(0.3);
  // The clock stands at 0.5 + 3 x 0.3 = 1.4 s, just short of the first check.
  EXPECT_EQ(lost, 0);
  fixture.Frame(0.3);
  EXPECT_EQ(lost, 1);
  for (int i = 0; i < 8; ++i) fixture.Frame(0.3);
  // Eight more frames take the clock from 1.7 s to 4.1 s, which leaves room for two more checks
  // one second apart.
  EXPECT_EQ(lost, 3);  // once per interval while offline, not once per loss

  os.SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  for (int i = 0; i < 4; ++i) fixture.Frame(0.5);
  // Two seconds online span at least one check, and it raises nothing.
  EXPECT_EQ(lost, 3);
}

TEST(ConnectivityCheckerTest, BackOnlineBetweenTwoChecksRaisesNothing) {
  platform::testing::DeviceFixture fixture;
  auto checker = platform::SceneObject::Create("AppRoot")->AddComponent<ConnectivityChecker>();
  checker->_checkInterval = 1.0f;
  int lost = 0;
  checker->OnUserLostInternetConnectivity.Subscribe([&] { ++lost; });
  auto& os = platform::os::OsServices::Current();
  fixture.Frame(0.1);
  os.SetInternetReachability(NetworkReachability::NotReachable);
  fixture.Frame(0.4);
  // The watch started at 0.1 s, so its first check is due at 1.1 s; the connection is back at 0.5
  // s and the loss goes unseen.
  os.SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  for (int i = 0; i < 4; ++i) fixture.Frame(0.5);
  EXPECT_EQ(lost, 0);
}

TEST(ConnectivityCheckerTest, RefusesANonPositiveInterval) {
  platform::testing::DeviceFixture fixture;
  auto checker = platform::SceneObject::Create("AppRoot")->AddComponent<ConnectivityChecker>();
  checker->_checkInterval = 0;
  // The bad interval is set before the first frame, in which the watch starts, logs the error and
  // falls back to the default.
  fixture.Frame();
  EXPECT_TRUE(fixture.device.GetLog().Contains(platform::LogType::Error, "check interval"));
  EXPECT_FLOAT_EQ(checker->_checkInterval, ConnectivityChecker::DEFAULT_CHECK_INTERVAL);
}

}  // namespace
