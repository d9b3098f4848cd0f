/*
 * Plays pairing by code between simulated devices, along with the ways in which a code or a
 * request is turned down. The tests act through typed text and taps, then compare what the screen
 * shows, what the device's own record and room say, and which calls reached the simulated server.
 * Device 1 usually asks and device 0 owns the code, so a successful request brings device 1 into
 * the room of device 0. Results are read after a StepFor or a WaitUntil, which give the devices
 * time to react.
 */
#include "LobbyDuoSupport.h"
#include "online/FriendsScreen.h"
#include "online/PlayerJoinedPopup.h"
#include "platform/engine/Time.h"
#include "platform/json/Json.h"
#include "platform/os/OsServices.h"
#include "platform/prefs/Prefs.h"

namespace lobby::testing {
namespace {

using State = LobbyMainButton::LobbyButtonStateEnum;

TEST(LobbyPairingTest, TwoPlayersPairByCodeMeetInTheOwnersRoomWithOppositeColours) {
  LobbyDuo duo;
  duo.WaitInLobby(0);
  duo.WaitInLobby(1);
  EXPECT_EQ(duo.Button(0), State::NoMate);
  EXPECT_EQ(duo.Player(0).TextOf(MAIN_BUTTON), "MATE CODE :  " + duo.Code(0));
  duo.On(0, [&] { duo.Lobby(0)._screensManager->HideAllScreens(); });
  ASSERT_TRUE(duo.Player(0).Tap(MAIN_BUTTON));
  // Without a mate, a tap on the main button shares the player's code. The size is asserted, not
  // just expected, because shares[0] is read right after it.
  auto shares = duo.On(0, [] { return platform::os::OsServices::Current().Shares(); });
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_NE(shares[0].text.find(duo.Code(0)), std::string::npos);

  duo.PairByCode(1, 0);
  // Both rooms are named after the code of device 0: the guest moves there and the owner stays,
  // which is why only device 0 counts as owner.
  EXPECT_EQ(duo.RoomOf(1), duo.RoomNamed(1, duo.Code(0)));
  EXPECT_EQ(duo.RoomOf(0), duo.RoomNamed(0, duo.Code(0)));
  EXPECT_TRUE(duo.Lobby(0).IsLocalPlayerRoomOwner());
  EXPECT_FALSE(duo.Lobby(1).IsLocalPlayerRoomOwner());
  ASSERT_TRUE(duo.Record(0).pairedWith.has_value());
  EXPECT_EQ(duo.Record(0).pairedWith->mateShortId, duo.Code(1));
  EXPECT_EQ(duo.Record(1).pairedWith->mateShortId, duo.Code(0));
  duo.harness->StepFor(0.5);
  for (int device = 0; device < 2; ++device) {
    EXPECT_EQ(duo.Players(device).GetMateColor(),
              PlayersManager::GetOppositeColor(duo.Players(device).GetLocalPlayerColor()))
        << device;
    EXPECT_TRUE(duo.PopupShows(device, "You are now teamed up with")) << device;
    EXPECT_EQ(duo.Button(device), State::CanReady) << device;
  }
  // The loop compares colours within one device, so it would also pass if both devices gave their
  // own player Pink. This line ties the two together: the owner's colour on its own device must be
  // the mate's colour on the guest's.
  EXPECT_EQ(duo.Players(0).GetLocalPlayerColor(), duo.Players(1).GetMateColor());
}

// A successful request keeps the code with its time in the pairing history of the device that asked; a refused one
// leaves nothing there.
TEST(LobbyPairingTest, ASuccessfulPairingRequestIsKeptInTheDevicesPairingHistory) {
  LobbyDuo duo;
  duo.WaitInLobby(1);
  // The refused code goes first, so the single entry found at the end shows that it was not kept.
  duo.TypeCode(1, "ZZZZZZ");
  ASSERT_TRUE(duo.Player(1).Tap(JOIN_BUTTON));
  duo.WaitUntil([&] { return duo.Player(1).IsVisible(WRONG_CODE); }, "the refusal");
  duo.PairByCode(1, 0);
  auto history = [&](int device) {
    return duo.On(device, [] { return platform::Prefs::Current().GetString(FriendsScreen::PAIRING_HISTORY_KEY); });
  };
  // The history is stored as JSON text, a map from code to time. Device 0 asked for nothing, so
  // its key is unset and reads as empty text.
  const auto kept = platform::FromJsonText<platform::OrderedMap<std::string, platform::DateTime>>(history(1));
  ASSERT_EQ(kept.Size(), 1u);
  ASSERT_TRUE(kept.Contains(duo.Code(0)));
  EXPECT_LE(*kept.Find(duo.Code(0)), duo.On(1, [] { return platform::Device::Current().GetTime().UtcNow(); }));
  EXPECT_EQ(history(0), "");
}

// The button counts characters as typed, before any cleaning: " ABCDE" is six with its blank and
// enables it, " ABCDEF " is eight and doesn't. It counts characters and not bytes, as the last
// case has seven bytes in UTF-8 but six characters.
TEST(LobbyPairingTest, TheJoinButtonTakesExactlySixCharacters) {
  LobbyDuo duo(1);
  duo.WaitInLobby(0);
  // The accented literal is split after its escape because a hex escape in C++ takes in every hex
  // digit that follows, so the B, C, D, E and F would become part of it.
  struct Case {
    const char* typed;
    bool enabled;
  } cases[] = {{"ABCDE", false},
               {"ABCDEF", true},
               {"ABCDEFG", false},
               {" ABCDEF ", false},
               {" ABCDE", true},
               {"\xC3\x89"
                "BCDEF",
                true}};
  for (const auto& c : cases) {
    duo.TypeCode(0, c.typed);
    EXPECT_EQ(duo.Player(0).IsInteractable(JOIN_BUTTON), c.enabled) << c.typed;
  }
}

// Calls the cleaning directly, without a lobby. The result may be shorter than six characters or
// empty: "AB", two accented letters and "CD" lose the four bytes in the middle and give "ABCD".
TEST(LobbyPairingTest, TypedCodesAreTrimmedAndStrippedOfNonAsciiBeforeTheyAreSent) {
  struct Case {
    const char* typed;
    const char* sent;
  } cases[] = {{" ABCDE", "ABCDE"},
               {"ABCDE ", "ABCDE"},
               {"\xC3\x89"
                "BCDEF",
                "BCDEF"},
               {"AB\xC3\xA9\xC3\xA8"
                "CD",
                "ABCD"},
               {"\xC3\xA9\xC3\xA8\xC3\xA0", ""},
               {"  \t ", ""}};
  for (const auto& c : cases) EXPECT_EQ(PairingScreenHandler::CleanCode(c.typed), c.sent) << c.typed;
}

TEST(LobbyPairingTest, TheOwnCodeIsRefusedWithoutABackendCall) {
  LobbyDuo duo(1);
  duo.WaitInLobby(0);
  // Comparing with a count taken beforehand keeps calls made on the way into the lobby out of the
  // check.
  int before = duo.CallsOf("RequirePairing");
  duo.TypeCode(0, duo.Code(0));
  ASSERT_TRUE(duo.Player(0).Tap(JOIN_BUTTON));
  duo.harness->StepFor(0.5);
  EXPECT_EQ(duo.CallsOf("RequirePairing"), before);
  EXPECT_TRUE(duo.Player(0).IsVisible(WRONG_CODE));
  EXPECT_FALSE(duo.Record(0).pairedWith.has_value());
}

// Six typed characters: what the join button sends once they are cleaned, or, when nothing but blanks is
// left, the wrong-code text without a backend call.
TEST(LobbyPairingTest, ATypedCodeIsSentCleanedOrRefusedWhenNothingButBlanksIsLeft) {
  // Each text has exactly six characters, since the join button takes no other length; an empty
  // optional means that no request may be sent. Two accented letters, a blank and three more show
  // why blanks must also be trimmed after the letters are removed: trimmed only before, the inner
  // blank would be left over and sent as a code.
  struct Case {
    const char* typed;
    std::optional<std::string> sent;
  } cases[] = {{" ABCDE", "ABCDE"},
               {"ABCDE ", "ABCDE"},
               {"\xC3\x89"
                "BCDEF",
                "BCDEF"},
               {"AB\xC3\xA9"
                "CDE",
                "ABCDE"},
               {"\xC3\xA9\xC3\xA9 \xC3\xA9\xC3\xA9\xC3\xA9", std::nullopt},
               {"\xC3\xA9 \t \xC3\xA9\xC3\xA9", std::nullopt},
               {"\xC3\xA9\xC3\xA8\xC3\xA0\xC3\xA9\xC3\xA8\xC3\xA0", std::nullopt},
               {"      ", std::nullopt}};
  LobbyDuo duo(1);
  duo.WaitInLobby(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // All cases share one lobby, so the wrong-code text of an earlier case is hidden first; left
    // visible, it would let the next refused case pass by itself.
    duo.On(0, [&] { duo.Screens(0).PairingScreenHandlerRef()->HideBadCodeDetected(); });
    // The length of the log marks where this case begins, so that only the entries added after it
    // are searched.
    const auto before = duo.Server().CallLog().size();
    duo.TypeCode(0, c.typed);
    ASSERT_TRUE(duo.Player(0).Tap(JOIN_BUTTON));
    duo.harness->StepFor(0.5);
    std::vector<std::string> sent;
    const auto log = duo.Server().CallLog();
    for (auto entry = log.begin() + static_cast<std::ptrdiff_t>(before); entry != log.end(); ++entry) {
      const auto request = platform::Json::parse(entry->request);
      // A pairing request is an ExecuteFunction call that names its function in the body, so both
      // are matched before the code is read.
      if (entry->call == "ExecuteFunction" && request["FunctionName"] == "RequirePairing")
        sent.push_back(request["FunctionParameter"]["mateShortId"]);
    }
    if (c.sent) {
      EXPECT_EQ(sent, std::vector<std::string>{*c.sent});
    } else {
      EXPECT_TRUE(sent.empty());
      EXPECT_TRUE(duo.Player(0).IsVisible(WRONG_CODE));
    }
  }
}

// Each refused answer of the backend shows its own notice and leaves the device unpaired in its room.
TEST(LobbyPairingTest, EachRefusedPairingAnswerShowsItsNotice) {
  enum class Setup { UnknownCode, MateEngaged, NewerMateVersion, OlderMateVersion, BackendDown };
  struct Case {
    const char* name;
    Setup setup;
  } cases[] = {{"unknown code", Setup::UnknownCode},
               {"mate already engaged", Setup::MateEngaged},
               {"the local app is outdated", Setup::NewerMateVersion},
               {"the mate's app is outdated", Setup::OlderMateVersion},
               {"backend down", Setup::BackendDown}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets three new devices: device 1 asks, device 0 is the mate whose code is typed,
    // and device 2 is there to pair with device 0 first in the engaged case.
    LobbyDuo duo(3);
    for (int device = 0; device < 3; ++device) duo.WaitInLobby(device);
    // The mate's app version as its sign-in writes it, from an app older or newer than this one.
    if (c.setup == Setup::NewerMateVersion || c.setup == Setup::OlderMateVersion) {
      // Device 0 writes this version, so "99.0" makes the asking device the outdated one and
      // "0.0.1" makes it the mate.
      const std::string version = c.setup == Setup::NewerMateVersion ? "99.0" : "0.0.1";
      auto written = duo.On(0, [&] { return QyrPlayFabAPI::PlayerData::SetClientVersionNumberAsync(version); });
      duo.WaitUntil([&] { return written.IsCompleted(); }, "the mate's version written");
    }
    if (c.setup == Setup::MateEngaged) duo.PairByCode(2, 0);
    if (c.setup == Setup::BackendDown) {
      duo.Server().InjectFailure({.call = "ExecuteFunction", .functionName = "RequirePairing", .times = 1});
    }
    std::string room = duo.RoomOf(1);
    duo.TypeCode(1, c.setup == Setup::UnknownCode ? std::string("ZZZZZZ") : duo.Code(0));
    ASSERT_TRUE(duo.Player(1).Tap(JOIN_BUTTON));
    duo.harness->StepFor(1);
    switch (c.setup) {
      case Setup::UnknownCode: EXPECT_TRUE(duo.Player(1).IsVisible(WRONG_CODE)); break;
      case Setup::MateEngaged:
        EXPECT_TRUE(duo.PopupShows(1, "This player is already paired with another player."));
        break;
      case Setup::NewerMateVersion:
      case Setup::OlderMateVersion: {
        auto texts = duo.Player(1).VisibleTexts("AppRoot/ScreensCanvas/ClientVersionMismatchPopup");
        std::string all;
        // The popup's texts are joined into one string, so a phrase is found whichever text holds
        // it and a failure prints them all.
        for (const auto& text : texts) all += text + "|";
        if (c.setup == Setup::NewerMateVersion) {
          EXPECT_NE(all.find("Your app is out of date."), std::string::npos) << all;
          EXPECT_NE(all.find("UPDATE"), std::string::npos) << all;
        } else {
          EXPECT_NE(all.find("must update the app"), std::string::npos) << all;
          EXPECT_EQ(all.find("Your app is out of date."), std::string::npos) << all;
        }
        break;
      }
      case Setup::BackendDown:
        EXPECT_TRUE(duo.PopupShows(1, "An unknown error occured."));
        EXPECT_TRUE(duo.Log(1).Contains(platform::LogType::Error, "AppController::OnTryJoinMate : Pairing failed"));
        break;
    }
    EXPECT_FALSE(duo.Record(1).pairedWith.has_value());
    EXPECT_EQ(duo.RoomOf(1), room);
    // The loading screen must be gone too, or the refused player would be left behind it.
    EXPECT_LT(duo.On(1, [] { return LoadingScreen::Instance()->Alpha(); }), 0.01f);
  }
}

TEST(LobbyPairingTest, ADoubleTapOnJoinSendsOneRequestAndMovesOnce) {
  LobbyDuo duo;
  duo.WaitInLobby(0);
  duo.WaitInLobby(1);
  int moves = 0;
  duo.On(1, [&] { duo.Lobby(1).OnJoinedMateSuccessEvent.Subscribe([&](const std::string&) { ++moves; }); });
  duo.TypeCode(1, duo.Code(0));
  ASSERT_TRUE(duo.Player(1).Tap(JOIN_BUTTON));
  // The harness isn't stepped between the two taps, so the second comes while the first request is
  // in flight. The button still accepts it; the duplicate is dropped further on, as the log line
  // checked below shows.
  ASSERT_TRUE(duo.Player(1).Tap(JOIN_BUTTON));
  duo.WaitUntil([&] { return duo.BothSeeTheirMate(); }, "both see their mate");
  EXPECT_EQ(duo.CallsOf("RequirePairing"), 1);
  EXPECT_EQ(moves, 1);
  EXPECT_TRUE(duo.Log(1).Contains(platform::LogType::Log, "a pairing request is already in flight"));
}

TEST(LobbyPairingTest, AMateWhoReturnsIsNotAnnouncedAgain) {
  LobbyDuo duo;
  duo.PairByCode(1, 0);
  // The popup of the first pairing is hidden by hand, so one seen at the end could only come from
  // the mate's return.
  duo.On(0, [&] { duo.Lobby(0)._screensManager->_playerJoinedPopup->Hide(); });
  duo.On(1, [&] { duo.App(1)->RoomConnection().Disconnect(); });
  duo.WaitUntil([&] { return !duo.Players(0).IsMateConnected(); }, "mate gone");
  EXPECT_EQ(duo.Button(0), State::MateDisconnected);
  // The guest returns through the room connection alone, without a new pairing request.
  duo.On(1, [&] { duo.App(1)->RoomConnection().Connect(duo.RoomNamed(1, duo.Code(0))); });
  duo.WaitUntil([&] { return duo.BothSeeTheirMate(); }, "mate back");
  duo.harness->StepFor(0.5);
  EXPECT_FALSE(duo.Player(0).IsVisible(POPUP_CONTENT));
  EXPECT_EQ(duo.Button(0), State::CanReady);
}

}  // namespace
}  // namespace lobby::testing
