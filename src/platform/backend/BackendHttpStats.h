#pragma once

namespace platform::backend {

// What the backend's HTTP front has refused or cut short, for an operator and the tests.
struct BackendHttpStats {
  // Connections open now.
  int openConnections = 0;
  // Connections answered TooManyConnections, so far.
  long refusedConnections = 0;
  // Requests that did not arrive whole in time, so far.
  long timedOutRequests = 0;
};

}  // namespace platform::backend
