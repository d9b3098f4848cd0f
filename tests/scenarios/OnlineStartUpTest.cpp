/*
 * Runs devices through sign-in, the loading of their user record and the connection to a room
 * named after a short code, against a room server that checks admission. Start() does this for a
 * device's own room and returns the code, which the tests use to pair a guest with an owner, to
 * try the room as a stranger, or to recognise the same account after a second start.
 */
#include <gtest/gtest.h>

#include "online/OnlineTestSupport.h"
#include "online/UserDataManager.h"
#include "platform/engine/Device.h"

namespace online::testing {
namespace {

// Devices that sign in, load their records and join the rooms the app root would pick, through
// a room server that admits only holders of the backend's passes.
struct StartUp : OnlineFixture {
  // The base class needs its configuration before this constructor's body runs, so a lambda called
  // on the spot turns admission on and hands the result over.
  explicit StartUp(int devices = 2)
      : OnlineFixture([devices] {
          auto config = Config(devices);
          config.roomAdmission = true;
          return config;
        }()) {}

  static std::string RoomOf(const std::string& code) {
    // Code and version are joined by "#": code AB12CD on version 1.4 gives "AB12CD#1.4". The
    // version is the current device's, so the call belongs inside On().
    return code + "#" + platform::Device::Current().Config().version;
  }
  // Sign-in, record, then the device's own room; returns its short code.
  std::string Start(int device) {
    const std::string entity = SignIn(device);
    EXPECT_FALSE(entity.empty());
    // The record has to be loaded before the next line, which reads the short code from it.
    EXPECT_TRUE(Await(harness, On(device, [] { return UserDataManager::Init(); })));
    const std::string code = On(device, [] { return UserDataManager::userData->shortId; });
    On(device, [&] {
      // The driver gets its identity and its claim to the room before Connect(), since admission
      // is decided on the way in.
      Driver(device)->playFabId = entity;
      Driver(device)->ownsRoom = true;
      Controller(device).Connect(RoomOf(code));
    });
    harness.StepUntil([&] { return On(device, [] { return PlayersManager::Instance().IsLocalPlayerConnected(); }); },
                      10, "own room");
    return code;
  }
  PlayersManager& Players(int device) {
    return *On(device, [] { return &PlayersManager::Instance(); });
  }
};

TEST(OnlineStartUpTest, TwoDevicesStartInTheirOwnRoomsThenMeetAfterPairing) {
  StartUp s;
  const std::string owner = s.Start(0);
  const std::string guest = s.Start(1);
  EXPECT_EQ(owner.size(), 6u);
  EXPECT_NE(owner, guest);
  EXPECT_FALSE(s.Players(0).IsMateConnected());

  // The asking device's code goes first, then the code of the duo it wants to join.
  const auto answer = Await(s.harness, s.On(1, [&] { return UserDataManager::RequirePairing(guest, owner); }));
  // Fatal, because the lines below dereference both the answer and its pairing data.
  ASSERT_TRUE(answer && answer->PairingData);
  ASSERT_EQ(answer->PairingResult, UserDataManager::PairingResultEnum::Success);
  s.On(1, [&] {
    // The guest records the pairing and gives up its claim to own a room before it leaves its own
    // room and connects to the owner's.
    UserDataManager::userData->pairedWith = answer->PairingData;
    s.Driver(1)->ownsRoom = false;
    s.Controller(1).Disconnect();
    s.Controller(1).Connect(StartUp::RoomOf(owner));
  });
  s.harness.StepUntil([&] { return s.Players(0).IsMateConnected() && s.Players(1).IsMateConnected(); }, 10,
                      "the duo meets");
  EXPECT_EQ(s.Driver(1)->unexpectedEvents, 0);
  // The owner learns of the pairing when the mate arrives, as the app root asks.
  EXPECT_TRUE(Await(s.harness, s.On(0, [] { return UserDataManager::UpdatePairingData(); })));
  EXPECT_EQ(s.On(0, [] { return UserDataManager::userData->pairedWith->matePlayFabId; }),
            s.Players(1).LocalPlayerHandler().PlayFabId());

  // The replicated state each device shows of the other.
  s.On(1, [&] {
    s.Players(1).SetLocalPlayerCharacter(PlayerCharacter::Bob);
    s.Players(1).SetLocalPlayerSelectedCar("Car_02");
    s.Players(1).OnLocalPlayerIsInLobbyReady();
  });
  s.harness.StepFor(0.5);
  EXPECT_EQ(s.Players(0).GetMateSafeCharacter(), PlayerCharacter::Bob);
  EXPECT_EQ(s.Players(0).GetMateSelectedCar(), "Car_02");
  EXPECT_TRUE(s.Players(0).IsMateInLobbyReady());
  EXPECT_EQ(s.Players(0).GetMateColor(), PlayersManager::GetOppositeColor(s.Players(0).GetLocalPlayerColor()));
}

TEST(OnlineStartUpTest, AStrangerIsRefusedAtTheRoomAndTheRoomStaysTheDuos) {
  StartUp s(2);
  const std::string owner = s.Start(0);
  // This device signs in but neither loads a record nor pairs, so nothing ties it to the owner's
  // duo.
  s.SignIn(1);
  s.On(1, [&] {
    s.Driver(1)->playFabId = "STRANGER";
    s.Controller(1).Connect(StartUp::RoomOf(owner));
  });
  // A refusal leaves no connected state to wait for, so a fixed time passes before the checks that
  // nobody got in.
  s.harness.StepFor(3);
  EXPECT_FALSE(s.Players(1).IsLocalPlayerConnected());
  EXPECT_FALSE(s.Players(0).IsMateConnected());
  EXPECT_GE(s.Driver(1)->unexpectedEvents, 1);
  EXPECT_TRUE(s.Log(1).Contains(platform::LogType::Log, "RoomAccessDenied"));
}

TEST(OnlineStartUpTest, ASecondStartOfTheSameDeviceKeepsItsGuestAccount) {
  StartUp s(1);
  const std::string first = s.Start(0);
  s.On(0, [&] {
    s.Controller(0).Disconnect();
    // Dropping the entity key and the user record from memory makes the next Start() obtain both
    // again, as a new launch would. An equal short code then shows that it reached the same
    // account.
    PlayFabLogin::playerEntityKey->reset();
    *UserDataManager::userData = PlayFabUserData{};
  });
  EXPECT_EQ(s.Start(0), first);
}

}  // namespace
}  // namespace online::testing
