#pragma once

// What the fuzz target and the corpus replayer send to the backend server. An input is a list of
// calls, each [u8 call][u16 length, little endian][body]. The call byte, modulo the table's size
// plus one, picks a call from CALLS; the one past the table reads the call name from the body's
// first line. An entry with a function name sends ExecuteFunction of that function for the signed-in
// caller, the body being the FunctionParameter (none when empty).

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cloud/CloudFunctions.h"
#include "platform/backend/BackendServer.h"
#include "platform/social/AndroidGamesService.h"
#include "platform/social/IphoneGamesService.h"

namespace platform::backend::fuzz {

struct CallEntry {
  const char* call;
  const char* function;
};

inline constexpr std::array<CallEntry, 32> CALLS = {{
    {"LoginWithCustomID", ""},
    {"LoginWithGooglePlayGamesServices", ""},
    {"LoginWithGameCenter", ""},
    {"SetProfileLanguage", ""},
    {"GetPlayerProfile", ""},
    {"UpdateUserTitleDisplayName", ""},
    {"GetUserData", ""},
    {"UpdateUserData", ""},
    {"GetTitleData", ""},
    {"SearchItems", ""},
    {"GetInventoryItems", ""},
    {"PurchaseInventoryItems", ""},
    {"AddInventoryItems", ""},
    {"ExecuteFunction", ""},
    {"WriteTelemetryEvents", ""},
    {"WriteEvents", ""},
    {"AndroidDevicePushNotificationRegistration", ""},
    {"GetRoomJoinTicket", ""},
    {"ExecuteFunction", "GetPlayfabUserData"},
    {"ExecuteFunction", "SetPlayfabUserData"},
    {"ExecuteFunction", "RequirePairing"},
    {"ExecuteFunction", "Divorce"},
    {"ExecuteFunction", "KickPlayer"},
    {"ExecuteFunction", "GetPairingData"},
    {"ExecuteFunction", "GetFriends"},
    {"ExecuteFunction", "GetFriendsRewardProgress"},
    {"ExecuteFunction", "ClaimFriendsReward"},
    {"ExecuteFunction", "AddSoftCurrency"},
    {"ExecuteFunction", "AddHardCurrency"},
    {"ExecuteFunction", "GameFinished"},
    {"ExecuteFunction", "NoSuchFunction"},
    {"UnknownCallName", ""},
}};
inline constexpr std::uint8_t RAW_CALL = CALLS.size();

// The table's index of a call (and function), for writing inputs.
inline std::uint8_t CallIndex(std::string_view call, std::string_view function = "") {
  for (std::size_t i = 0; i < CALLS.size(); ++i)
    if (CALLS[i].call == call && CALLS[i].function == function) return static_cast<std::uint8_t>(i);
  throw std::logic_error("no fuzz table entry for " + std::string(call) + " " + std::string(function));
}

inline void AppendCall(std::vector<std::uint8_t>& input, std::uint8_t call, std::string_view body) {
  const std::size_t size = std::min<std::size_t>(body.size(), 0xFFFF);
  input.push_back(call);
  input.push_back(static_cast<std::uint8_t>(size & 0xFF));
  input.push_back(static_cast<std::uint8_t>(size >> 8));
  input.insert(input.end(), body.begin(), body.begin() + static_cast<std::ptrdiff_t>(size));
}

// A server over the data files with the cloud functions, a caller and three mates signed in, built once;
// Reset puts its store back as it was after the sign-ins. Ids drawn later (tickets, new accounts)
// differ from run to run; no check depends on them.
class FuzzServer {
 public:
  static constexpr double NOW = 1'800'000'000;

  struct Player {
    std::string id;
    std::string ticket;
    std::string code;
  };

  FuzzServer() {
    BackendConfig config;
    config.seed = 7;
    config.roomTicketKey = "room-ticket-key-of-the-fuzz-targets";
    BackendServerOptions options;
    options.clock = [] { return NOW; };
    options.titleDataFile = std::string(VANTREL_DATA_DIR) + "/title-data.json";
    options.catalogFile = std::string(VANTREL_DATA_DIR) + "/catalog.json";
    options.androidGames = &android_;
    options.iphoneGames = &iphone_;
    options.pushSender = [](const std::string&, const std::string&) {};
    server_ = std::make_unique<BackendServer>(config, options);
    cloud::RegisterCloudFunctions(*server_);
    for (const auto& entry : CALLS)
      if (*entry.function && entry.function != std::string_view("NoSuchFunction") &&
          !server_->HasFunction(entry.function))
        throw std::logic_error(std::string("FuzzServer : no cloud function ") + entry.function);
    // The table must name the server's calls, or the fuzzer would only ever meet UnknownCall.
    for (const auto& entry : CALLS) {
      if (*entry.function || entry.call == std::string_view("UnknownCallName")) continue;
      if (server_->Handle(entry.call, "{}", "").envelope.value("error", "") == "UnknownCall")
        throw std::logic_error(std::string("FuzzServer : the server has no call ") + entry.call);
    }
    caller_ = SignIn("fuzz-caller");
    // Same versions, so pairing can succeed (three mates in turn earn the friends reward); some
    // currency, so a purchase can.
    for (const char* mate : {"fuzz-mate-1", "fuzz-mate-2", "fuzz-mate-3"}) mates_.push_back(SignIn(mate));
    Expect("UpdateUserData", R"({"Data":{"ClientVersionNumber":"1.4.2"}})", caller_);
    for (const Player& mate : mates_) Expect("UpdateUserData", R"({"Data":{"ClientVersionNumber":"1.4.2"}})", mate);
    Expect("ExecuteFunction", FunctionBody("AddSoftCurrency", R"({"softCurrency":5000})"), caller_);
    iphone_.AddPlayer("G:fuzz", "fuzz");
    identityToken_ = iphone_.IssueIdentityToken("G:fuzz", NOW);
    Snapshot();
  }

  const Player& Caller() const { return caller_; }
  // Signed-in players on the caller's version, none paired.
  const std::vector<Player>& Mates() const { return mates_; }
  // A valid identity token of the iPhone games player "G:fuzz".
  const std::string& IdentityToken() const { return identityToken_; }
  BackendServer& Server() { return *server_; }

  std::string FunctionBody(std::string_view function, std::string_view parameter) const {
    std::string body = R"({"Entity":{"Id":")" + caller_.id + R"(","Type":"title_player_account"},"FunctionName":")" +
                       std::string(function) + "\"";
    if (!parameter.empty()) body += ",\"FunctionParameter\":" + std::string(parameter);
    return body + "}";
  }

  // Runs every call of the input from the signed-in state; the first broken promise, "" when all held.
  std::string Run(const std::uint8_t* data, std::size_t size) {
    Reset();
    std::size_t at = 0;
    while (at + 3 <= size) {
      const std::uint8_t pick = data[at] % (RAW_CALL + 1);
      const std::size_t length = data[at + 1] | (static_cast<std::size_t>(data[at + 2]) << 8);
      at += 3;
      std::string_view body(reinterpret_cast<const char*>(data) + at, std::min(length, size - at));
      at += body.size();
      std::string call;
      std::string text;
      if (pick == RAW_CALL) {
        const std::size_t line = body.find('\n');
        call = body.substr(0, line);
        if (line != std::string_view::npos) text = body.substr(line + 1);
      } else if (*CALLS[pick].function) {
        call = CALLS[pick].call;
        text = FunctionBody(CALLS[pick].function, body);
      } else {
        call = CALLS[pick].call;
        text = body;
      }
      if (std::string broken = Send(call, text, caller_.ticket); !broken.empty())
        return call.substr(0, 64) + ": " + broken;
    }
    return {};
  }

 private:
  Player SignIn(const std::string& customId) {
    BackendReply reply =
        server_->Handle("LoginWithCustomID", R"({"CustomId":")" + customId + R"(","CreateAccount":true})", "");
    if (reply.status != 200) throw std::logic_error("FuzzServer : sign-in failed: " + reply.Text());
    Player player{reply.envelope["data"]["PlayFabId"], reply.envelope["data"]["SessionTicket"], ""};
    player.code = server_->InspectAccount(player.id)->shortCode;
    return player;
  }

  void Expect(std::string_view call, const std::string& body, const Player& player) {
    BackendReply reply = server_->Handle(call, body, player.ticket);
    if (reply.status != 200 || reply.envelope["data"].contains("Error"))
      throw std::logic_error("FuzzServer : " + std::string(call) + " failed: " + reply.Text());
  }

  // One call: exactly one reply, a well-formed envelope, and no fault for whatever the client sent.
  std::string Send(const std::string& call, const std::string& body, const std::string& ticket) {
    const int errorsBefore = server_->Log().Count(LogType::Error);
    BackendReply reply;
    try {
      reply = server_->Handle(call, body, ticket);
    } catch (const std::exception& error) {
      return std::string("the call threw: ") + error.what();
    }
    if (std::string broken = CheckEnvelope(call, reply); !broken.empty()) return broken;
    if (server_->Log().Count(LogType::Error) != errorsBefore) return "the server logged an error";
    return {};
  }

  static bool IsTextList(const Json& value) {
    if (!value.is_array()) return false;
    for (const auto& text : value)
      if (!text.is_string()) return false;
    return true;
  }

  static std::string CheckEnvelope(const std::string& call, const BackendReply& reply) {
    const std::string text = reply.Text();
    const Json sent = Json::parse(text, nullptr, false);
    if (sent.is_discarded() || !sent.is_object()) return "the reply is not a JSON object: " + text.substr(0, 200);
    if (!sent.contains("code") || sent["code"] != reply.status || !sent.contains("status") ||
        !sent["status"].is_string())
      return "the envelope's code and status disagree with the reply: " + text.substr(0, 200);
    if (reply.status == 200) {
      if (sent["status"] != "OK" || !sent.contains("data") || sent.contains("error"))
        return "a success envelope needs status OK and data only: " + text.substr(0, 200);
      const Json& data = sent["data"];
      if (call == "ExecuteFunction" && data.is_object() && data.contains("Error") &&
          data["Error"].value("Error", "") == "FunctionExecutionError")
        return "a cloud function faulted: " + text.substr(0, 300);
      return {};
    }
    if (!sent.contains("error") || !sent["error"].is_string()) return "an error envelope lacks its error: " + text;
    const auto code = ParseCodeName(sent["error"].get<std::string>());
    if (!code) return "unknown error code: " + text;
    if (*code == BackendErrorCode::InternalServerError) return "the server faulted: " + text;
    if (HttpStatus(*code) != reply.status || sent.value("errorCode", 0) != ErrorNumber(*code))
      return "the error's status or number does not match its code: " + text;
    if (!sent.contains("errorMessage") || !sent["errorMessage"].is_string() || sent["errorMessage"] == "")
      return "an error envelope needs a message: " + text;
    if (!sent.contains("errorDetails") || !sent["errorDetails"].is_object())
      return "errorDetails is not an object: " + text;
    for (const auto& [member, texts] : sent["errorDetails"].items())
      if (!IsTextList(texts)) return "errorDetails." + member + " is not a list of texts: " + text;
    return {};
  }

  // Copies every table aside once; Reset copies them back (foreign keys off while rows are missing).
  void Snapshot() {
    server_->WithStore([this](BackendStore& store) {
      BackendStore::Query query(store, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
      while (query.Next()) tables_.push_back(query.Text(0));
    });
    server_->WithStore([this](BackendStore& store) {
      for (const auto& table : tables_)
        store.Execute("CREATE TEMP TABLE \"fuzz_" + table + "\" AS SELECT * FROM main.\"" + table + "\"");
    });
  }

  void Reset() {
    server_->WithStore([this](BackendStore& store) {
      store.Execute("PRAGMA foreign_keys=OFF");
      {
        BackendStore::Transaction transaction(store);
        for (const auto& table : tables_)
          store.Execute("DELETE FROM main.\"" + table + "\"; INSERT INTO main.\"" + table +
                        "\" SELECT * FROM temp.\"fuzz_" + table + "\"");
        transaction.Commit();
      }
      store.Execute("PRAGMA foreign_keys=ON");
    });
  }

  social::AndroidGamesService android_;
  social::IphoneGamesService iphone_{"iphone-games-fuzz-key"};
  std::unique_ptr<BackendServer> server_;
  Player caller_;
  std::vector<Player> mates_;
  std::string identityToken_;
  std::vector<std::string> tables_;
};

}  // namespace platform::backend::fuzz
