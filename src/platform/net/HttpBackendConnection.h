#pragma once

#include <memory>
#include <optional>
#include <string>

namespace httplib {
class Client;
}

namespace platform::net {

struct HttpReply {
  int status = 0;
  std::string body;
};

// One kept-alive HTTP connection to a backend, used from one thread: a blocking POST with the
// ticket in X-Authorization. Keeps the HTTP library out of every other file, whose build flags
// must match the library's.
class HttpBackendConnection {
 public:
  // Throws std::invalid_argument for a URL that is not "http://host:port" or a time-out not above 0.
  HttpBackendConnection(const std::string& url, double timeoutSeconds);
  ~HttpBackendConnection();
  HttpBackendConnection(const HttpBackendConnection&) = delete;
  HttpBackendConnection& operator=(const HttpBackendConnection&) = delete;

  // The status and body, or none when the connection failed or timed out.
  std::optional<HttpReply> Post(const std::string& path, const std::string& ticket, const std::string& body);

 private:
  std::unique_ptr<httplib::Client> client_;
};

}  // namespace platform::net
