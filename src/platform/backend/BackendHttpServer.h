#pragma once

#include <memory>
#include <string>
#include <thread>

#include "platform/backend/BackendHttpLimits.h"
#include "platform/backend/BackendHttpStats.h"

namespace platform::social {
class AndroidGamesService;
class IphoneGamesService;
}  // namespace platform::social

namespace platform::backend {

class BackendServer;
class GuardedHttpServer;

// Serves a backend server over HTTP: POST /Client/<CallName> with a JSON body and the session ticket
// in the X-Authorization header; the reply is the envelope with its status. Runs on its own threads,
// one per open connection within the limits.
class BackendHttpServer {
 public:
  explicit BackendHttpServer(BackendServer& server, const BackendHttpLimits& limits = {});
  ~BackendHttpServer();
  BackendHttpServer(const BackendHttpServer&) = delete;
  BackendHttpServer& operator=(const BackendHttpServer&) = delete;

  // Also serves the platform sign-in stand-ins to device processes: POST /Platform/AndroidGames/ServerAuthCode
  // {AccountId, UserName} → {ServerAuthCode} and POST /Platform/IphoneGames/IdentityToken {PlayerId, UserName}
  // → {IdentityToken}. They stand for the phone's own account sign-in, so serve them on loopback only.
  // Call before Start.
  void ServePlatformStandIns(social::AndroidGamesService& android, social::IphoneGamesService& iphone);

  // Binds and starts serving; port 0 picks a free port. Returns the bound port; throws
  // std::runtime_error when it cannot bind.
  int Start(const std::string& host, int port);
  // Blocks until Stop is called (from another thread or a signal watcher).
  void Wait();
  void Stop();
  int Port() const { return port_; }
  // Open connections now, and those refused over a cap or cut at a time limit so far.
  BackendHttpStats Stats() const;

 private:
  BackendServer& server_;
  std::unique_ptr<GuardedHttpServer> http_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace platform::backend
