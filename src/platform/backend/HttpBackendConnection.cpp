/*
 * Wraps one httplib client as a blocking connection to a backend. The constructor checks the URL
 * and the time-out before it creates the client, so a bad setting throws std::invalid_argument
 * before any request is made. Post then sends one JSON request at a time through that client and
 * tells a reply of whatever status apart from no reply at all.
 */
#include "platform/backend/HttpBackendConnection.h"

#include <httplib.h>

#include <cmath>
#include <regex>
#include <stdexcept>

namespace platform::backend {

HttpBackendConnection::HttpBackendConnection(const std::string& url, double timeoutSeconds) {
  std::smatch match;
  // At most five digits keep std::stoi from overflowing; 99999 still matches here and is refused
  // by the range check below.
  static const std::regex FORM(R"(http://([A-Za-z0-9.\-]+):([0-9]{1,5})/?)");
  if (!std::regex_match(url, match, FORM))
    throw std::invalid_argument("HttpBackendConnection : the backend URL must be http://host:port, not '" + url + "'");
  int port = std::stoi(match[2].str());
  if (port < 1 || port > 65535) throw std::invalid_argument("HttpBackendConnection : bad port in '" + url + "'");
  // Written as a negation so that NaN is refused too.
  if (!(timeoutSeconds > 0)) throw std::invalid_argument("HttpBackendConnection : the time-out must be above 0 s");
  client_ = std::make_unique<httplib::Client>(match[1].str(), port);
  // httplib takes whole seconds and microseconds apart: 2.5 becomes 2 and 500000. The limit
  // applies to connecting, reading and writing separately, so one Post can last longer than
  // timeoutSeconds.
  auto seconds = static_cast<time_t>(std::floor(timeoutSeconds));
  auto micros = static_cast<time_t>((timeoutSeconds - std::floor(timeoutSeconds)) * 1e6);
  client_->set_connection_timeout(seconds, micros);
  client_->set_read_timeout(seconds, micros);
  client_->set_write_timeout(seconds, micros);
  client_->set_keep_alive(true);
  // Small requests must not wait for the peer's delayed acknowledgement.
  client_->set_tcp_nodelay(true);
}

HttpBackendConnection::~HttpBackendConnection() = default;

std::optional<BackendResponse> HttpBackendConnection::Post(const std::string& path, const std::string& ticket,
                                                           const std::string& body) {
  httplib::Headers headers;
  if (!ticket.empty()) headers.emplace("X-Authorization", ticket);
  auto result = client_->Post(path.c_str(), headers, body, "application/json");
  // None means that no reply could be read, not that the backend did nothing: it may have handled
  // the request already. An HTTP error status still comes back as a response.
  if (!result) return std::nullopt;
  return BackendResponse{result->status, result->body};
}

}  // namespace platform::backend
