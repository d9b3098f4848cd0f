/*
 * Joins two simulated devices in one room and checks how each side's PlayersManager keeps its
 * local player and its copy of the mate in step. A command runs on one device through duo.On, the
 * harness then steps time so the change can travel, and the result is read on either side. Device
 * 0 plays the owner and device 1 the guest. Colour, role, car, state and pairing follow different
 * rules about who gives way, and the tests take these one at a time.
 */
#include <gtest/gtest.h>

#include "OnlineTestSupport.h"
#include "online/UserDataManager.h"
#include "platform/gameevents/GameEventRegistry.h"
#include "platform/gameevents/GameVariable.h"
#include "platform/prefs/Prefs.h"

namespace online::testing {
namespace {

std::string Stored(RoomDuo& duo, int device, const std::string& key) {
  return duo.On(device, [&] { return platform::Prefs::Current().GetString(key, "<none>"); });
}

TEST(PlayersManagerTest, AFirstConnectionCreatesTheLocalPlayerAndAdoptsTheMateWithOppositeColours) {
  RoomDuo duo;
  const auto local = duo.LocalPlayer(0);
  EXPECT_EQ(local->PlayFabId(), "OWNER00000000000");
  EXPECT_EQ(local->Character(), PlayerCharacter::Alice);
  EXPECT_EQ(local->State(), QyrPlayerStateEnum::InLobbyNotReady);
  EXPECT_FALSE(local->HasPlayedTutorial());
  EXPECT_EQ(local->GetSceneObject().Name(), "QyrPlayer(Clone)_Local");
  EXPECT_EQ(duo.Mate(0)->GetSceneObject().Name(), "QyrPlayer(Clone)_Distant");
  // Both players may have to settle their colours after joining, so the comparison waits half a
  // second.
  duo.harness.StepFor(0.5);
  for (int device = 0; device < 2; ++device) {
    const auto& players = duo.Players(device);
    EXPECT_EQ(players.GetMateColor(), PlayersManager::GetOppositeColor(players.GetLocalPlayerColor())) << device;
    EXPECT_EQ(Stored(duo, device, "color"), platform::EnumToString(players.GetLocalPlayerColor()));
    // The colour is saved without the player choosing it, but the character is not: Alice is just
    // the starting value here, and the key stays absent.
    EXPECT_EQ(Stored(duo, device, "player_char"), "<none>");
  }
  // The loop compares values within one device. This line ties the two together: what device 0
  // holds as its own colour is what device 1 sees on its mate.
  EXPECT_EQ(duo.Players(0).GetLocalPlayerColor(), duo.Mate(1)->Color());
}

TEST(PlayersManagerTest, ChoosingTheMatesColourGivesTheMateTheOtherOne) {
  RoomDuo duo;
  duo.harness.StepFor(0.5);
  const PlayerColor mateColour = duo.Players(0).GetMateColor();
  // The device that picks wins and the other gives way. If device 0 holds A and device 1 holds B,
  // picking B on device 0 leaves device 1 with A, so the pair stays opposite.
  duo.On(0, [&] { duo.Players(0).SetLocalPlayerColor(mateColour); });
  duo.harness.StepFor(0.5);
  EXPECT_EQ(duo.Players(0).GetLocalPlayerColor(), mateColour);
  EXPECT_EQ(duo.Players(1).GetLocalPlayerColor(), PlayersManager::GetOppositeColor(mateColour));
  EXPECT_EQ(duo.Players(0).GetMateColor(), PlayersManager::GetOppositeColor(mateColour));
}

TEST(PlayersManagerTest, AMateWhoLeavesKeepsItsValuesAndGetsThemBackOnReturn) {
  RoomDuo duo;
  int disconnects = 0, connects = 0;
  duo.On(0, [&] {
    // Subscribed after the pair has connected, so the first meeting is not counted and a single
    // return gives connects == 1.
    duo.Players(0).OnMateDisconnectedEvent.Subscribe([&] { ++disconnects; });
    duo.Players(0).OnMateConnectedEvent.Subscribe([&](const std::string&) { ++connects; });
  });
  duo.On(1, [&] {
    duo.Players(1).SetLocalPlayerCharacter(PlayerCharacter::Bob);
    duo.Players(1).SetLocalPlayerSelectedCar("Car_03");
    // The guest is made ready before it leaves, so the InLobbyNotReady checks below show a real
    // reset and not a value that was there from the start.
    duo.Players(1).OnLocalPlayerIsInLobbyReady();
  });
  duo.harness.StepFor(0.5);
  const PlayerColor guestColour = duo.Players(1).GetLocalPlayerColor();

  duo.On(1, [&] { duo.Controller(1).Disconnect(); });
  duo.harness.StepUntil([&] { return !duo.Players(0).IsMateConnected(); }, 5, "mate gone");
  EXPECT_EQ(disconnects, 1);
  EXPECT_EQ(duo.Players(0).MateHandler().CurrentState(), QyrPlayerStateEnum::InLobbyNotReady);
  // With the mate gone, its character and colour are still answered from remembered values, while
  // the selected car reads empty and the state falls back to not ready.
  EXPECT_EQ(duo.Players(0).GetMateSafeCharacter(), PlayerCharacter::Bob);
  EXPECT_EQ(duo.Players(0).GetMateColor(), guestColour);
  EXPECT_EQ(duo.Players(0).GetMateSelectedCar(), "");
  EXPECT_FALSE(duo.Players(1).IsLocalPlayerConnected());

  duo.Join(1);
  duo.harness.StepUntil([&] { return duo.Players(0).IsMateConnected(); }, 5, "mate back");
  duo.harness.StepFor(0.5);
  EXPECT_EQ(connects, 1);
  const auto back = duo.LocalPlayer(1);
  EXPECT_EQ(back->Character(), PlayerCharacter::Bob);
  // The returning guest gets its own car back, and from there the owner sees it again. The ready
  // state is not restored, so the guest has to declare itself ready once more.
  EXPECT_EQ(back->SelectedCar(), "Car_03");
  EXPECT_EQ(back->State(), QyrPlayerStateEnum::InLobbyNotReady);
  EXPECT_EQ(back->Color(), guestColour);
  EXPECT_EQ(duo.Players(0).GetMateSelectedCar(), "Car_03");
  EXPECT_EQ(duo.Players(0).GetMateColor(), PlayersManager::GetOppositeColor(duo.Players(0).GetLocalPlayerColor()));
  duo.On(0, [&] {
    // The handlers capture counters declared after duo, which are destroyed before it. Clearing
    // them keeps an event raised during shutdown from writing to dead variables.
    duo.Players(0).OnMateDisconnectedEvent.Clear();
    duo.Players(0).OnMateConnectedEvent.Clear();
  });
}

TEST(PlayersManagerTest, TheGuestFollowsTheOwnersRoleAndTheRoleVariableFollowsTheLocalRole) {
  RoomDuo duo;
  duo.On(0, [&] { duo.Players(0).SetLocalPlayerRole(PlayerRole::Shooting, "test"); });
  duo.harness.StepFor(0.5);
  EXPECT_EQ(duo.Players(1).LocalPlayerRole(), PlayerRole::Driving);
  // A switch on the guest's side must not move the owner, which stays on Shooting. The guest's own
  // final role is not pinned; the loop only asks that the role variable agrees with it on each
  // device.
  duo.On(1, [&] { duo.Players(1).SwitchLocalPlayerRole(); });
  duo.harness.StepFor(0.5);
  EXPECT_EQ(duo.Players(0).LocalPlayerRole(), PlayerRole::Shooting);
  for (int device = 0; device < 2; ++device) {
    const PlayerRole variable = duo.On(device, [] {
      return platform::gameevents::GameEventRegistry::Current()
          .GetVariable<platform::gameevents::Variable<PlayerRole>>(PlayersManager::LOCAL_ROLE_VARIABLE)
          .Value();
    });
    EXPECT_EQ(variable, duo.Players(device).LocalPlayerRole()) << device;
  }
}

// The later pick holds for both; an adopted car is no new pick, so two crossing picks settle.
TEST(PlayersManagerTest, TheMatesLaterPickBecomesTheLocalChoice) {
  RoomDuo duo;
  std::vector<std::string> announced;
  duo.On(0, [&] {
    duo.Players(0).OnMateChangedSelectedCarEvent.Subscribe([&](const std::string& car) { announced.push_back(car); });
    duo.Players(0).SetLocalPlayerSelectedCar("Car_01");
  });
  duo.harness.StepFor(0.5);
  duo.On(1, [&] { duo.Players(1).SetLocalPlayerSelectedCar("Car_02"); });
  duo.harness.StepFor(0.5);
  // Device 0's own pick of Car_01 is not announced to itself. Device 1 adopts Car_01 first, and if
  // that adoption counted as a pick, "Car_01" would come back and stand ahead of "Car_02" here.
  EXPECT_EQ(announced, std::vector<std::string>{"Car_02"});
  EXPECT_EQ(duo.Players(0).GetLocalPlayerSelectedCar(), "Car_02");
  EXPECT_EQ(duo.Players(1).GetLocalPlayerSelectedCar(), "Car_02");

  // No step runs between these two picks, so neither device knows of the other's when it chooses.
  // Either car may win; what matters is that both devices end on the same one.
  duo.On(0, [&] { duo.Players(0).SetLocalPlayerSelectedCar("Car_03"); });
  duo.On(1, [&] { duo.Players(1).SetLocalPlayerSelectedCar("Car_04"); });
  duo.harness.StepFor(1);
  const std::string settled = duo.Players(0).GetLocalPlayerSelectedCar();
  EXPECT_TRUE(settled == "Car_03" || settled == "Car_04") << settled;
  EXPECT_EQ(duo.Players(1).GetLocalPlayerSelectedCar(), settled);
  EXPECT_EQ(duo.Players(0).GetMateSelectedCar(), settled);
  duo.On(0, [&] { duo.Players(0).OnMateChangedSelectedCarEvent.Clear(); });
}

TEST(PlayersManagerTest, OnceAPairingIsRecordedAStrangersPlayerIsIgnored) {
  // Passing false leaves the devices outside the room, so the pairing can be recorded before any
  // player object appears.
  RoomDuo duo(false);
  duo.On(0, [] {
    PairedWithData pairing;
    pairing.matePlayFabId = "SOMEONEELSE00000";
    UserDataManager::userData->pairedWith = pairing;
  });
  duo.Join(0);
  duo.Join(1);
  duo.harness.StepFor(1);
  EXPECT_FALSE(duo.Players(0).IsMateConnected());
  // The pairing is recorded on device 0 alone, so the refusal is one-sided: device 1 has no
  // recorded mate to compare with and accepts the owner.
  EXPECT_TRUE(duo.Players(1).IsMateConnected());
  EXPECT_TRUE(duo.Log(0).Contains(platform::LogType::Warning, "who is not the recorded mate"));
}

TEST(PlayersManagerTest, StateCommandsMoveTheLocalPlayerAndReachTheMate) {
  RoomDuo duo;
  std::vector<QyrPlayerStateEnum> seen;
  duo.On(1, [&] { duo.Players(1).OnMateStateUpdateEvent.Subscribe([&](QyrPlayerStateEnum s) { seen.push_back(s); }); });
  duo.On(0, [&] { duo.Players(0).OnLocalPlayerIsInLobbyReady(); });
  // Gives the first state time to reach the mate before the second replaces it, since the test
  // expects to see both in order.
  duo.harness.StepFor(0.2);
  duo.On(0, [&] { duo.Players(0).OnLocalPlayerStartsGameplay(); });
  duo.harness.StepFor(0.5);
  EXPECT_EQ(seen, (std::vector{QyrPlayerStateEnum::InLobbyReady, QyrPlayerStateEnum::LoadingGameplay}));
  // LoadingGameplay already counts as being in gameplay, and no longer as being in the lobby.
  EXPECT_TRUE(duo.Players(1).IsMatePlayerInGameplay());
  EXPECT_FALSE(duo.Players(0).IsLocalPlayerInLobby());
  duo.On(1, [&] { duo.Players(1).OnMateStateUpdateEvent.Clear(); });
}

}  // namespace
}  // namespace online::testing
