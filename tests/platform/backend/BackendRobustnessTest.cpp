/*
 * Feeds the server distorted versions of well-formed requests and requires an orderly answer to
 * each. Oddity supplies single strange values, Mutate plants them at random places in a copied
 * body, and the test sends the result through Handle() under one player's ticket. Random numbers
 * come from a fixed seed, so a failure repeats. At the end a second player's session and the error
 * log show whether the server came through unharmed.
 */
#include <gtest/gtest.h>

#include "platform/backend/BackendTestSupport.h"
#include "platform/engine/Random.h"

namespace platform::backend {
namespace {

using testing::ServerFixture;

// Values of every JSON type, with the edges that break careless readers.
Json Oddity(Random& random) {
  // Draws that match no numbered case fall to the default, an empty object.
  switch (random.Range(0, 14)) {
    case 0: return nullptr;
    case 1: return true;
    case 2: return -1;
    // The largest unsigned 64-bit number, which does not fit a signed one.
    case 3: return 18446744073709551615ull;
    // The smallest signed 64-bit number. It is written as a subtraction because
    // 9223372036854775808 alone does not fit the signed type.
    case 4: return -9223372036854775807ll - 1;
    case 5: return 1e308;
    case 6: return 0.5;
    case 7: return "";
    case 8: return std::string(5000, 'A');
    case 9: return Json::array({1, "x", nullptr});
    case 10: return Json::object({{"Id", 3}});
    case 11: return Json::array();
    // A multi-byte UTF-8 character between a hash sign and a quote that has to be escaped in JSON.
    case 12: return "#\xc3\xa9\"";
    default: return Json::object();
  }
}

// Replaces members (at any depth) of a valid body with odd values.
void Mutate(Json& value, Random& random) {
  // Only members of objects are replaced. Array elements are walked but not swapped themselves, so
  // the text in {"Keys":["k"]} stays unless the whole Keys member is replaced, while objects
  // inside arrays are changed like any other. Plain values end the recursion.
  if (value.is_object()) {
    for (auto& [key, member] : value.items()) {
      if (random.Range(0, 3) == 0)
        member = Oddity(random);
      else
        Mutate(member, random);
    }
    // Added after the loop, so the extra member is not mutated in turn. In a nested object such as
    // Data it becomes one more key there.
    if (random.Range(0, 4) == 0) value["Unknown"] = Oddity(random);
  } else if (value.is_array()) {
    for (auto& element : value) Mutate(element, random);
  }
}

TEST(BackendRobustness, OddBodiesGetClearRefusalsNeverAFault) {
  ServerFixture f;
  f.server->RegisterFunction(
      "Echo", [](FunctionContext& context) -> std::optional<Json> { return context.Parameter().value_or(Json()); });
  auto a = f.Login("player-a");
  auto b = f.Login("player-b");
  const Json entity = f.Entity(a);
  const Json event{{"Entity", entity},
                   {"EventNamespace", "custom"},
                   {"Name", "n"},
                   {"PayloadJSON", "{}"},
                   {"OriginalTimestamp", "2027-01-01T00:00:00Z"}};
  // These bodies have the right shape but need not succeed as they stand; the auth code 4/x, for
  // example, was not issued by the fixture's Android service.
  const std::vector<std::pair<std::string, Json>> valid = {
      {"LoginWithCustomID", {{"CustomId", "player-c"}, {"CreateAccount", true}}},
      {"LoginWithGooglePlayGamesServices", {{"ServerAuthCode", "4/x"}, {"CreateAccount", true}}},
      {"LoginWithGameCenter", {{"PlayerId", "G:1"}, {"CreateAccount", true}, {"IdentityToken", "a.b.c"}}},
      {"SetProfileLanguage", {{"Entity", entity}, {"Language", "en"}}},
      {"GetPlayerProfile", {{"PlayFabId", a.id}}},
      {"UpdateUserTitleDisplayName", {{"DisplayName", "Ana#"}}},
      {"GetUserData", {{"Keys", {"k"}}, {"PlayFabId", a.id}}},
      {"UpdateUserData", {{"Data", {{"k", "v"}, {"ClientVersionNumber", "1.4.2"}}}}},
      {"GetTitleData", {{"Keys", {"currentVersions"}}}},
      {"SearchItems", {{"Count", 2}, {"Filter", ""}, {"ContinuationToken", "00.11"}}},
      {"GetInventoryItems", {{"Count", 2}, {"Filter", ""}, {"CollectionId", "default"}}},
      {"PurchaseInventoryItems",
       {{"Amount", 1}, {"Item", {{"Id", "x"}}}, {"PriceAmounts", {{{"ItemId", "y"}, {"Amount", 1}}}}}},
      {"ExecuteFunction",
       {{"Entity", entity},
        {"FunctionName", "Echo"},
        {"FunctionParameter", {{"x", 1}}},
        {"GeneratePlayStreamEvent", true}}},
      {"WriteTelemetryEvents", {{"Events", {event}}}},
      {"WriteEvents", {{"Events", {event}}}},
      {"AndroidDevicePushNotificationRegistration",
       {{"DeviceToken", "t"}, {"SendPushNotificationConfirmation", true}, {"ConfirmationMessage", "m"}}},
      {"GetRoomJoinTicket", {{"RoomName", a.code + "#1"}}},
  };
  // 60 rounds over 17 calls make 1020 requests, the same ones on each run.
  Random random(99);
  for (int round = 0; round < 60; ++round) {
    for (const auto& [call, body] : valid) {
      // Each round starts from the well-formed body, so changes do not pile up until nothing
      // recognisable is left.
      Json mutated = body;
      Mutate(mutated, random);
      // By default dump() throws on invalid UTF-8. The replace handler substitutes such bytes, so
      // serialising cannot end the test before the server is asked.
      BackendReply reply =
          f.server->Handle(call, mutated.dump(-1, ' ', false, Json::error_handler_t::replace), a.ticket);
      // The failure message holds the whole request, enough to send it again by hand. A 500 would
      // mean that the input caused a fault instead of a refusal.
      ASSERT_NE(reply.status, 500) << call << " " << mutated.dump(-1, ' ', false, Json::error_handler_t::replace)
                                   << " -> " << reply.Text();
      ASSERT_TRUE(reply.status == 200 || reply.envelope.contains("errorMessage")) << reply.Text();
    }
  }
  // Bytes that are not JSON at all, and the server still answers afterwards.
  for (const std::string body : {"\xff\xfe", "{\"a\":", "nul", "[[[[[[[[[[", "{\"Data\":{\"k\":\"\\ud800\"}}"})
    EXPECT_EQ(f.server->Handle("UpdateUserData", body, a.ticket).status, 400) << body;
  // Player b sent none of the odd requests, so this checks that another session still works.
  EXPECT_EQ(f.ErrorOf("GetUserData", Json::object(), b.ticket), "");
  // Catches faults that were logged as errors even though the reply looked orderly.
  EXPECT_EQ(f.server->Log().Count(LogType::Error), 0);
}

}  // namespace
}  // namespace platform::backend
