/*
 * Exercises the backend's rules directly in the process, without HTTP: logins, tickets, player
 * data, purchases, telemetry, push tokens, room passes and registered functions. A test signs
 * players in through ServerFixture, sends calls by name with a ticket, and reads the outcome from
 * the reply or from the server's Inspect methods. ErrorOf yields the error name, or empty text on
 * success, while Ok yields the reply's data. Time stands still unless a test advances f.now, which
 * is how expiry is reached without waiting. Setup that no client call offers is written through
 * WithStore.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/backend/BackendData.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendTestSupport.h"
#include "platform/backend/DirectBackendTransport.h"
#include "platform/backend/RoomJoinTicket.h"
#include "platform/backend/RoomPassCheck.h"
#include "platform/social/AndroidGamesService.h"

namespace platform::backend {
namespace {

using ::testing::HasSubstr;
using testing::ServerFixture;

// Whether the text is `length` characters, each from the alphabet.
bool OfForm(const std::string& text, std::size_t length, std::string_view alphabet) {
  // Both conditions are needed: the search alone would accept text of any length, including none.
  return text.size() == length && text.find_first_not_of(alphabet) == std::string::npos;
}

TEST(BackendServerLogin, CreatesAnAccountOnceAndSignsItInAgain) {
  ServerFixture f;
  Json first = f.Call("LoginWithCustomID", {{"CustomId", "device-secret-1"}, {"CreateAccount", true}});
  ASSERT_EQ(first["code"], 200);
  EXPECT_TRUE(first["data"]["NewlyCreated"].get<bool>());
  std::string id = first["data"]["PlayFabId"];
  EXPECT_TRUE(OfForm(id, 16, "0123456789ABCDEF"));
  EXPECT_EQ(first["data"]["EntityToken"]["Entity"]["Id"], id);
  EXPECT_EQ(first["data"]["EntityToken"]["Entity"]["Type"], "title_player_account");
  EXPECT_TRUE(OfForm(first["data"]["SessionTicket"], 64, "0123456789abcdef"));

  // The same id with CreateAccount set again signs in instead of creating; the flag permits
  // creation but does not force it.
  Json again = f.Call("LoginWithCustomID", {{"CustomId", "device-secret-1"}, {"CreateAccount", true}});
  EXPECT_FALSE(again["data"]["NewlyCreated"].get<bool>());
  EXPECT_EQ(again["data"]["PlayFabId"], id);
  // Each login issues a ticket of its own.
  EXPECT_NE(again["data"]["SessionTicket"], first["data"]["SessionTicket"]);
  // The older ticket stays valid until it expires.
  EXPECT_EQ(f.ErrorOf("GetUserData", Json::object(), first["data"]["SessionTicket"]), "");
}

TEST(BackendServerLogin, NewAccountGetsCodeRecordAndStartingItems) {
  ServerFixture f;
  auto player = f.Login("starter");
  // The alphabet leaves out I, L, O, 0 and 1, which are easily confused when a code is read or
  // typed.
  EXPECT_TRUE(OfForm(player.code, 6, "ABCDEFGHJKMNPQRSTUVWXYZ23456789"));
  auto record = f.server->InspectRecord(player.id);
  EXPECT_FALSE(record.hasPlayedTutorial);
  EXPECT_EQ(record.language, "");
  EXPECT_EQ(f.server->InspectBalance(player.id, "Car_01"), 1);
  // A stack with balance 0 is not the same as no stack. The account starts with the currency
  // present but empty, so both facts are checked.
  EXPECT_TRUE(f.server->InspectHasStack(player.id, "Soft Currency"));
  EXPECT_EQ(f.server->InspectBalance(player.id, "Soft Currency"), 0);
  // The name is an optional with no value, rather than empty text.
  EXPECT_FALSE(f.server->InspectAccount(player.id)->displayName);
}

TEST(BackendServerLogin, RefusesBadRequests) {
  struct Case {
    const char* call;
    Json body;
    const char* error;
  };
  BackendConfig strict;
  // With a minimum of 20, the 10 characters of Guest#ABCD are too few, while the 26 of the unknown
  // id pass and reach the account lookup.
  strict.minCustomIdLength = 20;
  ServerFixture f(strict);
  // A missing identity token is reported as a bad credential, whereas a custom id that is a number
  // or 101 characters long is reported as a bad parameter.
  const Case cases[] = {
      {"LoginWithCustomID", {{"CustomId", "unknown-but-long-enough-id"}, {"CreateAccount", false}}, "AccountNotFound"},
      {"LoginWithCustomID", {{"CustomId", "Guest#ABCD"}, {"CreateAccount", true}}, "InvalidParams"},
      {"LoginWithCustomID", {{"CustomId", 12}, {"CreateAccount", true}}, "InvalidParams"},
      {"LoginWithCustomID", {{"CustomId", std::string(101, 'x')}}, "InvalidParams"},
      {"LoginWithGooglePlayGamesServices",
       {{"ServerAuthCode", "4/forged"}, {"CreateAccount", true}},
       "InvalidPlatformCredential"},
      {"LoginWithGameCenter", {{"PlayerId", "G:1"}, {"CreateAccount", true}}, "InvalidPlatformCredential"},
  };
  for (const auto& c : cases) EXPECT_EQ(f.ErrorOf(c.call, c.body), c.error) << c.call << " " << c.body.dump();
}

TEST(BackendServerLogin, PlatformCredentialsAreVerifiedAndServerAuthCodesUsedOnce) {
  ServerFixture f;
  f.android.AddAccount("android-1", "Ana");
  std::string code = f.android.IssueServerAuthCode("android-1", f.now);
  Json first = f.Call("LoginWithGooglePlayGamesServices", {{"ServerAuthCode", code}, {"CreateAccount", true}});
  ASSERT_EQ(first["code"], 200);
  // The first use consumed the code, so the same request now fails although no time has passed.
  EXPECT_EQ(f.ErrorOf("LoginWithGooglePlayGamesServices", {{"ServerAuthCode", code}, {"CreateAccount", true}}),
            "InvalidPlatformCredential");
  std::string late = f.android.IssueServerAuthCode("android-1", f.now);
  // The code has not been used, so its age of 301 seconds is the only reason left for the refusal.
  f.now += 301;
  EXPECT_EQ(f.ErrorOf("LoginWithGooglePlayGamesServices", {{"ServerAuthCode", late}, {"CreateAccount", true}}),
            "InvalidPlatformCredential");
  Json again = f.Call("LoginWithGooglePlayGamesServices",
                      {{"ServerAuthCode", f.android.IssueServerAuthCode("android-1", f.now)}, {"CreateAccount", true}});
  // A different code for the same platform account leads back to the same player: the account is
  // tied to the identity behind the code.
  EXPECT_EQ(again["data"]["PlayFabId"], first["data"]["PlayFabId"]);

  f.iphone.AddPlayer("G:1", "Ian");
  f.iphone.AddPlayer("G:2", "Eve");
  std::string token = f.iphone.IssueIdentityToken("G:1", f.now);
  EXPECT_EQ(f.ErrorOf("LoginWithGameCenter", {{"PlayerId", "G:1"}, {"CreateAccount", true}, {"IdentityToken", token}}),
            "");
  // The token is genuine but was issued for G:1, so the PlayerId in the request must match the one
  // inside the token.
  EXPECT_EQ(f.ErrorOf("LoginWithGameCenter", {{"PlayerId", "G:2"}, {"CreateAccount", true}, {"IdentityToken", token}}),
            "InvalidPlatformCredential");
  // The replacement is chosen by the last character: a token ending in a gets bb, any other gets
  // aa. The last character therefore always changes, and the forged token cannot equal the real
  // one by chance.
  std::string forged = token.substr(0, token.size() - 2) + (token.back() == 'a' ? "bb" : "aa");
  EXPECT_EQ(f.ErrorOf("LoginWithGameCenter", {{"PlayerId", "G:1"}, {"CreateAccount", true}, {"IdentityToken", forged}}),
            "InvalidPlatformCredential");
}

TEST(BackendServerSessions, SecretsComeFromOsEntropyWhileIdsAndCodesReplayTheSeed) {
  // One login answer must tell nothing of another player's ticket, even on a server of the same seed.
  ServerFixture first, second;
  Json a = first.Call("LoginWithCustomID", {{"CustomId", "device-secret-1"}, {"CreateAccount", true}})["data"];
  Json b = second.Call("LoginWithCustomID", {{"CustomId", "device-secret-1"}, {"CreateAccount", true}})["data"];
  // Both fixtures use the same seed and receive the same first login, so ids and short codes must
  // repeat exactly.
  EXPECT_EQ(a["PlayFabId"], b["PlayFabId"]);
  EXPECT_EQ(first.server->InspectAccount(a["PlayFabId"])->shortCode,
            second.server->InspectAccount(b["PlayFabId"])->shortCode);
  for (const Json* reply : {&a, &b}) {
    EXPECT_TRUE(OfForm((*reply)["SessionTicket"], 64, "0123456789abcdef"));
    EXPECT_TRUE(OfForm((*reply)["EntityToken"]["EntityToken"], 64, "0123456789abcdef"));
  }
  EXPECT_NE(a["SessionTicket"], b["SessionTicket"]);
  EXPECT_NE(a["EntityToken"]["EntityToken"], b["EntityToken"]["EntityToken"]);
  // The two secrets of a single login are drawn separately; knowing one does not give the other.
  EXPECT_NE(a["SessionTicket"], a["EntityToken"]["EntityToken"]);

  // The paging key is a secret too: a token signed by one server is refused by the other.
  ServerFixture::Player onFirst{a["PlayFabId"], a["SessionTicket"], ""};
  // The two player ids are equal, as checked above. The refusal of the foreign paging token
  // therefore cannot come from a different player, which leaves the signing key as the difference.
  ServerFixture::Player onSecond{b["PlayFabId"], b["SessionTicket"], ""};
  Json page = first.Ok("SearchItems", {{"Count", 1}}, onFirst);
  ASSERT_TRUE(page.contains("ContinuationToken"));
  EXPECT_EQ(
      second.ErrorOf("SearchItems", {{"Count", 1}, {"ContinuationToken", page["ContinuationToken"]}}, onSecond.ticket),
      "InvalidContinuationToken");

  social::AndroidGamesService android, otherAndroid;
  android.AddAccount("android-1", "Ana");
  otherAndroid.AddAccount("android-1", "Ana");
  std::string code = android.IssueServerAuthCode("android-1", first.now);
  // The first two characters are skipped; the remaining 64 must be lowercase hex digits.
  EXPECT_TRUE(OfForm(code.substr(2), 64, "0123456789abcdef"));
  // Account and issue time are the same in both services, so the codes would be equal if they were
  // derived from those.
  EXPECT_NE(code, otherAndroid.IssueServerAuthCode("android-1", first.now));
}

TEST(BackendServerSessions, WithoutASeedIdsAndCodesComeFromOsEntropy) {
  // This fixture only lends its options; the servers under test are the two built below from a
  // config without a seed.
  ServerFixture host;
  BackendConfig config;
  // A config without a room ticket key fails validation, so one is set even though no room is used
  // here.
  config.roomTicketKey = testing::TEST_ROOM_TICKET_KEY;
  BackendServer first(config, host.Options("")), second(config, host.Options(""));
  std::string body = Json{{"CustomId", "device-secret-1"}, {"CreateAccount", true}}.dump();
  Json a = first.Handle("LoginWithCustomID", body, "").envelope["data"];
  Json b = second.Handle("LoginWithCustomID", body, "").envelope["data"];
  EXPECT_TRUE(OfForm(a["PlayFabId"], 16, "0123456789ABCDEF"));
  // With a seed the same first login gives equal ids; here they have to differ.
  EXPECT_NE(a["PlayFabId"], b["PlayFabId"]);
  std::string code = first.InspectAccount(a["PlayFabId"])->shortCode;
  EXPECT_TRUE(OfForm(code, 6, "ABCDEFGHJKMNPQRSTUVWXYZ23456789"));
  EXPECT_NE(code, second.InspectAccount(b["PlayFabId"])->shortCode);
}

TEST(BackendServerSessions, TicketsAreCheckedOnEveryCall) {
  BackendConfig config;
  // Kept short so that advancing the clock by 101 seconds below passes the end of the ticket's
  // life.
  config.ticketLifetime = 100;
  ServerFixture f(config);
  f.server->RegisterFunction("Echo",
                             [](FunctionContext& context) -> std::optional<Json> { return Json(context.CallerId()); });
  auto a = f.Login("player-a");
  auto b = f.Login("player-b");
  EXPECT_EQ(f.ErrorOf("GetUserData", Json::object()), "NotAuthenticated");
  // The right length and alphabet but not issued by the server: form alone is not enough.
  EXPECT_EQ(f.ErrorOf("GetUserData", Json::object(), std::string(64, 'f')), "NotAuthenticated");
  // The ticket is valid here, but it does not open another player's data. Naming another player's
  // id gives NotAuthorized, and naming another player's entity gives EntityMismatch.
  EXPECT_EQ(f.ErrorOf("GetUserData", {{"PlayFabId", b.id}}, a.ticket), "NotAuthorized");
  EXPECT_EQ(f.ErrorOf("GetPlayerProfile", {{"PlayFabId", b.id}}, a.ticket), "NotAuthorized");
  EXPECT_EQ(f.ErrorOf("ExecuteFunction", {{"Entity", f.Entity(b)}, {"FunctionName", "Echo"}}, a.ticket),
            "EntityMismatch");
  EXPECT_EQ(f.ErrorOf("SetProfileLanguage", {{"Entity", f.Entity(b)}, {"Language", "fr"}}, a.ticket), "EntityMismatch");
  // The same function succeeds when the entity belongs to the caller, and it sees the id of the
  // ticket's owner.
  EXPECT_EQ(f.Execute(a, "Echo")["data"]["FunctionResult"], a.id);
  f.now += 101;
  EXPECT_EQ(f.ErrorOf("GetUserData", Json::object(), a.ticket), "NotAuthenticated");
}

TEST(BackendServerInput, MalformedRequestsAreRefusedAndWriteNothing) {
  ServerFixture f;
  auto a = f.Login("player-a");
  struct Case {
    std::string call;
    // Kept as raw text, because bodies that are cut short could not be built as a Json value.
    std::string body;
    const char* error;
  };
  // The body with members a to k holds 11 keys, which is more than one write may carry. The
  // version text 1.4.x is refused because that key has a format of its own beyond being text.
  const Case cases[] = {
      {"UpdateUserData", "{\"Data\":", "InvalidParams"},
      {"UpdateUserData", "[1,2]", "InvalidParams"},
      {"UpdateUserData", "{\"Data\":{\"k\":" + std::string("\"") + std::string(300 * 1024, 'x') + "\"}}",
       "RequestTooLarge"},
      {"UpdateUserData", R"({"Data":{"k":null}})", "InvalidParams"},
      {"UpdateUserData", R"({"Data":{"k":5}})", "InvalidParams"},
      {"UpdateUserData", R"({"Data":{"bad key":"v"}})", "InvalidParams"},
      {"UpdateUserData", R"({"Data":{"ClientVersionNumber":"1.4.x"}})", "InvalidParams"},
      {"UpdateUserData",
       R"({"Data":{"a":"1","b":"2","c":"3","d":"4","e":"5","f":"6","g":"7","h":"8","i":"9","j":"10","k":"11"}})",
       "InvalidParams"},
      {"NoSuchCall", "{}", "UnknownCall"},
      {"AddInventoryItems", R"({"Item":{"Id":"x"},"Amount":5})", "NotAuthorized"},
      {"ExecuteFunction", R"({"Entity":{"Id":"?"},"FunctionName":"Nope"})", "EntityMismatch"},
      {"GetTitleData", R"({"Keys":{}})", "InvalidParams"},
      {"GetTitleData", R"({"Keys":"currentVersions"})", "InvalidParams"},
  };
  for (const auto& c : cases) {
    Json reply = f.server->Handle(c.call, c.body, a.ticket).envelope;
    EXPECT_EQ(reply.value("error", ""), c.error) << c.call << " " << c.body.substr(0, 80);
    // The HTTP status inside the envelope must agree with the one belonging to the error's name.
    // The lookup is dereferenced, so each name in the table has to be a known code.
    EXPECT_EQ(reply["code"], HttpStatus(*ParseCodeName(c.error)));
  }
  // The player started without data, so an empty object shows that none of the refused writes left
  // anything behind.
  EXPECT_EQ(f.Ok("GetUserData", Json::object(), a)["Data"], Json::object());
  // With the player's own entity the unknown function is reported. The table's request named the
  // same function with a foreign entity and got EntityMismatch, so the entity is checked first.
  EXPECT_EQ(f.ErrorOf("ExecuteFunction", {{"Entity", f.Entity(a)}, {"FunctionName", "Nope"}}, a.ticket),
            "FunctionNotFound");
  Json invalid = f.Call("UpdateUserData", {{"Data", {{"k", 5}}}}, a.ticket);
  // Details are keyed by the path of the field, here member k inside Data.
  EXPECT_EQ(invalid["errorDetails"]["Data.k"][0], "must be text");
}

TEST(BackendServerPlayerData, WritesReplaceWholeValuesAndRaiseTheVersion) {
  ServerFixture f;
  auto a = f.Login("player-a");
  auto b = f.Login("player-b");
  // Two keys written by one call raise the version once, from 0 to 1: it counts writes, not keys.
  EXPECT_EQ(f.Ok("UpdateUserData", {{"Data", {{"playerRewardQueue", "null"}, {"ClientVersionNumber", "1.4.2"}}}},
                 a)["DataVersion"],
            1);
  EXPECT_EQ(f.Ok("UpdateUserData", {{"Data", {{"playerRewardQueue", "{\"x\":1}"}}}}, a)["DataVersion"], 2);
  Json read = f.Ok("GetUserData", {{"Keys", {"playerRewardQueue", "missing"}}}, a);
  EXPECT_EQ(read["DataVersion"], 2);
  EXPECT_EQ(read["Data"]["playerRewardQueue"]["Value"], "{\"x\":1}");
  EXPECT_EQ(read["Data"]["playerRewardQueue"]["Permission"], "Private");
  // A requested key that does not exist is left out of the answer; it is neither an error nor a
  // null entry.
  EXPECT_FALSE(read["Data"].contains("missing"));
  // Without Keys the call returns everything: the replaced queue and the client version from the
  // first write, which the second write did not touch.
  EXPECT_EQ(f.Ok("GetUserData", Json::object(), a)["Data"].size(), 2u);
  EXPECT_EQ(f.Ok("GetUserData", Json::object(), b)["Data"], Json::object());
  // The value is the four-character text null, which is stored like any other text and does not
  // delete the key.
  f.Ok("UpdateUserData", {{"Data", {{"k", "null"}}}}, a);
  EXPECT_EQ(f.server->InspectPlayerData(a.id, "k"), "null");
}

TEST(BackendServerPlayerData, TitleDataComesFromTheDataFiles) {
  ServerFixture f;
  auto a = f.Login("player-a");
  Json all = f.Ok("GetTitleData", Json::object(), a)["Data"];
  for (const char* key :
       {"currentVersions", "levelDefinitionsLocalized", "mockLeaderboardEntries", "rewardProbabilities"})
    EXPECT_TRUE(all.contains(key)) << key;
  // Title data values are text that holds JSON. With exceptions turned off, broken text gives a
  // discarded value that is not an object, so the check fails instead of throwing.
  EXPECT_TRUE(Json::parse(all["levelDefinitionsLocalized"].get<std::string>(), nullptr, false).is_object());
  Json some = f.Ok("GetTitleData", {{"Keys", {"currentVersions", "absent"}}}, a)["Data"];
  EXPECT_EQ(some.size(), 1u);
  // An empty list of keys means all of them, the same as leaving Keys out.
  EXPECT_EQ(f.Ok("GetTitleData", {{"Keys", Json::array()}}, a)["Data"], all);
}

TEST(BackendServerProfile, DisplayNamesHoldNoControlOrFormatCharactersAndAreNotBlank) {
  struct Case {
    const char* name;
    // The refusal's reason for DisplayName; "" when the name is taken.
    const char* reason;
  };
  // The alphabet has 26 letters, one above the limit. A no-break space is accepted between letters
  // but does not make a name by itself. The control cases include tab and U+0085; the format cases
  // include a right-to-left override, a zero-width space, a soft hyphen and a tag character, which
  // display nothing of their own.
  const Case cases[] = {
      {"Ana#", ""},
      {"Zoë 🚗 Ana#", ""},
      {"Ana\u00A0Bea#", ""},
      {"", "must be 1 to 25 characters"},
      {"abcdefghijklmnopqrstuvwxyz", "must be 1 to 25 characters"},
      {"   ", "must not be blank"},
      {"\u00A0\u00A0", "must not be blank"},
      {"\u2003\u3000\u202F", "must not be blank"},
      {"bad\x01name", "must not hold control or format characters"},
      {"Ana\tB", "must not hold control or format characters"},
      {"Ana\u0085", "must not hold control or format characters"},
      {"\u202Egnp.exe", "must not hold control or format characters"},
      {"\u200B", "must not hold control or format characters"},
      {"\uFEFFAna", "must not hold control or format characters"},
      {"Ana\u00AD", "must not hold control or format characters"},
      {"Ana\U000E0041", "must not hold control or format characters"},
  };
  ServerFixture f;
  auto a = f.Login("player-a");
  for (const auto& c : cases) {
    // Each case renames the same account, so the order of the table matters for the check after
    // the loop.
    Json reply = f.Call("UpdateUserTitleDisplayName", {{"DisplayName", c.name}}, a.ticket);
    if (*c.reason == 0) {
      EXPECT_EQ(reply["code"], 200) << c.name;
      EXPECT_EQ(f.server->InspectAccount(a.id)->displayName, c.name);
    } else {
      EXPECT_EQ(reply["errorDetails"]["DisplayName"], Json::array({c.reason})) << c.name;
    }
  }
  // The last accepted name is still in place after all the refusals, so a refused name does not
  // overwrite the old one.
  EXPECT_EQ(f.server->InspectAccount(a.id)->displayName, "Ana\u00A0Bea#");
  EXPECT_EQ(f.Ok("GetPlayerProfile", Json::object(), a)["PlayerProfile"]["DisplayName"], "Ana\u00A0Bea#");
  // The first language change gives version 1 even though three renames came before it, so renames
  // do not count towards this number.
  EXPECT_EQ(f.Ok("SetProfileLanguage", {{"Entity", f.Entity(a)}, {"Language", "pt-BR"}}, a)["VersionNumber"], 1);
}

TEST(BackendServerEconomy, CatalogAndInventoryPageWithoutRepeatsOrGaps) {
  ServerFixture f;
  auto a = f.Login("player-a");
  auto b = f.Login("player-b");
  std::vector<std::string> friendly;
  Json request{{"Count", 3}};
  // Ten items at three per page take four pages: 3, 3, 3 and 1. The bound of ten merely stops the
  // loop should a token be returned forever.
  for (int page = 0; page < 10; ++page) {
    Json reply = f.Ok("SearchItems", request, a);
    for (const auto& item : reply["Items"]) friendly.push_back(item["AlternateIds"][0]["Value"]);
    if (!reply.contains("ContinuationToken")) break;
    // A token works only for the player it was given to, and below only for the call that issued
    // it.
    EXPECT_EQ(f.ErrorOf("SearchItems", {{"Count", 3}, {"ContinuationToken", reply["ContinuationToken"]}}, b.ticket),
              "InvalidContinuationToken");
    EXPECT_EQ(
        f.ErrorOf("GetInventoryItems", {{"Count", 3}, {"ContinuationToken", reply["ContinuationToken"]}}, a.ticket),
        "InvalidContinuationToken");
    request["ContinuationToken"] = reply["ContinuationToken"];
  }
  std::vector<std::string> expected = {"Soft Currency", "Hard Currency", "Car_01", "Car_02", "Car_03",
                                       "Car_04",        "Car_05",        "Car_06", "Car_07", "Car_08"};
  // Comparing the whole list in order catches repeats, gaps and changes of order at once.
  EXPECT_EQ(friendly, expected);
  EXPECT_EQ(f.ErrorOf("SearchItems", {{"Count", 51}}, a.ticket), "InvalidParams");
  EXPECT_EQ(f.ErrorOf("SearchItems", {{"Filter", "type eq 'x'"}}, a.ticket), "InvalidParams");

  // Inventory: a stack added between pages is neither repeated nor skipped.
  Json first = f.Ok("GetInventoryItems", {{"Count", 2}}, a);
  ASSERT_EQ(first["Items"].size(), 2u);
  // The grant goes straight to the store between two page requests, imitating an item that arrives
  // while the client is still reading.
  f.server->WithStore([&](BackendStore& store) {
    BackendData data(store, f.server->Config());
    data.Grant(a.id, BackendData::ItemIdFor("Car_03"), 1);
  });
  Json second = f.Ok("GetInventoryItems", {{"Count", 2}, {"ContinuationToken", first["ContinuationToken"]}}, a);
  // A new account has three stacks. The first page showed two, so this one holds the third
  // followed by the new Car_03, and nothing remains for another page.
  EXPECT_EQ(second["Items"].size(), 2u);
  EXPECT_FALSE(second.contains("ContinuationToken"));
  EXPECT_EQ(second["Items"][1]["Id"], BackendData::ItemIdFor("Car_03"));
  // The same token was accepted just before, so its age of 601 seconds is what makes it invalid
  // now.
  f.now += 601;
  EXPECT_EQ(f.ErrorOf("GetInventoryItems", {{"Count", 2}, {"ContinuationToken", first["ContinuationToken"]}}, a.ticket),
            "InvalidContinuationToken");
}

TEST(BackendServerEconomy, PurchaseChecksPriceAndFundsInOneTransaction) {
  ServerFixture f;
  auto a = f.Login("player-a");
  const std::string soft = BackendData::ItemIdFor("Soft Currency");
  const std::string hard = BackendData::ItemIdFor("Hard Currency");
  // Returns the error name, or empty text when the purchase succeeds, so each rule fits on one
  // line below.
  auto buy = [&](const std::string& car, Json prices, int amount = 1) {
    return f.ErrorOf("PurchaseInventoryItems",
                     {{"Item", {{"Id", BackendData::ItemIdFor(car)}}}, {"Amount", amount}, {"PriceAmounts", prices}},
                     a.ticket);
  };
  // 2000 is chosen to lie between the two prices used: enough for Car_02 at 1500, too little for
  // Car_03 at 3000.
  f.server->WithStore([&](BackendStore& store) { BackendData(store, f.server->Config()).Grant(a.id, soft, 2000); });
  EXPECT_EQ(buy("Car_03", Json::array({{{"ItemId", soft}, {"Amount", 3000}}})), "InsufficientFunds");
  // A failed purchase must leave both sides alone: no money taken and no car stack created.
  EXPECT_EQ(f.server->InspectBalance(a.id, "Soft Currency"), 2000);
  EXPECT_FALSE(f.server->InspectHasStack(a.id, "Car_03"));
  // The offered price must match the catalog in amount and in currency. 1 is the wrong amount, and
  // 1500 in the other currency is wrong as well, even though the number is right.
  EXPECT_EQ(buy("Car_02", Json::array({{{"ItemId", soft}, {"Amount", 1}}})), "InvalidPriceAmounts");
  EXPECT_EQ(buy("Car_02", Json::array({{{"ItemId", hard}, {"Amount", 1500}}})), "InvalidPriceAmounts");
  // An item without a price is told apart from one that does not exist, which the next line
  // covers.
  EXPECT_EQ(buy("Car_08", Json::array()), "NotForSale");
  EXPECT_EQ(buy("Car_99", Json::array()), "ItemNotFound");
  EXPECT_EQ(buy("Car_01", Json::array({{{"ItemId", soft}, {"Amount", 0}}})), "ItemAlreadyOwned");
  // The price is the right one for a single car, but asking for two is refused as a parameter
  // error, not as a price error.
  EXPECT_EQ(buy("Car_02", Json::array({{{"ItemId", soft}, {"Amount", 1500}}}), 2), "InvalidParams");
  EXPECT_EQ(buy("Car_02", Json::array({{{"ItemId", soft}, {"Amount", 1500}}})), "");
  // 2000 - 1500 = 500, and the car arrives in the same step.
  EXPECT_EQ(f.server->InspectBalance(a.id, "Soft Currency"), 500);
  EXPECT_EQ(f.server->InspectBalance(a.id, "Car_02"), 1);
  // The remaining 500 would not pay for a second car, yet the answer is ItemAlreadyOwned, so
  // ownership is checked before funds.
  EXPECT_EQ(buy("Car_02", Json::array({{{"ItemId", soft}, {"Amount", 1500}}})), "ItemAlreadyOwned");
}

TEST(BackendServerTelemetry, EventsFollowTheRulesOrAreAllRefused) {
  ServerFixture f;
  auto a = f.Login("player-a");
  auto b = f.Login("player-b");
  // Builds an acceptable event and then overwrites the given members, so each case below states
  // just what it breaks.
  auto event = [&](Json changes) {
    Json e{{"Entity", f.Entity(a)},
           {"EventNamespace", "custom"},
           {"Name", "level_end"},
           {"PayloadJSON", "{\"score\":3}"},
           {"OriginalTimestamp", "2027-01-01T00:00:00Z"}};
    for (auto& [k, v] : changes.items()) e[k] = v;
    return e;
  };
  struct Case {
    Json events;
    const char* error;
  };
  // Two cases put a good event in front of a bad one to show that the bad one sinks the whole
  // batch. The payload is text that must itself parse as a JSON object: the stray quote breaks the
  // parsing, and [1] parses but is an array.
  const Case cases[] = {
      {Json::array({event({})}), ""},
      {Json::array(), "InvalidParams"},
      {Json::array({event({}), event({{"Entity", f.Entity(b)}})}), "EntityMismatch"},
      {Json::array({event({}), event({{"EventNamespace", "other"}})}), "InvalidParams"},
      {Json::array({event({{"Name", "bad-name"}})}), "InvalidParams"},
      {Json::array({event({{"PayloadJSON", "{\"name\":\"a\"b\"}"}})}), "InvalidParams"},
      {Json::array({event({{"PayloadJSON", "[1]"}})}), "InvalidParams"},
      {Json::array({event({{"OriginalTimestamp", "yesterday"}})}), "InvalidParams"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(f.ErrorOf("WriteTelemetryEvents", {{"Events", c.events}}, a.ticket), c.error) << c.events.dump();
  // One event is stored, from the first case. The good events in the mixed batches were not kept.
  EXPECT_EQ(f.server->InspectTelemetry(a.id).size(), 1u);
  EXPECT_EQ(f.Ok("WriteEvents", {{"Events", Json::array({event({})})}}, a)["AssignedEventIds"].size(), 1u);
  // WriteEvents goes to a separate stream, which holds one entry and none of the telemetry.
  EXPECT_EQ(f.server->InspectEventStream(a.id).size(), 1u);
}

TEST(BackendServerPush, TokenStoredAndNeverLoggedInFull) {
  ServerFixture f;
  std::vector<std::pair<std::string, std::string>> sent;
  auto options = f.Options("");
  // Records each message in place of sending it, so the test can count and read them.
  options.pushSender = [&](const std::string& token, const std::string& message) { sent.emplace_back(token, message); };
  BackendConfig config;
  config.seed = 3;
  config.roomTicketKey = testing::TEST_ROOM_TICKET_KEY;
  // The fixture's server is replaced because the sender is part of the options given at
  // construction. The login has to follow, since the new server starts with its own accounts.
  f.server = std::make_unique<BackendServer>(config, options);
  auto a = f.Login("player-a");
  const std::string token = "push-token-0123456789abcdef";
  f.Ok("AndroidDevicePushNotificationRegistration",
       {{"DeviceToken", token},
        {"SendPushNotificationConfirmation", true},
        {"ConfirmationMessage", "Push notifications registered successfully"}},
       a);
  EXPECT_EQ(f.server->InspectPushToken(a.id), token);
  // Asking for a confirmation leads to exactly one message, carrying the text from the request.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].second, "Push notifications registered successfully");
  // Every entry is searched for three values that must stay out of the log: the push token, the
  // session ticket and the name the player signed in with.
  for (const auto& entry : f.server->Log().Entries()) {
    EXPECT_EQ(entry.message.find(token), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find(a.ticket), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find("player-a"), std::string::npos) << entry.message;
  }
  EXPECT_EQ(f.ErrorOf("AndroidDevicePushNotificationRegistration", {{"DeviceToken", ""}}, a.ticket), "InvalidParams");
}

TEST(BackendServerRoomTickets, NoKeyIsBuiltIn) {
  // A default config does not validate: the host has to supply a key, as there is no fallback.
  // Setting that one field is enough to make it valid.
  EXPECT_THROW(BackendConfig{}.Validate(), std::invalid_argument);
  EXPECT_NO_THROW(BackendConfig{.roomTicketKey = testing::TEST_ROOM_TICKET_KEY}.Validate());
}

TEST(BackendServerRoomTickets, GrantedForOwnAndMateRoomsOnly) {
  ServerFixture f;
  auto a = f.Login("player-a");
  auto b = f.Login("player-b");
  auto c = f.Login("player-c");
  // Only a and b are paired; c stays without a mate so that refusals can be tested in both
  // directions.
  f.server->WithStore(
      [&](BackendStore& store) { BackendData(store, f.server->Config()).StorePairing(b.id, a.id, f.now); });
  const std::string key = f.server->Config().roomTicketKey;
  // A room name is the owner's short code, a hash sign and a version.
  Json own = f.Ok("GetRoomJoinTicket", {{"RoomName", a.code + "#1.4.2"}}, a);
  std::string reason, admitted;
  // On success the last argument receives the id of the player the ticket was issued to, so the
  // identity comes from the signed ticket and not from the one presenting it.
  EXPECT_TRUE(
      RoomJoinTicket::Verify(key, a.code + "#1.4.2", own["Ticket"].get<std::string>(), f.now, reason, &admitted))
      << reason;
  EXPECT_EQ(admitted, a.id);
  // The ticket is bound to its room: the same text under the mate's room name fails.
  EXPECT_FALSE(RoomJoinTicket::Verify(key, b.code + "#1.4.2", own["Ticket"].get<std::string>(), f.now, reason));
  EXPECT_FALSE(RoomJoinTicket::Verify("another-key-of-16-bytes", a.code + "#1.4.2", own["Ticket"].get<std::string>(),
                                      f.now, reason));
  // The key, room and ticket are the accepted ones, and only the clock is 61 seconds further on,
  // so the reason must be expiry.
  EXPECT_FALSE(RoomJoinTicket::Verify(key, a.code + "#1.4.2", own["Ticket"].get<std::string>(), f.now + 61, reason));
  EXPECT_EQ(reason, "join ticket expired");
  // The pairing was stored with b first, yet a may enter b's room, so the order of the pair does
  // not matter. Player c is refused a's room, and a is refused c's.
  EXPECT_EQ(f.ErrorOf("GetRoomJoinTicket", {{"RoomName", b.code + "#1.4.2"}}, a.ticket), "");
  EXPECT_EQ(f.ErrorOf("GetRoomJoinTicket", {{"RoomName", c.code + "#1.4.2"}}, a.ticket), "RoomAccessDenied");
  EXPECT_EQ(f.ErrorOf("GetRoomJoinTicket", {{"RoomName", a.code + "#1.4.2"}}, c.ticket), "RoomAccessDenied");
}

TEST(BackendServerRoomTickets, APassAdmitsOnlyWhileItsPlayerStillBelongsToTheRoom) {
  ServerFixture f;
  auto owner = f.Login("player-a");
  auto mate = f.Login("player-b");
  f.server->WithStore(
      [&](BackendStore& store) { BackendData(store, f.server->Config()).StorePairing(owner.id, mate.id, f.now); });
  const std::string room = owner.code + "#1.4.2";
  const std::string pass = f.Ok("GetRoomJoinTicket", {{"RoomName", room}}, mate)["Ticket"];
  const std::string key = f.server->Config().roomTicketKey;
  // Runs a full pass check as a room server would, with the backend reached through the direct
  // transport. The answer is read as soon as the call returns, so the callback must have run by
  // then.
  auto check = [&](const std::string& passKey, const std::string& ticket) {
    std::optional<room::AdmissionAnswer> answer;
    RoomPassCheck::Make(
        passKey, [&] { return f.now; }, std::make_shared<DirectBackendTransport>(*f.server))(
        room, ticket, [&](room::AdmissionAnswer a) { answer = std::move(a); });
    return *answer;
  };

  room::AdmissionAnswer admitted = check(key, pass);
  EXPECT_TRUE(admitted.admitted) << admitted.reason;
  EXPECT_EQ(admitted.player, mate.id);
  // The answer also lists the players who belong to the room, the owner first and then the mate.
  EXPECT_EQ(admitted.roomPlayers, (std::vector<std::string>{owner.id, mate.id}));
  // One extra character at the end is enough to break the signature.
  EXPECT_EQ(check(key, pass + "0").reason, "join ticket signature invalid");

  // A room server without the key can neither forge a pass nor ask about one.
  const Json unsigned_ = {{"RoomName", room}, {"Ticket", pass}, {"Proof", std::string(64, '0')}};
  EXPECT_THAT(f.server->Handle("CheckRoomJoinTicket", unsigned_.dump(), "").Text(), HasSubstr("NotAuthorized"));

  // Ending the pairing leaves the pass unchanged, correctly signed and unexpired, since the clock
  // has not moved. The refusal that follows shows that membership is looked up again when the pass
  // is presented.
  f.server->WithStore([&](BackendStore& store) { BackendData(store, f.server->Config()).ClearPairing(owner.id); });
  const room::AdmissionAnswer divorced = check(key, pass);
  EXPECT_FALSE(divorced.admitted);
  EXPECT_THAT(divorced.reason, HasSubstr("RoomAccessDenied"));
}

TEST(BackendServerControls, UnparsableStoredTextIsServedNotThrownOn) {
  ServerFixture f;
  auto a = f.Login("player-a");
  // The last byte, 0xff, is not valid UTF-8 anywhere, and serialising it strictly would throw.
  f.server->StoreRawPlayerData(a.id, "playerRewardPityProgression", "not a number \xff");
  std::string text = f.server->Handle("GetUserData", R"({"Keys":["playerRewardPityProgression"]})", a.ticket).Text();
  Json read = Json::parse(text);
  // The first 12 characters are exactly the part before the bad byte, so the test does not fix how
  // that byte is shown in the reply.
  EXPECT_EQ(read["data"]["Data"]["playerRewardPityProgression"]["Value"].get<std::string>().substr(0, 12),
            "not a number");
}

TEST(BackendServerControls, InjectedFailuresMatchTheirCall) {
  ServerFixture f;
  auto a = f.Login("player-a");
  // This failure is limited to one call, one data key and a single use.
  f.server->InjectFailure({.call = "GetUserData",
                           .dataKey = "playerLevelProgression",
                           .code = BackendErrorCode::InternalServerError,
                           .times = 1});
  // Pages count from zero: the first request is page 0 and its two followers are 1 and 2, so the
  // third request is the one that fails.
  f.server->InjectFailure({.call = "GetInventoryItems", .page = 2, .code = BackendErrorCode::InternalServerError});
  // A read of another key does not match, and it does not use up the single failure, which the
  // next line still meets.
  EXPECT_EQ(f.ErrorOf("GetUserData", {{"Keys", {"other"}}}, a.ticket), "");
  EXPECT_EQ(f.ErrorOf("GetUserData", {{"Keys", {"playerLevelProgression"}}}, a.ticket), "InternalServerError");
  // The one permitted failure has been spent, so the same request now succeeds.
  EXPECT_EQ(f.ErrorOf("GetUserData", {{"Keys", {"playerLevelProgression"}}}, a.ticket), "");
  Json first = f.Ok("GetInventoryItems", {{"Count", 1}}, a);
  Json second = f.Ok("GetInventoryItems", {{"Count", 1}, {"ContinuationToken", first["ContinuationToken"]}}, a);
  EXPECT_EQ(
      f.ErrorOf("GetInventoryItems", {{"Count", 1}, {"ContinuationToken", second["ContinuationToken"]}}, a.ticket),
      "InternalServerError");
}

TEST(BackendServerFunctions, RefusalsAndFaultsUndoTheFunctionsWrites) {
  ServerFixture f;
  auto a = f.Login("player-a");
  const std::string soft = BackendData::ItemIdFor("Soft Currency");
  // This function writes first and then throws the backend's own error type, which becomes the
  // error of the whole call.
  f.server->RegisterFunction("GrantThenRefuse", [&](FunctionContext& context) -> std::optional<Json> {
    context.Data().Grant(context.CallerId(), soft, 10);
    throw BackendCallError(BackendErrorCode::RewardNotClaimable, "no");
  });
  // Any other exception is a fault of the function and not of the call: the reply still has code
  // 200, and the message appears under data.Error.
  f.server->RegisterFunction("GrantThenFault", [&](FunctionContext& context) -> std::optional<Json> {
    context.Data().Grant(context.CallerId(), soft, 10);
    throw std::runtime_error("broken rule");
  });
  f.server->RegisterFunction("Grant", [&](FunctionContext& context) -> std::optional<Json> {
    context.Data().Grant(context.CallerId(), soft, 10);
    return std::nullopt;
  });
  EXPECT_EQ(f.Execute(a, "GrantThenRefuse").value("error", ""), "RewardNotClaimable");
  Json fault = f.Execute(a, "GrantThenFault");
  EXPECT_EQ(fault["code"], 200);
  EXPECT_EQ(fault["data"]["Error"]["Message"], "broken rule");
  EXPECT_FALSE(fault["data"].contains("FunctionResult"));
  // Both functions granted 10 before throwing. A balance of 0 instead of 20 shows that each grant
  // was rolled back with its function.
  EXPECT_EQ(f.server->InspectBalance(a.id, "Soft Currency"), 0);

  Json streamed =
      f.Call("ExecuteFunction", {{"Entity", f.Entity(a)}, {"FunctionName", "Grant"}, {"GeneratePlayStreamEvent", true}},
             a.ticket);
  // A function that returns no value leaves FunctionResult out of the reply altogether, while the
  // too-large flag is still present and false.
  EXPECT_FALSE(streamed["data"].contains("FunctionResult"));
  EXPECT_FALSE(streamed["data"]["FunctionResultTooLarge"].get<bool>());
  EXPECT_EQ(f.server->InspectBalance(a.id, "Soft Currency"), 10);
  // The event asked for by the request carries the function's name. The two failed runs left
  // nothing in the stream.
  ASSERT_EQ(f.server->InspectEventStream(a.id).size(), 1u);
  EXPECT_EQ(f.server->InspectEventStream(a.id)[0]["Name"], "Grant");

  f.server->AnswerFunctionWithError("Grant", "CloudScriptError", "injected");
  EXPECT_EQ(f.Execute(a, "Grant")["data"]["Error"]["Error"], "CloudScriptError");
  // Still 10, not 20: the prepared answer takes the place of running the function.
  EXPECT_EQ(f.server->InspectBalance(a.id, "Soft Currency"), 10);
  // The prepared answer is removed first, so that the last check meets the call's own rule, which
  // refuses a bare number as the parameter.
  f.server->ClearFunctionAnswers();
  EXPECT_EQ(f.ErrorOf("ExecuteFunction", {{"Entity", f.Entity(a)}, {"FunctionName", "Grant"}, {"FunctionParameter", 3}},
                      a.ticket),
            "InvalidParams");
}

}  // namespace
}  // namespace platform::backend
