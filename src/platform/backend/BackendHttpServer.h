#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace platform::social {
class AndroidGamesService;
class IphoneGamesService;
}  // namespace platform::social

namespace platform::backend {

class BackendServer;

// Serves a backend server over HTTP: POST /Client/<CallName> with a JSON body and the session ticket
// in the X-Authorization header; the reply is the envelope with its status. Runs on its own threads.
class BackendHttpServer {
 public:
  explicit BackendHttpServer(BackendServer& server);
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

 private:
  BackendServer& server_;
  std::unique_ptr<httplib::Server> http_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace platform::backend
