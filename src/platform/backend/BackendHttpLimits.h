#pragma once

namespace platform::backend {

// How long and how many connections the backend's HTTP front gives its clients, so that slow or
// numerous clients cannot hold every worker. Validated once, loudly.
struct BackendHttpLimits {
  // Seconds a request may take to arrive whole (request line, headers and body), from its first byte.
  double requestReadSeconds = 10;
  // Seconds a reply may take to leave.
  double replyWriteSeconds = 10;
  // Seconds a connection may wait, idle, for its first or next request.
  double keepAliveSeconds = 5;
  // Requests served on one connection before the server closes it.
  int maxRequestsPerConnection = 100;
  // Open connections in all and from one client address; one more is answered TooManyConnections.
  // Each open connection has a worker of its own, and one more worker takes new connections.
  int maxConnections = 128;
  int maxConnectionsPerAddress = 16;

  // Throws std::invalid_argument naming the bad field.
  void Validate() const;
};

}  // namespace platform::backend
