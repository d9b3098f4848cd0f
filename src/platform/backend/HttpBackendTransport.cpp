#include "platform/backend/HttpBackendTransport.h"

#include <httplib.h>

#include <cmath>
#include <regex>
#include <stdexcept>

namespace platform::backend {

HttpBackendTransport::HttpBackendTransport(const std::string& url, double requestTimeout) : timeout_(requestTimeout) {
  std::smatch match;
  static const std::regex FORM(R"(http://([A-Za-z0-9.\-]+):([0-9]{1,5})/?)");
  if (!std::regex_match(url, match, FORM))
    throw std::invalid_argument("HttpBackendTransport : the backend URL must be http://host:port, not '" + url + "'");
  host_ = match[1].str();
  port_ = std::stoi(match[2].str());
  if (port_ < 1 || port_ > 65535) throw std::invalid_argument("HttpBackendTransport : bad port in '" + url + "'");
  if (!(requestTimeout > 0)) throw std::invalid_argument("HttpBackendTransport : the time-out must be above 0 s");
  worker_ = std::thread([this] { Run(); });
}

HttpBackendTransport::~HttpBackendTransport() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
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
  httplib::Client client(host_, port_);
  auto seconds = static_cast<time_t>(std::floor(timeout_));
  auto micros = static_cast<time_t>((timeout_ - std::floor(timeout_)) * 1e6);
  client.set_connection_timeout(seconds, micros);
  client.set_read_timeout(seconds, micros);
  client.set_write_timeout(seconds, micros);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  while (true) {
    std::pair<BackendRequest, Done> next;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;
      next = std::move(queue_.front());
      queue_.pop_front();
      // Every call ends exactly once, also those still queued when the transport goes away.
      if (stopping_) {
        lock.unlock();
        next.second(std::nullopt);
        continue;
      }
    }
    httplib::Headers headers;
    if (!next.first.ticket.empty()) headers.emplace("X-Authorization", next.first.ticket);
    auto result = client.Post(("/Client/" + next.first.call).c_str(), headers, next.first.body, "application/json");
    if (!result) {
      next.second(std::nullopt);
      continue;
    }
    next.second(BackendResponse{result->status, result->body});
  }
}

}  // namespace platform::backend
