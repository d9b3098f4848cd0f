#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/backend/BackendTransport.h"
#include "platform/net/NetworkModel.h"

namespace platform::backend {

// A client's transport over the network model to a BackendNetworkHost. A call with no reply within
// the time-out ends with none when Poll passes its deadline (the client reports ConnectionError).
class InProcessBackendTransport : public BackendTransport {
 public:
  InProcessBackendTransport(net::NetworkModel& network, net::EndpointId server, const std::string& name,
                            double requestTimeout);
  ~InProcessBackendTransport() override;

  void Send(BackendRequest request, Done done) override;
  // Ends the calls whose time-out has passed.
  void Poll(double now);

  // Drops the next `times` requests of a call (by name, "" for every call) before they are sent,
  // as a failed link would; -1 drops every one until cleared with 0.
  void DropRequests(const std::string& call, int times);
  net::EndpointId Endpoint() const { return endpoint_; }
  std::size_t Pending() const { return pending_.size(); }
  // Replies that matched no pending call (late after a time-out, or malformed).
  int StrayReplies() const { return stray_; }

 private:
  void Receive(net::Packet&& packet);

  struct PendingCall {
    Done done;
    double deadline;
  };
  net::NetworkModel& network_;
  net::EndpointId server_;
  net::EndpointId endpoint_ = net::NO_ENDPOINT;
  double timeout_;
  std::uint64_t nextId_ = 1;
  std::map<std::uint64_t, PendingCall> pending_;
  std::map<std::string, int> drops_;
  int stray_ = 0;
};

}  // namespace platform::backend
