#include <bit>
#include <cinttypes>
#include <cstdio>
#include <set>
#include <string_view>

#include "LobbyDuoSupport.h"
#include "platform/json/Json.h"
#include "platform/prefs/Prefs.h"
#include "platform/room/NetworkedObject.h"
#include "platform/room/RoomTestSupport.h"
#include "progression/GarageCarPickerController.h"

namespace lobby::testing {
namespace {

// The hash of the session below with seed 1. A change that alters behaviour sets the new value here
// deliberately, in the same commit, and says why in its message.
constexpr std::uint64_t GOLDEN_HASH = 0xECEB5694FE3C552D;

constexpr const char* POPUP_BUTTON = "AppRoot/ScreensCanvas/PlayerJoinedPopup/Content/MainButton";
const std::string CHARACTER_SCREEN = "AppRoot/ScreensCanvas/CharacterSelectionScreen/Content/";
const std::string GARAGE_TAB = "AppRoot/Lobby/LobbyScreen/LobbyCanvas/GarageTab/";

// FNV-1a over length-prefixed fields, so that ("ab", "c") and ("a", "bc") differ.
class Fingerprint {
 public:
  void Add(std::string_view field) {
    Number(field.size());
    for (char c : field) Byte(static_cast<std::uint8_t>(c));
  }
  void Number(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
  }
  std::uint64_t Value() const { return hash_; }

 private:
  void Byte(std::uint8_t byte) {
    hash_ ^= byte;
    hash_ *= 0x100000001B3ULL;
  }
  std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

// Secrets drawn from OS entropy on every run (guest credentials, session tickets, entity tokens, paging
// tokens, and room join tickets with their proofs, signed with the harness's key of the run) cannot
// replay, so the call log is hashed with them masked.
void MaskSecrets(platform::Json& json) {
  static const std::set<std::string, std::less<>> SECRETS = {"CustomId",          "SessionTicket", "EntityToken",
                                                             "ContinuationToken", "Ticket",        "Proof"};
  if (json.is_array()) {
    for (auto& item : json) MaskSecrets(item);
  } else if (json.is_object()) {
    for (auto& [key, value] : json.items()) {
      if (value.is_string() && SECRETS.contains(key))
        value = "<secret>";
      else
        MaskSecrets(value);
    }
  }
}

std::string Masked(const std::string& body) {
  if (body.empty()) return body;
  platform::Json json = platform::ParseJson(body);
  MaskSecrets(json);
  return platform::ToJsonText(json);
}

// What each device shows and holds now: the virtual time (by its bits), the visible texts, and every
// replicated model bound on the device, objects in hierarchy order, values by their wire bytes (floats
// by their bits).
void AddStage(Fingerprint& print, LobbyDuo& duo, std::string_view stage) {
  print.Add(stage);
  print.Number(std::bit_cast<std::uint64_t>(duo.harness->Now()));
  for (int device = 0; device < duo.harness->DeviceCount(); ++device) {
    print.Number(static_cast<std::uint64_t>(device));
    for (const auto& text : duo.Player(device).VisibleTexts()) print.Add(text);
    duo.On(device, [&] {
      platform::Device::Current().GetEngine().ForEachObject([&](platform::SceneObject& object) {
        if (auto networked = object.GetComponent<platform::room::NetworkedObject>()) {
          print.Add(object.Path());
          print.Number(networked->ObjectId());
          print.Add(platform::room::testing::Describe(*networked->Model()));
        }
        for (auto& component : object.GetComponents<platform::room::ReplicatedComponentBase>()) {
          if (!component->HasModel()) continue;
          print.Add(object.Path());
          print.Add(component->BaseModel()->ModelName());
          print.Add(platform::room::testing::Describe(*component->BaseModel()));
        }
      });
    });
  }
}

// Backend calls in the order the server ran them: name, caller, body and reply.
void AddCallLog(Fingerprint& print, LobbyDuo& duo) {
  for (const auto& entry : duo.Server().CallLog()) {
    print.Add(entry.call);
    print.Add(entry.playerId);
    print.Add(Masked(entry.request));
    print.Add(Masked(entry.reply));
  }
}

struct Script {
  std::uint64_t seed = 1;
  // The owner's pick on the character selection after pairing.
  const char* ownerCharacter = "Boy";
  // Frames stepped after the run starts, before the last look.
  int extraFrames = 0;
};

// Start-up, pairing by code, the lobby (the owner picks a character, the guest a car), ready and the
// run's start, as the players would do it. The owner's phone remembers a car the guest then changes.
std::uint64_t PlaySession(const Script& script) {
  LobbyDuo duo(
      2,
      [](int device, LobbyManager&) {
        if (device == 0) platform::Prefs::Current().SetString("selected_car", "Car_04");
      },
      script.seed);
  Fingerprint print;
  duo.WaitInLobby(0);
  duo.WaitInLobby(1);
  AddStage(print, duo, "started");

  duo.PairByCode(1, 0);
  AddStage(print, duo, "paired");

  for (int device = 0; device < 2; ++device) {
    auto player = duo.Player(device);
    EXPECT_TRUE(player.Tap(POPUP_BUTTON)) << device;
    duo.harness->StepFor(0.3);
    if (device == 0) {
      EXPECT_TRUE(player.Tap(CHARACTER_SCREEN + script.ownerCharacter));
    }
    EXPECT_TRUE(player.Tap(CHARACTER_SCREEN + "ValidateButton")) << device;
    duo.harness->StepFor(0.5);
  }
  AddStage(print, duo, "characters chosen");

  EXPECT_TRUE(duo.Player(1).Tap(std::string(LOBBY_TAB) + "/ViewButtons/GarageButton"));
  duo.harness->StepFor(0.3);
  duo.On(1, [&] { duo.Lobby(1)._garageCarPickerController->SelectCarByName("Car_01"); });
  EXPECT_TRUE(duo.Player(1).Tap(GARAGE_TAB + "SelectButton"));
  duo.harness->StepFor(0.5);
  AddStage(print, duo, "car picked");

  EXPECT_TRUE(duo.Player(0).Tap(MAIN_BUTTON));
  duo.harness->StepFor(0.3);
  AddStage(print, duo, "owner ready");

  EXPECT_TRUE(duo.Player(1).Tap(MAIN_BUTTON));
  duo.WaitUntil([&] { return duo.Running(0) && duo.Running(1); }, "both runs started");
  duo.harness->StepFor(0.5);
  duo.harness->StepFrames(script.extraFrames);
  AddStage(print, duo, "run started");

  AddCallLog(print, duo);
  return print.Value();
}

std::string Hex(std::uint64_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%016" PRIX64, value);
  return text;
}

TEST(GoldenSessionTest, TheSeededDuoSessionReplaysItsCommittedHash) {
  const std::uint64_t hash = PlaySession({});
  EXPECT_EQ(hash, GOLDEN_HASH) << "The seeded duo session now hashes to " << Hex(hash) << " (committed "
                               << Hex(GOLDEN_HASH) << "). If the change means to alter behaviour, set GOLDEN_HASH to "
                               << Hex(hash)
                               << " in the same commit and give the reason in its message; otherwise it broke replay.";
}

// The hash takes in what the session does: the same script gives the same value, any change another.
TEST(GoldenSessionTest, TheHashFollowsTheSessionAndOnlyIt) {
  const std::uint64_t base = PlaySession({});
  struct Case {
    const char* name;
    Script script;
    bool same;
  };
  const Case cases[] = {
      {"the same script again", {}, true},
      {"another seed", {.seed = 2}, false},
      {"one more frame", {.extraFrames = 1}, false},
      {"the owner picks the other character", {.ownerCharacter = "Girl"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlaySession(c.script) == base, c.same);
  }
}

}  // namespace
}  // namespace lobby::testing
