/*
 * Queues requests from callers and sends them in order from one worker thread, so Send returns
 * without waiting for the network. The mutex guards the queue and the stop flag, and the condition
 * variable wakes the worker for either. Done callbacks run on the worker thread, with the mutex
 * released.
 */
#include "platform/backend/HttpBackendTransport.h"

#include "platform/backend/BackendClient.h"

namespace platform::backend {

HttpBackendTransport::HttpBackendTransport(const std::string& url, double requestTimeout)
    : connection_(std::make_unique<net::HttpBackendConnection>(url, requestTimeout)) {
  // Started in the body, once the connection and the queue that Run uses exist.
  worker_ = std::thread([this] { Run(); });
}

HttpBackendTransport::~HttpBackendTransport() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // Waits for the request under way, which may take up to its time-outs, and for the callbacks of
  // those still queued.
  worker_.join();
}

void HttpBackendTransport::Send(BackendRequest request, Done done) {
  {
    std::lock_guard lock(mutex_);
    queue_.emplace_back(std::move(request), std::move(done));
  }
  wake_.notify_one();
}

void HttpBackendTransport::Run() {
  while (true) {
    std::pair<BackendRequest, Done> next;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      // An empty queue here means stopping_ is set; the worker leaves only once nothing is queued.
      if (queue_.empty()) return;
      next = std::move(queue_.front());
      queue_.pop_front();
      // Every call ends exactly once, also those still queued when the transport goes away.
      if (stopping_) {
        // The mutex is not recursive, so a callback that calls Send would deadlock if it were
        // still held.
        lock.unlock();
        next.second(std::nullopt);
        continue;
      }
    }
    // Posted outside the lock, so that Send does not block during a slow request.
    auto reply = connection_->Post("/Client/" + next.first.call, next.first.ticket, next.first.body);
    next.second(reply ? std::optional<BackendResponse>(BackendResponse{reply->status, std::move(reply->body)})
                      : std::nullopt);
  }
}

void InstallHttpBackendClient(Device& device, const std::string& url, double requestTimeout) {
  BackendClient::Install(
      device, std::make_shared<BackendClient>(device, std::make_shared<HttpBackendTransport>(url, requestTimeout)));
}

}  // namespace platform::backend
