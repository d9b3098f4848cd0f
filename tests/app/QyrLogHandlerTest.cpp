/*
 * Checks that the log handler captures lines from its construction on, drops the oldest beyond its
 * bound and joins the rest with line breaks.
 */
#include <gtest/gtest.h>

#include "app/QyrLogHandler.h"
#include "platform/engine/EngineTestSupport.h"

namespace {

// Devices start at 2027-01-01T00:00:00Z.
TEST(QyrLogHandlerTest, KeepsTheNewestLinesOldestFirstInItsFormat) {
  platform::testing::DeviceFixture fixture;
  platform::Logger& log = fixture.device.GetLog();
  log.Info("before capture");
  QyrLogHandler handler(3);
  EXPECT_EQ(handler.GetAllLogs(), "");

  log.Info("one");
  log.Error("two");
  fixture.Frame(2.5);
  log.Warning("three");
  fixture.Frame(0.125);
  log.Write(platform::LogType::Assert, "four", "stack");
  log.Exception("five");

  // Five lines against a bound of three push out "one" and "two". The stack given with the assert
  // is not shown.
  EXPECT_EQ(handler.GetAllLogs(),
            "[00:00:02.5000000][Warning] : three\n"
            "[00:00:02.6250000][Assert] : four\n"
            "[00:00:02.6250000][Exception] : five");
}

TEST(QyrLogHandlerTest, BoundOfZeroKeepsNothingAndStopsWithTheHandler) {
  platform::testing::DeviceFixture fixture;
  {
    QyrLogHandler none(0);
    fixture.device.GetLog().Info("dropped");
    EXPECT_EQ(none.GetAllLogs(), "");
  }
  QyrLogHandler one(1);
  fixture.device.GetLog().Info("kept");
  // At a whole second the time has no fraction; otherwise it has seven digits, as in 02.5000000
  // above.
  EXPECT_EQ(one.GetAllLogs(), "[00:00:00][Log] : kept");
}

}  // namespace
