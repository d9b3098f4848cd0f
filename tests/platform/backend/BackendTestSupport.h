#pragma once

#include <memory>
#include <string>

#include "platform/backend/BackendServer.h"
#include "platform/social/AndroidGamesService.h"
#include "platform/social/IphoneGamesService.h"

namespace platform::backend::testing {

// The room-ticket key of the tests' servers; no server has one built in.
inline constexpr const char* TEST_ROOM_TICKET_KEY = "room-ticket-key-of-the-tests";

// A server over the data files with a clock the test moves, and calls made straight on it.
struct ServerFixture {
  double now = 1'800'000'000;
  social::AndroidGamesService android;
  social::IphoneGamesService iphone{"iphone-games-test-key"};
  std::unique_ptr<BackendServer> server;

  struct Player {
    std::string id;
    std::string ticket;
    std::string code;
  };

  explicit ServerFixture(BackendConfig config = {}, const std::string& database = "") {
    if (config.seed == 0) config.seed = 42;
    if (config.roomTicketKey.empty()) config.roomTicketKey = TEST_ROOM_TICKET_KEY;
    server = std::make_unique<BackendServer>(config, Options(database));
  }

  BackendServerOptions Options(const std::string& database) {
    BackendServerOptions options;
    options.databasePath = database;
    options.clock = [this] { return now; };
    options.titleDataFile = std::string(VANTREL_DATA_DIR) + "/title-data.json";
    options.catalogFile = std::string(VANTREL_DATA_DIR) + "/catalog.json";
    options.androidGames = &android;
    options.iphoneGames = &iphone;
    return options;
  }

  // The whole reply envelope.
  Json Call(const std::string& call, const Json& body, const std::string& ticket = "") {
    return server->Handle(call, body.dump(), ticket).envelope;
  }
  // The data of a reply that must succeed.
  Json Ok(const std::string& call, const Json& body, const Player& player) {
    Json reply = Call(call, body, player.ticket);
    if (reply["code"] != 200) throw std::runtime_error(call + " failed: " + reply.dump());
    return reply["data"];
  }
  // The error code name of a reply ("" for a success).
  std::string ErrorOf(const std::string& call, const Json& body, const std::string& ticket = "") {
    Json reply = Call(call, body, ticket);
    return reply.value("error", "");
  }

  Player Login(const std::string& customId) {
    Json reply = Call("LoginWithCustomID", Json{{"CustomId", customId}, {"CreateAccount", true}});
    if (reply["code"] != 200) throw std::runtime_error("login failed: " + reply.dump());
    Player player{reply["data"]["PlayFabId"], reply["data"]["SessionTicket"], ""};
    player.code = server->InspectAccount(player.id)->shortCode;
    return player;
  }

  Json Entity(const Player& player) const { return Json{{"Id", player.id}, {"Type", "title_player_account"}}; }

  Json Execute(const Player& player, const std::string& function, std::optional<Json> parameter = std::nullopt) {
    Json body{{"Entity", Entity(player)}, {"FunctionName", function}, {"GeneratePlayStreamEvent", false}};
    if (parameter) body["FunctionParameter"] = *parameter;
    return Call("ExecuteFunction", body, player.ticket);
  }
};

}  // namespace platform::backend::testing
