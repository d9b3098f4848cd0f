#pragma once

#include <httplib.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "platform/backend/BackendHttpLimits.h"
#include "platform/backend/BackendHttpStats.h"

namespace platform::backend {

// An HTTP server whose connections each have a worker of their own, up to a total and a per-address
// cap, with one worker more for new connections; a request must arrive whole and its reply leave within
// the limits' times, and an idle connection closes after the keep-alive time.
class GuardedHttpServer : public httplib::Server {
 public:
  // refusal: the whole HTTP reply sent to a connection over a cap, before it is closed.
  GuardedHttpServer(const BackendHttpLimits& limits, std::string refusal);
  ~GuardedHttpServer() override;

  // Lets every connection's wait end at once; call before stop().
  void Halt();
  // Raises the listening socket's backlog to the connection cap; call after binding.
  void WidenBacklog();
  BackendHttpStats Stats() const;

 private:
  bool process_and_close_socket(socket_t sock) override;
  bool Admit(const std::string& address);
  void Release(const std::string& address);
  void Serve(socket_t sock, const std::string& address, int port);

  BackendHttpLimits limits_;
  std::string refusal_;
  // Readable once halted; every wait polls it beside its socket.
  int haltFd_ = -1;
  mutable std::mutex mutex_;
  std::map<std::string, int> openByAddress_;
  int open_ = 0;
  std::atomic<long> refused_{0};
  std::atomic<long> timedOut_{0};
};

}  // namespace platform::backend
