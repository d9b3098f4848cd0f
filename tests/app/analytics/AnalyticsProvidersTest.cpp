/*
 * Sends events through the analytics hub, or straight to the providers, and compares what three
 * providers make of the same event. Two of them end in the analytics recorder, told apart by SDK;
 * the third writes JSON requests to a fake backend, which needs a signed-in session first. A table
 * holds the expected result of each kind of event for all three, and the tests after it cover the
 * missing session, the player's role, a refused write and a culture with a decimal comma.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/analytics/EngineAnalyticsProvider.h"
#include "app/analytics/FirebaseAnalyticsProvider.h"
#include "app/analytics/PlayfabAnalyticsProvider.h"
#include "app/analytics/QyrAnalytics.h"
#include "online/PlayFabLogin.h"
#include "online/PlayersManager.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/backend/BackendClient.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/localisation/Culture.h"

namespace {

using platform::Json;
using platform::analytics::AnalyticsEvent;
using platform::analytics::AnalyticsRecorder;

// Used both in the fake's login answer and in the entity key set by hand, so the entity in a
// request can be compared with one value.
constexpr const char* ENTITY_ID = "0123456789ABCDEF";

// Answers logins with a session and events with ids, and keeps every request it was sent.
class FakeBackend : public platform::backend::BackendTransport {
 public:
  std::vector<platform::backend::BackendRequest> requests;
  // Affects event calls only: the login is matched first and is still answered.
  bool refuseEvents = false;

  // Calls done exactly once on each path and before returning, so the answer comes within the
  // caller's own call.
  void Send(platform::backend::BackendRequest request, Done done) override {
    // Kept before the answer is chosen, so refused requests are counted as well.
    requests.push_back(request);
    Json data;
    if (request.call == "LoginWithCustomID") {
      data = {{"SessionTicket", "ticket"},
              {"PlayFabId", ENTITY_ID},
              {"EntityToken", {{"Entity", {{"Id", ENTITY_ID}, {"Type", "title_player_account"}}}}}};
    } else if (refuseEvents) {
      // The error text is what the refused-write test looks for in the log.
      done(platform::backend::BackendResponse{
          400, Json{{"code", 400}, {"error", "InvalidParams"}, {"errorMessage", "Name: letters only"}}.dump()});
      // Without this return the success answer at the end would call done a second time.
      return;
    } else {
      data = {{"AssignedEventIds", {"1"}}};
    }
    done(platform::backend::BackendResponse{200, Json{{"code", 200}, {"status", "OK"}, {"data", data}}.dump()});
  }
};

// "name a=\"text\" b=3i c=3L d=0.5f e=0.5d": texts quoted, then int, 64-bit int, float and double by suffix.
std::string Render(const AnalyticsEvent& event) {
  // The suffixes make the held type part of the comparison: a level of 3 reads 3L from one
  // provider and 3i from another, though the number is the same.
  std::string text = event.name;
  for (const auto& [name, value] : event.parameters) {
    text += " " + name + "=";
    std::visit(
        [&](const auto& held) {
          using T = std::decay_t<decltype(held)>;
          if constexpr (std::is_same_v<T, std::string>) {
            // Quotes inside the text are not escaped, so A"B is rendered as "A"B", and the table
            // expects it in that form.
            text += "\"" + held + "\"";
          } else if constexpr (std::is_same_v<T, int>) {
            text += std::to_string(held) + "i";
          } else if constexpr (std::is_same_v<T, std::int64_t>) {
            text += std::to_string(held) + "L";
          } else if constexpr (std::is_same_v<T, float>) {
            // Whole floats have no decimal point, so 1 becomes 1f and the suffix alone tells it
            // from an int.
            text += platform::Culture::InvariantText(held) + "f";
          } else {
            // Whatever is not matched above lands here, so a new kind of parameter needs its own
            // branch to get its own suffix.
            text += platform::Culture::InvariantText(held) + "d";
          }
        },
        value);
  }
  return text;
}

// Keeps the test's own hold on the providers that the hub also receives, so a case can call them
// directly.
struct Providers {
  std::shared_ptr<PlayfabAnalyticsProvider> playfab = std::make_shared<PlayfabAnalyticsProvider>();
  std::shared_ptr<FirebaseAnalyticsProvider> firebase = std::make_shared<FirebaseAnalyticsProvider>();
  std::shared_ptr<EngineAnalyticsProvider> engine = std::make_shared<EngineAnalyticsProvider>();
  // For the slots the hub never calls.
  void Each(const std::function<void(IAnalyticsProvider&)>& send) const {
    send(*playfab);
    send(*firebase);
    send(*engine);
  }
};

// Puts the fake behind the device's backend client and registers the three providers before each
// test. The members are initialised in the order they are declared, device first, then backend,
// then providers, and all of them before the constructor body uses them.
class AnalyticsProvidersTest : public ::testing::Test {
 protected:
  AnalyticsProvidersTest() {
    platform::backend::BackendClient::Install(
        fixture.device, std::make_shared<platform::backend::BackendClient>(fixture.device, backend));
    QyrAnalytics::AddProvider(providers.playfab);
    QyrAnalytics::AddProvider(providers.firebase);
    QyrAnalytics::AddProvider(providers.engine);
  }
  // Leaves the device signed in with an empty request list. The login call gives the client its
  // session, and the player's entity key is then set by hand, since the login made here goes
  // straight to the client.
  void SignIn() {
    platform::backend::BackendClient::Current().Call("LoginWithCustomID", {{"CustomId", "a"}}, [](auto&) {});
    fixture.Frame();
    *PlayFabLogin::playerEntityKey = platform::backend::EntityKey{ENTITY_ID, "title_player_account"};
    // Drops the login request, so that tests can expect exactly one request after one event.
    backend->requests.clear();
  }
  // Renders the recorded events of one SDK, leaving out those the other provider recorded for the
  // same call.
  std::vector<std::string> Sent(const char* sdk) const {
    std::vector<std::string> sent;
    for (const AnalyticsEvent& event : AnalyticsRecorder::Current().EventsOf(sdk)) sent.push_back(Render(event));
    return sent;
  }

  // Devices of this test wake at 10:30 UTC.
  platform::testing::DeviceFixture fixture{.device = platform::Device(platform::DeviceConfig{
                                               .utcStart = platform::DateTime::FromParts(2027, 3, 5, 10, 30)})};
  // Shared with the client, so a test can read the requests or switch on refusals after the client
  // is installed.
  std::shared_ptr<FakeBackend> backend = std::make_shared<FakeBackend>();
  Providers providers;
};

// One row of the table: how to send an event, and what must come out of each provider. The
// recorder's two are given as rendered text, the backend's as call, event name and payload.
struct SlotCase {
  const char* name;
  std::function<void(const Providers&)> send;
  const char* firebase;
  const char* playfabCall;
  const char* playfabName;
  const char* playfabPayload;
  const char* engine;
};

// GoogleTest finds this through argument-dependent lookup and shows the case's name; otherwise it
// would print the struct as raw bytes.
void PrintTo(const SlotCase& c, std::ostream* out) {
  *out << c.name;
}

// Adds the parameter to the common fixture, so the table and the single tests share one set-up.
class AnalyticsSlotTest : public AnalyticsProvidersTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(AnalyticsSlotTest, EachBackEndGetsItsNameAndParameters) {
  const SlotCase& c = GetParam();
  // Has to come before the event: without a session the backend provider sends no request and logs
  // a warning.
  SignIn();
  c.send(providers);
  // The whole list is compared, so an event recorded twice fails as well.
  EXPECT_EQ(Sent(platform::analytics::PHONE_SDK), std::vector<std::string>{c.firebase});
  EXPECT_EQ(Sent(platform::analytics::VENDOR_SDK), std::vector<std::string>{c.engine});
  // An assertion, because the lines below index the first request. No frame is run after sending,
  // so the request must go out within the call itself.
  ASSERT_EQ(backend->requests.size(), 1u);
  EXPECT_EQ(backend->requests[0].call, c.playfabCall);
  Json request = Json::parse(backend->requests[0].body);
  ASSERT_EQ(request["Events"].size(), 1u);
  const Json& event = request["Events"][0];
  EXPECT_EQ(event["Name"], c.playfabName);
  // The payload is a string that holds JSON, so it is compared as text: key order and number
  // format matter here, unlike in the entity below.
  EXPECT_EQ(event["PayloadJSON"], c.playfabPayload);
  EXPECT_EQ(event["EventNamespace"], "custom");
  EXPECT_EQ(event["Entity"], (Json{{"Id", ENTITY_ID}, {"Type", "title_player_account"}}));
  // The device wakes at 10:30, yet midnight is expected: the timestamp carries the date alone.
  EXPECT_EQ(event["OriginalTimestamp"], "2027-03-05T00:00:00.0000000Z");
  EXPECT_EQ(fixture.device.GetLog().Count(platform::LogType::Warning), 0);
}

// Expected by all rows but the high score, which goes out as WriteEvents.
const char* TELEMETRY = "WriteTelemetryEvents";

// The phone SDK and the backend join category and name, as in SCREEN_Pause, while the vendor SDK
// mostly keeps the category as the event and passes the name as a parameter. A level of 3 is
// 64-bit for the phone and an int for the vendor; a float is widened to double for the phone.
// Empty names drop their parameter: a mission event without a mission name sends the level alone,
// and the "Rate" setting loses its 4 because no name goes with it. A settings flag travels as the
// text "True", even in the JSON payload.
INSTANTIATE_TEST_SUITE_P(
    Slots, AnalyticsSlotTest,
    ::testing::Values(
        SlotCase{"Screen", [](auto&) { QyrAnalytics::ScreenEvent("Pause"); }, "SCREEN_Pause", TELEMETRY, "SCREEN_Pause",
                 "{}", "SCREEN name=\"Pause\""},
        SlotCase{"Button", [](auto&) { QyrAnalytics::ButtonEvent("CODE_SHARE"); }, "BUTTON_CODE_SHARE", TELEMETRY,
                 "BUTTON_CODE_SHARE", "{}", "BUTTON name=\"CODE_SHARE\""},
        SlotCase{"Tuto", [](auto&) { QyrAnalytics::TutoEvent("DriverTilt"); }, "TUTO_DriverTilt", TELEMETRY,
                 "TUTO_DriverTilt", "{}", "TUTO name=\"DriverTilt\""},
        SlotCase{"Garage", [](auto&) { QyrAnalytics::GarageEvent("CarSelect", "Car_01"); },
                 "GARAGE_CarSelect carName=\"Car_01\"", TELEMETRY, "GARAGE_CarSelect", R"j({"carName":"Car_01"})j",
                 "GARAGE name=\"CarSelect\" carName=\"Car_01\""},
        SlotCase{"LevelCompleted", [](auto&) { QyrAnalytics::MissionEvent("LevelCompleted", 3, ""); },
                 "MISSION_LevelCompleted level=3L", TELEMETRY, "MISSION_LevelCompleted", R"j({"level":3})j",
                 "MISSION name=\"LevelCompleted\" level=3i"},
        SlotCase{"MissionCompleted", [](auto&) { QyrAnalytics::MissionEvent("MissionCompleted", 2, "M_Kill"); },
                 "MISSION_MissionCompleted level=2L missionName=\"M_Kill\"", TELEMETRY, "MISSION_MissionCompleted",
                 R"j({"level":2,"missionName":"M_Kill"})j",
                 "MISSION name=\"MissionCompleted\" level=2i missionName=\"M_Kill\""},
        SlotCase{"SettingsFlag", [](auto&) { QyrAnalytics::SettingEvent("ReverseAim", "InvertedAimToggle", true); },
                 "SETTINGS_ReverseAim InvertedAimToggle=\"True\"", TELEMETRY, "SETTINGS_ReverseAim",
                 R"j({"InvertedAimToggle":"True"})j", "SETTINGS name=\"ReverseAim\" InvertedAimToggle=\"True\""},
        SlotCase{"SettingsNone", [](auto&) { QyrAnalytics::SettingEvent("Bug"); }, "SETTINGS_Bug", TELEMETRY,
                 "SETTINGS_Bug", "{}", "SETTINGS name=\"Bug\""},
        SlotCase{"SettingsNoName", [](auto&) { QyrAnalytics::SettingEvent("Rate", "", 4); }, "SETTINGS_Rate", TELEMETRY,
                 "SETTINGS_Rate", "{}", "SETTINGS name=\"Rate\""},
        SlotCase{"SettingsWholeNumber", [](auto&) { QyrAnalytics::SettingEvent("Volume", "music", 1); },
                 "SETTINGS_Volume music=1d", TELEMETRY, "SETTINGS_Volume", R"j({"music":1})j",
                 "SETTINGS name=\"Volume\" music=1f"},
        SlotCase{"SettingsFloat", [](auto&) { QyrAnalytics::SettingEvent("Volume", "music", 0.5f); },
                 "SETTINGS_Volume music=0.5d", TELEMETRY, "SETTINGS_Volume", R"j({"music":0.5})j",
                 "SETTINGS name=\"Volume\" music=0.5f"},
        SlotCase{"Error", [](auto&) { QyrAnalytics::ErrorEvent("Boom"); }, "ERROR_Boom", TELEMETRY, "ERROR_Boom", "{}",
                 "ERROR name=\"Boom\""},
        SlotCase{"GameWithout", [](auto&) { QyrAnalytics::GameEvent("Start"); }, "GP_Start", TELEMETRY, "GP_Start",
                 "{}", "GP name=\"Start\""},
        SlotCase{"GameDefeat",
                 [](auto&) {
                   // Ints in a game event's parameters do not stay ints: 120 is a double for the
                   // phone and a float for the vendor, while the payload keeps the plain 120. The
                   // level of a mission event, by contrast, stays a whole number.
                   QyrAnalytics::GameEvent("Defeat", AnalyticsParameters{{"score", 120}, {"sc", 7}});
                 },
                 "GP_Defeat score=120d sc=7d", TELEMETRY, "GP_Defeat", R"j({"score":120,"sc":7})j",
                 "GP name=\"Defeat\" score=120f sc=7f"},
        SlotCase{"GameEveryKind",
                 [](auto&) {
                   // One value of each kind, to show where the providers differ. The vendor gets
                   // the 64-bit int and the double as text but the float as a float. The flag
                   // stays a real false in the payload and becomes "False" for the other two. The
                   // empty value is null in the payload, an empty text for the phone and the word
                   // "null" for the vendor.
                   QyrAnalytics::GameEvent("Mix", AnalyticsParameters{{"id", std::int64_t{1234567890123}},
                                                                      {"ratio", 0.25},
                                                                      {"far", -1.5f},
                                                                      {"done", false},
                                                                      {"who", std::string("A\"B")},
                                                                      {"none", {}}});
                 },
                 "GP_Mix id=1234567890123L ratio=0.25d far=-1.5d done=\"False\" who=\"A\"B\" none=\"\"", TELEMETRY,
                 "GP_Mix", R"j({"id":1234567890123,"ratio":0.25,"far":-1.5,"done":false,"who":"A\"B","none":null})j",
                 "GP name=\"Mix\" id=\"1234567890123\" ratio=\"0.25\" far=-1.5f done=\"False\" who=\"A\"B\" "
                 "none=\"null\""},
        SlotCase{"Loading", [](auto&) { QyrAnalytics::LoadingEvent("FINISH"); }, "LOADING_FINISH", TELEMETRY,
                 "LOADING_FINISH", "{}", "LOADING name=\"FINISH\""},
        SlotCase{"Duration", [](const Providers& p) { p.Each([](auto& s) { s.SendDurationEvent("Run", 1.5f); }); },
                 "DURATION Run=1.5d", TELEMETRY, "DURATION", R"j({"Run":1.5})j", "DURATION name=\"Run\" duration=1.5f"},
        SlotCase{"Number", [](const Providers& p) { p.Each([](auto& s) { s.SendNumberEvent("Speed", "kmh", 2.5f); }); },
                 "Speed kmh=2.5d", TELEMETRY, "Speed", R"j({"kmh":2.5})j", "Speed kmh=2.5f"},
        SlotCase{"String",
                 [](const Providers& p) { p.Each([](auto& s) { s.SendStringEvent("Theme", "name", "Dark"); }); },
                 "Theme name=\"Dark\"", TELEMETRY, "Theme", R"j({"name":"Dark"})j", "Theme name=\"Dark\""},
        SlotCase{"Defeat", [](auto&) { QyrAnalytics::DefeatEvent("ABC234", 12, 340, 1234.5f); },
                 "SCREEN_Defeat group=\"ABC234\" coins=12L score=340L distance=1234.5d", TELEMETRY, "SCREEN_Defeat",
                 R"j({"group":"ABC234","coins":12,"score":340,"distance":1234.5})j",
                 "SCREEN_Defeat name=\"defeat\" group=\"ABC234\" coins=12i score=340i distance=1234.5f"},
        SlotCase{"HighScore", [](auto&) { QyrAnalytics::HighScoreEvent("ABC234", 12, 340); },
                 "SCREEN_HighScore group=\"ABC234\" coins=12L score=340L", "WriteEvents", "SCREEN_HighScore",
                 R"j({"group":"ABC234","coins":12,"score":340})j",
                 "SCREEN_HighScore name=\"HighScore\" group=\"ABC234\" coins=12i score=340i"},
        SlotCase{
            "DamageTaken",
            [](auto&) { QyrAnalytics::DamageTaken("ABC234", "Loop1", "null", "Block3", "Robot(Clone)", 55.25f); },
            "GP_DamageTaken group=\"ABC234\" loop=\"Loop1\" segment=\"null\" block=\"Block3\" "
            "source=\"Robot(Clone)\" distance=55.25d",
            TELEMETRY, "GP_DamageTaken",
            R"j({"group":"ABC234","loop":"Loop1","segment":"null","block":"Block3","source":"Robot(Clone)","distance":55.25})j",
            "GP name=\"DamageTaken\" group=\"ABC234\" loop=\"Loop1\" segment=\"null\" block=\"Block3\" "
            "source=\"Robot(Clone)\" distance=55.25f"},
        SlotCase{
            "RewardResult",
            [](auto&) {
              // The four attempts have different qualities, so two swapped arguments would show in
              // the result. Enum values are sent by name, and the quantity as a whole number.
              QyrAnalytics::RewardResultEvent(RewardContentType::SoftCurrency, RewardQuality::Common,
                                              RewardQuality::Rare, RewardQuality::Epic, RewardQuality::Legendary, 150);
            },
            "REWARD_Result rewardContentType=\"SoftCurrency\" firstUpgradeAttempt=\"Common\" "
            "secondUpgradeAttempt=\"Rare\" thirdUpgradeAttempt=\"Epic\" fourthUpgradeAttempt=\"Legendary\" "
            "rewardQuantity=150L",
            TELEMETRY, "REWARD_Result",
            R"j({"rewardContentType":"SoftCurrency","firstUpgradeAttempt":"Common","secondUpgradeAttempt":"Rare","thirdUpgradeAttempt":"Epic","fourthUpgradeAttempt":"Legendary","rewardQuantity":150})j",
            "REWARD name=\"Result\" rewardContentType=\"SoftCurrency\" firstUpgradeAttempt=\"Common\" "
            "secondUpgradeAttempt=\"Rare\" thirdUpgradeAttempt=\"Epic\" fourthUpgradeAttempt=\"Legendary\" "
            "rewardQuantity=150i"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two events are sent without SignIn. The backend provider makes no request and logs a warning for
// each, while the recorder gets both events from the other two.
TEST_F(AnalyticsProvidersTest, BeforeSignInTheBackendCostsOneWarningAndTheOthersStillReport) {
  QyrAnalytics::ScreenEvent("GameLoading");
  QyrAnalytics::GameEvent("Start");
  fixture.Frame();
  EXPECT_TRUE(backend->requests.empty());
  EXPECT_EQ(Sent(platform::analytics::PHONE_SDK), (std::vector<std::string>{"SCREEN_GameLoading", "GP_Start"}));
  EXPECT_EQ(Sent(platform::analytics::VENDOR_SDK),
            (std::vector<std::string>{"SCREEN name=\"GameLoading\"", "GP name=\"Start\""}));
  platform::Logger& log = fixture.device.GetLog();
  // One warning for each of the two events, so neither is retried with a further warning in the
  // frame that follows.
  EXPECT_EQ(log.Count(platform::LogType::Warning), 2);
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "NotAuthenticated"));
  // The warning names the event as the caller gave it, "Start", without the GP prefix that the
  // phone SDK's event carries.
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "Error sending Start event: NotAuthenticated"));
}

TEST_F(AnalyticsProvidersTest, HighScoreReachesTheBackendFromTheDriverOnly) {
  SignIn();
  // With the shooter's role the backend provider holds the high score back, and the two SDKs still
  // record it.
  PlayersManager::Instance().SetLocalPlayerRole(PlayerRole::Shooting, "test");
  QyrAnalytics::HighScoreEvent("ABC234", 12, 340);
  EXPECT_TRUE(backend->requests.empty());
  EXPECT_EQ(Sent(platform::analytics::PHONE_SDK).size(), 1u);
  EXPECT_EQ(Sent(platform::analytics::VENDOR_SDK).size(), 1u);

  PlayersManager::Instance().SetLocalPlayerRole(PlayerRole::Driving, "test");
  QyrAnalytics::HighScoreEvent("ABC234", 12, 340);
  // The shooter's call left no request behind, so the single one found here is the driver's.
  ASSERT_EQ(backend->requests.size(), 1u);
  EXPECT_EQ(backend->requests[0].call, "WriteEvents");
}

TEST_F(AnalyticsProvidersTest, RefusedWriteIsLoggedAtInfoLevel) {
  SignIn();
  // The session stays valid, so the event does go out and comes back as a 400.
  backend->refuseEvents = true;
  QyrAnalytics::ButtonEvent("Create game");
  fixture.Frame();
  EXPECT_TRUE(fixture.device.GetLog().Contains(platform::LogType::Log, "Playfab send events error Name: letters only"));
  // A refusal by the backend is logged below warning level, unlike an event sent without a
  // session.
  EXPECT_EQ(fixture.device.GetLog().Count(platform::LogType::Warning), 0);
}

TEST_F(AnalyticsProvidersTest, FloatPayloadsKeepTheDecimalPointInAnyCulture) {
  // Set before the event is sent, since the payload is written during the call. Formatted with
  // this culture, 0.5 would read 0,5 and the payload would no longer be valid JSON.
  platform::Culture::SetCurrent(platform::Culture{"fr-FR", ','});
  SignIn();
  QyrAnalytics::SettingEvent("Volume", "music", 0.5f);
  ASSERT_EQ(backend->requests.size(), 1u);
  EXPECT_EQ(Json::parse(backend->requests[0].body)["Events"][0]["PayloadJSON"], R"j({"music":0.5})j");
}

}  // namespace
