/*
 * Checks the networked player object itself: writes made on device 0 must show up on the copy that
 * device 1 holds, and events must fire for changes but not for equal writes. The first test walks
 * a table of setters with matching checks, the second counts events on both sides, and the third
 * uses a player that has no model behind it. Setters act on the local player at once, while the
 * other device needs harness steps before it sees the value.
 */
#include <gtest/gtest.h>

#include <functional>

#include "OnlineTestSupport.h"

namespace online::testing {
namespace {

TEST(QyrPlayerTest, EveryPropertyReachesTheOtherDevice) {
  RoomDuo duo;
  // The same check runs on the writer's player and on the mate's copy, so it must depend only on
  // the player passed in or on device 0's present state.
  struct Case {
    const char* name;
    std::function<void(QyrPlayer&)> write;
    std::function<bool(const QyrPlayer&)> seen;
  };
  const Case cases[] = {
      {"playfabId", [](QyrPlayer& p) { p.SetPlayFabId("OWNER00000000001"); },
       [](const QyrPlayer& p) { return p.PlayFabId() == "OWNER00000000001"; }},
      {"role", [](QyrPlayer& p) { p.SetRole(PlayerRole::Shooting); },
       [](const QyrPlayer& p) { return p.Role() == PlayerRole::Shooting; }},
      // Taking the mate's colour: the mate then moves to the other one, which keeps this one.
      {"color", [](QyrPlayer& p) { p.SetColor(PlayersManager::GetOppositeColor(p.Color())); },
       [&](const QyrPlayer& p) { return p.Color() == duo.LocalPlayer(0)->Color(); }},
      {"character", [](QyrPlayer& p) { p.SetCharacter(PlayerCharacter::Bob); },
       [](const QyrPlayer& p) { return p.Character() == PlayerCharacter::Bob; }},
      {"state", [](QyrPlayer& p) { p.SetState(QyrPlayerStateEnum::Playing); },
       [](const QyrPlayer& p) { return p.State() == QyrPlayerStateEnum::Playing; }},
      {"hasPlayedTutorial", [](QyrPlayer& p) { p.SetHasPlayedTutorial(); },
       [](const QyrPlayer& p) { return p.HasPlayedTutorial(); }},
      {"requestDivorce", [](QyrPlayer& p) { p.SendDivorceRequest(); },
       [](const QyrPlayer& p) { return p.Model()->requestDivorce.Get(); }},
      {"requestDivorceAck", [](QyrPlayer& p) { p.SendDivorceRequestAcknowledge(); },
       [](const QyrPlayer& p) { return p.Model()->requestDivorceAck.Get(); }},
      {"selectedCar", [](QyrPlayer& p) { p.SetSelectedCar("Car_02", 12.5); },
       [](const QyrPlayer& p) { return p.SelectedCar() == "Car_02" && p.SelectedCarTime() == 12.5; }},
  };
  // The guest lets go of its mate at the un-pairing toggle; the object stays.
  const auto copy = duo.Mate(1);
  // The colour check compares with device 0's present colour and would also hold if the write had
  // done nothing. Remembering the old colour lets the last line prove that it changed.
  const auto colourBefore = duo.LocalPlayer(0)->Color();
  // The cases share one pair of devices and run in table order, so each one starts from what the
  // earlier ones left behind.
  for (const auto& c : cases) {
    duo.On(0, [&] { c.write(*duo.LocalPlayer(0)); });
    EXPECT_TRUE(c.seen(*duo.LocalPlayer(0))) << c.name;
    // The local check above needs no step; this wait is for the copy on the other device.
    duo.harness.StepFor(0.3);
    EXPECT_TRUE(c.seen(*copy)) << c.name;
  }
  EXPECT_NE(duo.LocalPlayer(0)->Color(), colourBefore);
}

TEST(QyrPlayerTest, AnEqualWriteRaisesNothingAndEachToggleRaisesOnBothDevices) {
  RoomDuo duo;
  int ownerStates = 0, ownerToggles = 0, guestToggles = 0;
  duo.On(0, [&] {
    // Subscribed once the player is already in the lobby and not ready, so the first SetState
    // below is a real change and the repeat is the silent one.
    duo.LocalPlayer(0)->OnStateUpdateEvent.Subscribe([&](QyrPlayerStateEnum) { ++ownerStates; });
    duo.LocalPlayer(0)->OnDivorceRequestEvent.Subscribe([&] { ++ownerToggles; });
  });
  duo.On(1, [&] { duo.Mate(1)->OnDivorceRequestEvent.Subscribe([&] { ++guestToggles; }); });
  duo.On(0, [&] {
    duo.LocalPlayer(0)->SetState(QyrPlayerStateEnum::InLobbyReady);
    duo.LocalPlayer(0)->SetState(QyrPlayerStateEnum::InLobbyReady);
    // Two toggles in a row bring the flag back to where it began, for example false, true, false.
    // The guest must still hear both, so comparing only the final value would miss them.
    duo.LocalPlayer(0)->SendDivorceRequest();
    duo.LocalPlayer(0)->SendDivorceRequest();
  });
  duo.harness.StepFor(0.5);
  EXPECT_EQ(ownerStates, 1);
  EXPECT_EQ(ownerToggles, 2);
  EXPECT_EQ(guestToggles, 2);
}

TEST(QyrPlayerTest, WithoutAModelReadsDefaultsAndRefusesWrites) {
  OnlineFixture f(OnlineFixture::Config(1));
  f.On(0, [&] {
    // Created outside any room, so the component has no model to read from or write to.
    auto player = platform::SceneObject::Create("Loose")->AddComponent<QyrPlayer>();
    EXPECT_EQ(player->Color(), PlayerColor::Undefined);
    EXPECT_EQ(player->State(), QyrPlayerStateEnum::Undefined);
    // Without a model the tutorial counts as played, unlike a new player in a room, who starts
    // with false.
    EXPECT_TRUE(player->HasPlayedTutorial());
    EXPECT_EQ(player->PlayFabId(), "");
    player->SetColor(PlayerColor::Pink);
    player->SendDivorceRequest();
    // The refused write leaves no trace: Pink is dropped and the colour still reads Undefined.
    EXPECT_EQ(player->Color(), PlayerColor::Undefined);
  });
  EXPECT_TRUE(f.Log(0).Contains(platform::LogType::Error, "QyrPlayer::SetColor : can't set color, model is null"));
  EXPECT_TRUE(f.Log(0).Contains(platform::LogType::Error,
                                "QyrPlayer::SendDivorceRequest : can't send divorce request, model is null"));
  // A fresh model, by contrast, reads Blue.
  EXPECT_EQ(QyrPlayerModel().color.Get(), PlayerColor::Blue);
}

}  // namespace
}  // namespace online::testing
