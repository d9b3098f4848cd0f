#pragma once

#include "platform/backend/BackendTransport.h"

namespace platform::backend {

class BackendServer;

// Hands each request straight to a server in this process and answers before Send returns: how a
// server beside the backend (the harness's room server) calls it.
class DirectBackendTransport : public BackendTransport {
 public:
  explicit DirectBackendTransport(BackendServer& server) : server_(server) {}
  void Send(BackendRequest request, Done done) override;

 private:
  BackendServer& server_;
};

}  // namespace platform::backend
