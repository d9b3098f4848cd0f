#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/backend/BackendTransport.h"
#include "platform/net/HttpBackendConnection.h"

namespace platform {
class Device;
}

namespace platform::backend {

// A client's transport over HTTP to a BackendHttpServer ("http://host:port"). Requests go out one at
// a time on a worker thread over one kept-alive connection; a request with no reply within the
// time-out, or a failed connection, ends with none.
class HttpBackendTransport : public BackendTransport {
 public:
  // Throws std::invalid_argument for a URL that is not "http://host:port".
  HttpBackendTransport(const std::string& url, double requestTimeout);
  ~HttpBackendTransport() override;

  void Send(BackendRequest request, Done done) override;

 private:
  void Run();

  std::unique_ptr<net::HttpBackendConnection> connection_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<BackendRequest, Done>> queue_;
  bool stopping_ = false;
  std::thread worker_;
};

// Gives a device (a host given --backend URL) its backend client over HTTP, installed as its current client.
void InstallHttpBackendClient(Device& device, const std::string& url, double requestTimeout);

}  // namespace platform::backend
