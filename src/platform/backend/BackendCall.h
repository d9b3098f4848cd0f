#pragma once

#include <string>

#include "platform/json/JsonTypes.h"

namespace platform::backend {

// One call as its handler sees it: the parsed body, the caller named by the session ticket (a
// login names it), and the server's time in Unix seconds.
struct BackendCall {
  // The one entity type: a player's id is both its PlayFabId and its entity id.
  static constexpr const char* ENTITY_TYPE = "title_player_account";

  const Json& body;
  std::string playerId;
  double now;

  // EntityMismatch unless object's Entity is the caller's; InvalidParams when it is absent.
  void CheckEntity(const Json& object) const;
  // NotAuthorized when the body's PlayFabId names another player.
  void CheckOwnId() const;
};

}  // namespace platform::backend
