#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/net/NetworkModel.h"

namespace platform::backend {

class BackendServer;

// Puts a backend server on the network model as an endpoint: requests arrive as messages, replies go
// back reliably. Replies of a call given a delay wait until Pump reaches their time.
class BackendNetworkHost {
 public:
  BackendNetworkHost(net::NetworkModel& network, BackendServer& server);
  ~BackendNetworkHost();
  BackendNetworkHost(const BackendNetworkHost&) = delete;
  BackendNetworkHost& operator=(const BackendNetworkHost&) = delete;

  net::EndpointId Endpoint() const { return endpoint_; }
  // Holds the replies of a call (by name, "" for every call) for extra seconds; 0 removes the delay.
  void SetReplyDelay(const std::string& call, double seconds);
  // Sends the held replies that are due.
  void Pump(double now);
  std::size_t HeldReplies() const { return held_.size(); }
  // Messages that were not a request frame; each is answered by nothing and logged.
  int MalformedRequests() const { return malformed_; }

 private:
  void Receive(net::Packet&& packet);

  struct Held {
    double due;
    net::EndpointId to;
    std::vector<std::uint8_t> bytes;
  };
  net::NetworkModel& network_;
  BackendServer& server_;
  net::EndpointId endpoint_ = net::NO_ENDPOINT;
  std::map<std::string, double> delays_;
  std::vector<Held> held_;
  int malformed_ = 0;
};

}  // namespace platform::backend
