#include "platform/backend/BackendHttpServer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

#include "platform/backend/BackendServer.h"

namespace platform::backend {

BackendHttpServer::BackendHttpServer(BackendServer& server)
    : server_(server), http_(std::make_unique<httplib::Server>()) {
  // Bodies up to four times the call limit reach the server, which answers RequestTooLarge itself.
  http_->set_payload_max_length(server_.Config().maxBodyBytes * 4);
  // Small replies must not wait for the peer's delayed acknowledgement.
  http_->set_tcp_nodelay(true);
  http_->Post(R"(/Client/([A-Za-z0-9_]{1,64}))", [this](const httplib::Request& request, httplib::Response& response) {
    std::string ticket = request.get_header_value("X-Authorization");
    BackendReply reply = server_.Handle(request.matches[1].str(), request.body, ticket);
    response.status = reply.status;
    response.set_content(reply.Text(), "application/json");
  });
  http_->set_error_handler([](const httplib::Request&, httplib::Response& response) {
    if (!response.body.empty()) return;
    Json envelope{{"code", response.status},
                  {"status", "Error"},
                  {"error", "UnknownCall"},
                  {"errorCode", ErrorNumber(BackendErrorCode::UnknownCall)},
                  {"errorMessage", "only POST /Client/<CallName> is served"},
                  {"errorDetails", Json::object()}};
    if (response.status == 413) {
      envelope["error"] = "RequestTooLarge";
      envelope["errorCode"] = ErrorNumber(BackendErrorCode::RequestTooLarge);
      envelope["errorMessage"] = "the body is too large";
    }
    response.set_content(envelope.dump(), "application/json");
  });
}

BackendHttpServer::~BackendHttpServer() {
  Stop();
}

int BackendHttpServer::Start(const std::string& host, int port) {
  if (port == 0) {
    port_ = http_->bind_to_any_port(host.c_str());
  } else {
    port_ = http_->bind_to_port(host.c_str(), port) ? port : -1;
  }
  if (port_ < 0) throw std::runtime_error("BackendHttpServer : cannot bind " + host + ":" + std::to_string(port));
  thread_ = std::thread([this] { http_->listen_after_bind(); });
  // A stop before the listening loop runs would be lost and leave the loop running for ever.
  for (int waited = 0; !http_->is_running(); ++waited) {
    if (waited == 5000 || !thread_.joinable()) {
      Stop();
      throw std::runtime_error("BackendHttpServer : the listener did not start on port " + std::to_string(port_));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return port_;
}

void BackendHttpServer::Wait() {
  if (thread_.joinable()) thread_.join();
}

void BackendHttpServer::Stop() {
  http_->stop();
  if (thread_.joinable()) thread_.join();
}

}  // namespace platform::backend
