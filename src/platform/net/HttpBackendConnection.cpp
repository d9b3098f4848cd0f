/*
 * Checks a backend URL and time-out, sets up one HTTP client from them, and sends JSON posts
 * through it. Bad settings throw at construction, while a failed request gives an empty result.
 */
#include "platform/net/HttpBackendConnection.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace platform::net {

HttpBackendConnection::HttpBackendConnection(const std::string& url, double timeoutSeconds) {
  // "http://host:port" with an optional trailing "/".
  const std::string prefix = "http://";
  // Another scheme leaves rest empty, so it fails the host check below.
  std::string rest = url.rfind(prefix, 0) == 0 ? url.substr(prefix.size()) : std::string();
  if (!rest.empty() && rest.back() == '/') rest.pop_back();
  auto colon = rest.rfind(':');
  std::string host = colon == std::string::npos ? std::string() : rest.substr(0, colon);
  std::string portText = colon == std::string::npos ? std::string() : rest.substr(colon + 1);
  auto hostChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; };
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // At most five digits means std::stoi sees 99999 at worst and can't overflow; the range check
  // then narrows it.
  if (host.empty() || portText.empty() || portText.size() > 5 || !std::all_of(host.begin(), host.end(), hostChar) ||
      !std::all_of(portText.begin(), portText.end(), digit))
    throw std::invalid_argument("HttpBackendConnection : the backend URL must be http://host:port, not '" + url + "'");
  int port = std::stoi(portText);
  if (port < 1 || port > 65535) throw std::invalid_argument("HttpBackendConnection : bad port in '" + url + "'");
  // Written as a negation so that NaN is refused too.
  if (!(timeoutSeconds > 0)) throw std::invalid_argument("HttpBackendConnection : the time-out must be above 0 s");
  client_ = std::make_unique<httplib::Client>(host, port);
  auto seconds = static_cast<time_t>(std::floor(timeoutSeconds));
  // The fraction becomes microseconds: 2.5 s gives 2 and 500000.
  auto micros = static_cast<time_t>((timeoutSeconds - std::floor(timeoutSeconds)) * 1e6);
  client_->set_connection_timeout(seconds, micros);
  client_->set_read_timeout(seconds, micros);
  client_->set_write_timeout(seconds, micros);
  client_->set_keep_alive(true);
  // Small requests must not wait for the peer's delayed acknowledgement.
  client_->set_tcp_nodelay(true);
}

// Defined here because the unique_ptr must see the complete httplib::Client to delete it, and the
// header only declares that class.
HttpBackendConnection::~HttpBackendConnection() = default;

std::optional<HttpReply> HttpBackendConnection::Post(const std::string& path, const std::string& ticket,
                                                     const std::string& body) {
  httplib::Headers headers;
  if (!ticket.empty()) headers.emplace("X-Authorization", ticket);
  auto result = client_->Post(path.c_str(), headers, body, "application/json");
  // Only a request without a response ends here; an error status such as 500 is returned as a
  // reply.
  if (!result) return std::nullopt;
  return HttpReply{result->status, result->body};
}

}  // namespace platform::net
