/*
 * Kills the guest of a paired couple and starts it again, checking that it comes back as the same
 * player in the same room. Identity, code and room are noted before the restart and compared after
 * it. The player id is empty after the first step, so its return shows a new sign-in.
 */
#include "AppDuoSupport.h"
#include "platform/backend/BackendClient.h"
#include "platform/room/RoomServer.h"

namespace app::testing {
namespace {

std::string PlayerId(AppDuo& duo, int device) {
  return duo.On(device, [] { return platform::backend::BackendClient::Current().PlayFabId(); });
}

TEST(AppRestartTest, AKilledGuestStartsAgainAsTheSamePlayerAndReturnsToItsMate) {
  AppDuo duo;
  duo.StartApps();
  duo.PairByCode(1, 0);
  const std::string guest = PlayerId(duo, 1);
  const std::string code = duo.Code(1);
  const std::string room = duo.RoomOf(0);
  platform::room::RoomServer& server = duo.harness->RoomServer();
  // The old connection may end by being replaced or by timing out, so both counts are added and
  // must rise by exactly one.
  const auto dropped = [&] { return server.Stats().replacedConnections + server.Stats().timeouts; };
  const auto droppedBefore = dropped();

  duo.harness->RestartDevice(1);
  // Cleared so that front() is the new process's first step.
  duo.steps[1].clear();
  EXPECT_FALSE(duo.App(1)) << "the new process starts with nothing loaded";
  duo.StartApps({1});
  duo.harness->Step();
  EXPECT_EQ(PlayerId(duo, 1), "") << "the old session went with the old process";

  duo.WaitUntil([&] { return duo.MateConnected(0) && duo.MateConnected(1) && duo.RoomOf(1) == room; },
                "the guest back in its mate's room");
  EXPECT_EQ(PlayerId(duo, 1), guest) << "signed in again from its stored settings";
  EXPECT_EQ(duo.Code(1), code);
  ASSERT_FALSE(duo.steps[1].empty());
  EXPECT_EQ(duo.steps[1].front().text, "Loading Game Controller") << "it loaded from the start";
  EXPECT_EQ(dropped(), droppedBefore + 1) << "the server let the old connection go";
  EXPECT_EQ(server.ClientCount(room), 2u);
}

}  // namespace
}  // namespace app::testing
