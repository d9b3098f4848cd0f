// Writes the committed seed corpus of the backend fuzz target: fuzz/corpus/backend/, a file per call
// with a valid body and a few slightly wrong ones. Run from the repository root after a change to
// the calls, the cloud functions or the fuzz server's sign-ins.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <utility>

#include "BackendFuzzInputs.h"
#include "platform/backend/BackendData.h"

using namespace platform;
using namespace platform::backend;
using platform::backend::fuzz::AppendCall;
using platform::backend::fuzz::RAW_CALL;

namespace {

// Looks the call up by name, so the table below holds no raw selector numbers and follows the fuzz
// target's own numbering. Once that numbering shifts, a file written earlier selects a different
// call.
std::uint8_t Pick(std::string_view call) {
  return fuzz::CallIndex(call);
}

// Selects ExecuteFunction together with one cloud function. The text paired with it in the table
// is just the function's own parameter, such as {"softCurrency":100}, while a seed made with
// Pick("ExecuteFunction") has to supply the whole request, for instance through FunctionBody.
std::uint8_t Function(std::string_view name) {
  return fuzz::CallIndex("ExecuteFunction", name);
}

// Returns a complete JSON object as text, to be spliced into a larger body without quotes around
// it. Going through Json lets dump() do the quoting and escaping of the id.
std::string Item(const std::string& friendlyId) {
  return Json{{"Id", BackendData::ItemIdFor(friendlyId)}}.dump();
}

// Returns the text of a JSON array with one entry: Price("Soft Currency", 1500) gives one object
// with the currency's item id and Amount 1500. The amount is written as given, which lets the
// purchase seeds offer 1 or 0 for a car.
std::string Price(const std::string& currency, std::int64_t amount) {
  return Json::array({Json{{"ItemId", BackendData::ItemIdFor(currency)}, {"Amount", amount}}}).dump();
}

}  // namespace

int main() {
  // Many seeds are malformed on purpose, so logging is silenced before the server exists. Faults
  // found below go straight to std::cerr and still show.
  Logger::SetStderrLevel(LogLevel::Off);
  // One server does two jobs: it supplies the ids, codes, ticket and tokens that go into the
  // bodies, and it later runs each finished seed.
  fuzz::FuzzServer server;
  const auto& me = server.Caller();
  const auto& mate = server.Mates()[0];
  // The id is joined in without escaping, so it must hold no quote or backslash. The result is an
  // object and goes into bodies without quotes.
  const std::string entity = R"({"Id":")" + me.id + R"(","Type":"title_player_account"})";
  // PayloadJSON is JSON text inside a JSON string, hence the escaped inner quotes: the raw literal
  // keeps the backslashes, and the parsed value is {"level":3}.
  const std::string event = R"({"Entity":)" + entity +
                            R"(,"EventNamespace":"custom","Name":"level_won","PayloadJSON":"{\"level\":3}",)"
                            R"("OriginalTimestamp":"2027-01-15T08:00:00Z"})";
  // Makes a real call with the caller's ticket and takes the paging token from the reply's data,
  // so that a seed can carry a token the server itself issued. A reply without one yields an empty
  // string.
  auto token = [&](const char* call, const std::string& body) {
    return server.Server().Handle(call, body, me.ticket).envelope["data"].value("ContinuationToken", "");
  };
  // The seeds that send these tokens back use the same Count as the calls here, 3 for SearchItems
  // and 1 for GetInventoryItems, so they continue the same request.
  const std::string searchToken = token("SearchItems", R"({"Count":3})");
  const std::string inventoryToken = token("GetInventoryItems", R"({"Count":1})");
  // The caller's code goes first and the mate's second. Taking the player as a parameter lets
  // friends-reward pair with three mates in turn.
  auto pairWith = [&](const fuzz::FuzzServer::Player& player) {
    return R"({"callerShortId":")" + me.code + R"(","mateShortId":")" + player.code + R"("})";
  };
  const std::string pairing = pairWith(mate);

  // Each name becomes a file whose calls are appended in the order written, and some seeds rely on
  // that order: friends-reward claims once before it pairs, goes through three mates, then claims
  // twice. RAW_CALL texts are a name, a newline and a body, with one seed that lacks the newline.
  // In nesting, 60 or 70 brackets inside {"x":...} make a depth of 61 or 71, while the 4000 in
  // PayloadJSON sit in a string and add no depth to the outer body.
  const std::vector<std::pair<const char*, std::vector<std::pair<std::uint8_t, std::string>>>> seeds = {
      {"login-custom",
       {{Pick("LoginWithCustomID"), R"({"CustomId":"fuzz-new","CreateAccount":true})"},
        {Pick("LoginWithCustomID"), R"({"CustomId":"fuzz-caller"})"},
        {Pick("LoginWithCustomID"), R"({"CustomId":"nobody"})"},
        {Pick("LoginWithCustomID"), R"({"CustomId":""})"},
        {Pick("LoginWithCustomID"), R"({"CustomId":5,"CreateAccount":"yes"})"}}},
      {"login-android",
       {{Pick("LoginWithGooglePlayGamesServices"), R"({"ServerAuthCode":"4/x","CreateAccount":true})"},
        {Pick("LoginWithGooglePlayGamesServices"), R"({"ServerAuthCode":""})"}}},
      {"login-iphone",
       {{Pick("LoginWithGameCenter"),
         R"({"PlayerId":"G:fuzz","CreateAccount":true,"IdentityToken":")" + server.IdentityToken() + "\"}"},
        {Pick("LoginWithGameCenter"), R"({"PlayerId":"G:other","IdentityToken":")" + server.IdentityToken() + "\"}"},
        {Pick("LoginWithGameCenter"), R"({"PlayerId":"G:fuzz","IdentityToken":"a.b.c"})"},
        {Pick("LoginWithGameCenter"), R"({"PlayerId":"G:fuzz"})"}}},
      {"profile-language",
       {{Pick("SetProfileLanguage"), R"({"Entity":)" + entity + R"(,"Language":"en"})"},
        {Pick("SetProfileLanguage"), R"({"Entity":)" + entity + R"(,"Language":"e n"})"},
        {Pick("SetProfileLanguage"), R"({"Entity":{"Id":"0000000000000000"},"Language":"en"})"},
        {Pick("SetProfileLanguage"), R"({"Entity":[],"Language":"en"})"}}},
      {"player-profile",
       {{Pick("GetPlayerProfile"), R"({"PlayFabId":")" + me.id + "\"}"},
        {Pick("GetPlayerProfile"), ""},
        {Pick("GetPlayerProfile"), R"({"PlayFabId":")" + mate.id + "\"}"}}},
      {"display-name",
       {{Pick("UpdateUserTitleDisplayName"), R"({"DisplayName":"Ana \u00e9"})"},
        {Pick("UpdateUserTitleDisplayName"), R"({"DisplayName":"   "})"},
        {Pick("UpdateUserTitleDisplayName"), R"({"DisplayName":"a\u0001b"})"},
        {Pick("UpdateUserTitleDisplayName"), R"({"DisplayName":"abcdefghijklmnopqrstuvwxyz"})"}}},
      {"user-data",
       {{Pick("UpdateUserData"), R"({"Data":{"progress":"{\"level\":2}","ClientVersionNumber":"1.4.2"}})"},
        {Pick("GetUserData"), R"({"Keys":["progress","ClientVersionNumber"]})"},
        {Pick("GetUserData"), R"({})"},
        {Pick("UpdateUserData"), R"({"Data":{"ClientVersionNumber":"1..2"}})"},
        {Pick("UpdateUserData"), R"({"Data":{"bad key":"v"}})"},
        {Pick("UpdateUserData"), R"({"Data":{}})"},
        {Pick("GetUserData"), R"({"Keys":"progress"})"},
        {Pick("GetUserData"), R"({"Keys":[1]})"}}},
      {"title-data",
       {{Pick("GetTitleData"), R"({"Keys":["currentVersions"]})"},
        {Pick("GetTitleData"), ""},
        {Pick("GetTitleData"), R"({"Keys":[""]})"},
        {Pick("GetTitleData"), R"({"Keys":5})"}}},
      {"search-items",
       {{Pick("SearchItems"), R"({"Count":3})"},
        {Pick("SearchItems"), R"({"Count":3,"ContinuationToken":")" + searchToken + "\"}"},
        {Pick("SearchItems"), R"({"Count":0})"},
        {Pick("SearchItems"), R"({"Count":2.5})"},
        {Pick("SearchItems"), R"({"Filter":"type eq 'x'"})"},
        {Pick("SearchItems"), R"({"ContinuationToken":"00.11"})"}}},
      {"inventory",
       {{Pick("GetInventoryItems"), R"({"Count":1,"CollectionId":"default"})"},
        {Pick("GetInventoryItems"), R"({"Count":1,"ContinuationToken":")" + inventoryToken + "\"}"},
        {Pick("GetInventoryItems"), R"({"CollectionId":"other"})"},
        {Pick("GetInventoryItems"), R"({"Count":-1})"}}},
      {"purchase",
       {{Pick("PurchaseInventoryItems"),
         R"({"Item":)" + Item("Car_02") + R"(,"PriceAmounts":)" + Price("Soft Currency", 1500) + R"(,"Amount":1})"},
        {Pick("PurchaseInventoryItems"),
         R"({"Item":)" + Item("Car_03") + R"(,"PriceAmounts":)" + Price("Soft Currency", 1) + "}"},
        {Pick("PurchaseInventoryItems"),
         R"({"Item":)" + Item("Car_01") + R"(,"PriceAmounts":)" + Price("Soft Currency", 0) + "}"},
        {Pick("PurchaseInventoryItems"), R"({"Item":)" + Item("Car_08") + R"(,"PriceAmounts":[]})"},
        {Pick("PurchaseInventoryItems"),
         R"({"Item":)" + Item("Car_04") + R"(,"PriceAmounts":)" + Price("Soft Currency", 6000) + R"(,"Amount":2})"},
        {Pick("PurchaseInventoryItems"), R"({"Item":{"Id":"nothing"},"PriceAmounts":[{"ItemId":"x"}]})"},
        {Pick("AddInventoryItems"), R"({"Amount":5})"}}},
      {"execute-function",
       {{Pick("ExecuteFunction"), server.FunctionBody("GetFriends", "")},
        {Pick("ExecuteFunction"), R"({"FunctionName":"GetFriends"})"},
        {Pick("ExecuteFunction"), server.FunctionBody("GetFriends", "5")},
        {Pick("ExecuteFunction"), R"({"Entity":)" + entity + R"(,"FunctionName":"","GeneratePlayStreamEvent":true})"},
        {Function("NoSuchFunction"), ""}}},
      {"events",
       {{Pick("WriteTelemetryEvents"), R"({"Events":[)" + event + "]}"},
        {Pick("WriteEvents"), R"({"Events":[)" + event + "," + event + "]}"},
        {Pick("WriteEvents"), R"({"Events":[]})"},
        {Pick("WriteTelemetryEvents"),
         R"({"Events":[{"Entity":)" + entity + R"(,"EventNamespace":"custom","Name":"a b","OriginalTimestamp":"x"}]})"},
        {Pick("WriteEvents"), R"({"Events":[{"Entity":)" + entity +
                                  R"(,"EventNamespace":"custom","Name":"n","PayloadJSON":"[1]",)"
                                  R"("OriginalTimestamp":"2027-01-15T08:00:00Z"}]})"}}},
      {"push-registration",
       {{Pick("AndroidDevicePushNotificationRegistration"),
         R"({"DeviceToken":"device-token","SendPushNotificationConfirmation":true,"ConfirmationMessage":"hi"})"},
        {Pick("AndroidDevicePushNotificationRegistration"), R"({"DeviceToken":""})"},
        {Pick("AndroidDevicePushNotificationRegistration"), R"({"DeviceToken":"t","ConfirmationMessage":7})"}}},
      {"room-ticket",
       {{Pick("GetRoomJoinTicket"), R"({"RoomName":")" + me.code + "#1\"}"},
        {Pick("GetRoomJoinTicket"), R"({"RoomName":")" + mate.code + "#1\"}"},
        {Pick("GetRoomJoinTicket"), R"({"RoomName":""})"}}},
      {"user-record",
       {{Function("GetPlayfabUserData"), ""},
        {Function("SetPlayfabUserData"), R"({"hasPlayedTutorial":true,"staleInAppRating":3,"language":"fr"})"},
        {Function("SetPlayfabUserData"), R"({"staleInAppRating":18446744073709551615})"},
        {Function("SetPlayfabUserData"), R"({"hasPlayedTutorial":1})"},
        {Function("SetPlayfabUserData"), ""},
        {Function("SetPlayfabUserData"), "[]"}}},
      {"pairing",
       {{Function("RequirePairing"), pairing},
        {Function("GetPairingData"), ""},
        {Function("GetFriends"), ""},
        {Pick("GetRoomJoinTicket"), R"({"RoomName":")" + mate.code + "#2\"}"},
        {Function("RequirePairing"), pairing},
        {Function("Divorce"), ""},
        {Function("KickPlayer"), "{}"}}},
      {"pairing-refused",
       {{Function("RequirePairing"), R"({"callerShortId":")" + me.code + R"(","mateShortId":")" + me.code + "\"}"},
        {Function("RequirePairing"), R"({"callerShortId":")" + me.code + R"(","mateShortId":"ZZZZZZ"})"},
        {Function("RequirePairing"), R"({"callerShortId":5})"},
        {Function("RequirePairing"), ""}}},
      {"friends-reward",
       {{Function("GetFriendsRewardProgress"), ""},
        {Function("ClaimFriendsReward"), ""},
        {Function("RequirePairing"), pairWith(server.Mates()[0])},
        {Function("Divorce"), ""},
        {Function("RequirePairing"), pairWith(server.Mates()[1])},
        {Function("KickPlayer"), ""},
        {Function("RequirePairing"), pairWith(server.Mates()[2])},
        {Function("GetFriendsRewardProgress"), ""},
        {Function("ClaimFriendsReward"), ""},
        {Function("ClaimFriendsReward"), ""}}},
      {"currency",
       {{Function("AddSoftCurrency"), R"({"softCurrency":100})"},
        {Function("AddSoftCurrency"), R"({"softCurrency":0})"},
        {Function("AddSoftCurrency"), R"({"softCurrency":1.5})"},
        {Function("AddSoftCurrency"), R"({"softCurrency":"1"})"},
        {Function("AddSoftCurrency"), R"({"softCurrency":5001})"},
        {Function("AddHardCurrency"), R"({"hardCurrency":10})"},
        {Function("GameFinished"), R"({"softCurrency":10})"},
        {Function("GameFinished"), "{}"}}},
      {"raw-names",
       {{RAW_CALL, "GetTitleData\n{}"},
        {RAW_CALL, "\n{}"},
        {RAW_CALL, "Login\xff\n{}"},
        {RAW_CALL, "GetTitleData"},
        {Pick("UnknownCallName"), "{}"}}},
      {"nesting",
       {{Function("SetPlayfabUserData"), R"({"x":)" + std::string(60, '[') + std::string(60, ']') + "}"},
        {Function("SetPlayfabUserData"), R"({"x":)" + std::string(70, '[') + std::string(70, ']') + "}"},
        {Pick("WriteEvents"), R"({"Events":[{"Entity":)" + entity + R"(,"EventNamespace":"custom","Name":"n",)" +
                                  R"("PayloadJSON":")" + std::string(4000, '[') + std::string(4000, ']') +
                                  R"(","OriginalTimestamp":"2027-01-15T08:00:00Z"}]})"}}},
      {"not-json",
       {{Pick("UpdateUserData"), "[1]"},
        {Pick("UpdateUserData"), "nul"},
        {Pick("GetUserData"), R"({"Keys":)"},
        {Pick("GetTitleData"), "\xff\xfe"},
        {Pick("UpdateUserData"), R"({"Data":{"k":"\ud800"}})"},
        {Function("SetPlayfabUserData"), R"({"language":"en"})"
                                         "}"}}},
  };

  // The path is relative, so the working directory decides where the files land. Nothing is
  // deleted: a seed that is renamed or dropped from the table leaves its old file behind.
  const std::filesystem::path folder = "fuzz/corpus/backend";
  std::filesystem::create_directories(folder);
  int broken = 0;
  for (const auto& [name, calls] : seeds) {
    std::vector<std::uint8_t> input;
    for (const auto& [call, body] : calls) AppendCall(input, call, body);
    // Runs the seed before it is written. An empty string means no fault; other text describes it.
    if (std::string fault = server.Run(input.data(), input.size()); !fault.empty()) {
      std::cerr << name << " breaks a promise: " << fault << "\n";
      // Counted without leaving the loop: the seed is still written, so the same bytes can be
      // replayed, and the remaining seeds are checked too.
      ++broken;
    }
    // Binary mode matters where newlines are translated, as raw-names holds newline bytes that
    // must stay single. Opening also truncates, so a shorter seed leaves no tail of an older one.
    std::ofstream out(folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
  }
  std::cout << seeds.size() << " seeds written under " << folder << "\n";
  // Any fault gives status 1. The count itself would be a poor status, since common systems keep
  // eight bits of it and 256 faults would read as success.
  return broken == 0 ? 0 : 1;
}
