/*
 * Checks the text of the debug history: entries carry a time, a heading and both players' state,
 * and the summary counts the games started.
 */
#include <gtest/gtest.h>

#include "app/DebugInfos.h"
#include "online/PlayersManager.h"
#include "platform/engine/Device.h"

namespace {

TEST(DebugInfosTest, HistoryLinesCarryTheTimeTheEntryAndBothPlayers) {
  platform::Device device(platform::DeviceConfig{});
  platform::Device::Scope scope(device);
  PlayersManager::Instance();  // the registry describes both players once it wakes
  auto& infos = DebugInfos::Instance();
  EXPECT_EQ(infos.GetDebugInfos(), "Games amount: 0\nHistory:\n");

  // A blank cause adds no "from:" part, so the heading runs straight on to the player lines.
  infos.AddStateChange("  ");
  infos.AddStartNewGame("Lobby join click");
  infos.AddPlayerRoleChanged("PlayersManager::OnMateRoleUpdate");
  ASSERT_EQ(infos.History().size(), 3u);
  // rfind from position 0 can match at the start only, which makes this a prefix check.
  EXPECT_EQ(infos.History()[0].rfind("[00:00:00] Local player state changed\n\tLocal player:\tIsConnected: False", 0),
            0u)
      << infos.History()[0];
  EXPECT_NE(infos.History()[0].find("\n\tMate player:\t"), std::string::npos);
  EXPECT_NE(infos.History()[2].find("Player role changed from: PlayersManager::OnMateRoleUpdate\n"), std::string::npos);
  EXPECT_EQ(infos.GetDebugInfos().rfind("Games amount: 1\nHistory:\n[", 0), 0u);
}

}  // namespace
