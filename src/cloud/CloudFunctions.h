#pragma once

namespace platform::backend {
class BackendServer;
}

namespace cloud {

// Registers the game's cloud functions on a backend server: the player record, pairing, friends,
// friends reward, chest redemption and currency rules that only the server may decide.
void RegisterCloudFunctions(platform::backend::BackendServer& server);

}  // namespace cloud
