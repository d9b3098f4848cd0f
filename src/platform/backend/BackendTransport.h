#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform::backend {

struct BackendRequest {
  std::string call;
  // Empty before sign-in; never logged in full.
  std::string ticket;
  std::string body;
};

struct BackendResponse {
  int status = 0;
  // The reply envelope as JSON text.
  std::string body;
};

// How a client's requests reach a server. Done runs exactly once per Send, on any thread, with the
// server's response, or with none when the link failed or no reply came within the time-out.
class BackendTransport {
 public:
  using Done = std::function<void(std::optional<BackendResponse>)>;
  virtual ~BackendTransport() = default;
  virtual void Send(BackendRequest request, Done done) = 0;
};

}  // namespace platform::backend
