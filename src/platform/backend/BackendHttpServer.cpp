/*
 * Puts a BackendServer behind HTTP: the constructor registers the call route and the error
 * replies, Start binds and runs the listener on its own thread, and Stop ends and joins it. A call
 * goes from the route to BackendServer::Handle, and its reply goes out as JSON with the same
 * status. Requests that no handler answers get an envelope of the same shape from the error
 * handler, so clients parse one format. Optional sign-in routes share the port and must be added
 * before Start.
 */
#include "platform/backend/BackendHttpServer.h"

#include <chrono>
#include <stdexcept>

#include "platform/backend/BackendServer.h"
#include "platform/backend/GuardedHttpServer.h"
#include "platform/social/AndroidGamesService.h"
#include "platform/social/IphoneGamesService.h"

namespace platform::backend {

namespace {

// The status is passed apart from the code because the two may differ: a 405 from the HTTP layer
// keeps its status but carries UnknownCall, whose own status is 404.
Json ErrorEnvelope(int status, BackendErrorCode code, const std::string& message, Json details = Json::object()) {
  return Json{{"code", status},          {"status", "Error"},
              {"error", CodeName(code)}, {"errorCode", ErrorNumber(code)},
              {"errorMessage", message}, {"errorDetails", std::move(details)}};
}

// The whole reply to a connection over a cap: it is sent before the request is read.
std::string Refusal() {
  const std::string body =
      ErrorEnvelope(HttpStatus(BackendErrorCode::TooManyConnections), BackendErrorCode::TooManyConnections,
                    "too many open connections; try again later")
          .dump();
  // Written out by hand as raw HTTP, so Content-Length must be the exact byte count of the body;
  // the status line repeats the 503 that the code table gives TooManyConnections.
  return "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Type: application/json\r\n"
         "Content-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

}  // namespace

// Keeps a reference to the server, which must outlive this object. The refusal text is built once
// here, so turning a connection away costs no JSON work.
BackendHttpServer::BackendHttpServer(BackendServer& server, const BackendHttpLimits& limits)
    : server_(server), http_(std::make_unique<GuardedHttpServer>(limits, Refusal())) {
  // Bodies up to four times the call limit reach the server, which answers RequestTooLarge itself.
  http_->set_payload_max_length(server_.Config().maxBodyBytes * 4);
  // Small replies must not wait for the peer's delayed acknowledgement.
  http_->set_tcp_nodelay(true);
  // The call name is the regex's first group, 1 to 64 letters, digits or underscores; any other
  // path misses the route and ends in the error handler. A missing header gives an empty ticket,
  // which is passed on for Handle to judge.
  http_->Post(R"(/Client/([A-Za-z0-9_]{1,64}))", [this](const httplib::Request& request, httplib::Response& response) {
    std::string ticket = request.get_header_value("X-Authorization");
    BackendReply reply = server_.Handle(request.matches[1].str(), request.body, ticket);
    response.status = reply.status;
    response.set_content(reply.Text(), "application/json");
  });
  // What the HTTP layer refuses before any call sees it.
  http_->set_error_handler([](const httplib::Request&, httplib::Response& response) {
    // Error statuses set by the handlers pass through here as well; a reply that already has a
    // body, such as a refused call's envelope, must not be overwritten.
    if (!response.body.empty()) return;
    Json envelope;
    if (response.status == 404 || response.status == 405)
      envelope =
          ErrorEnvelope(response.status, BackendErrorCode::UnknownCall, "only POST /Client/<CallName> is served");
    else if (response.status == 413)
      envelope = ErrorEnvelope(response.status, BackendErrorCode::RequestTooLarge, "the body is too large");
    else
      envelope = ErrorEnvelope(
          response.status, BackendErrorCode::BadHttpRequest,
          response.status == 414 ? "the URL is too long" : "the request line or a header is malformed or too long");
    response.set_content(envelope.dump(), "application/json");
  });
}

// The listener thread uses http_, and destroying a std::thread that is still joinable terminates
// the process, so it is joined before the members go.
BackendHttpServer::~BackendHttpServer() {
  Stop();
}

namespace {

// A platform stand-in's answer: {data} or an InvalidParams error naming the member.
void StandInReply(httplib::Response& response, const std::function<Json(const Json&)>& answer,
                  const std::string& body) {
  // Parsing without exceptions turns bad JSON into a discarded value, which is not an object and
  // so is refused below like an array or a number would be.
  Json request = Json::parse(body, nullptr, false);
  try {
    if (!request.is_object()) throw BackendCallError::Invalid("body", "must be a JSON object");
    BackendReply reply{200, Json{{"code", 200}, {"status", "OK"}, {"data", answer(request)}}};
    response.status = 200;
    response.set_content(reply.Text(), "application/json");
  } catch (const BackendCallError& error) {
    response.status = HttpStatus(error.Code());
    Json details = Json::object();
    // Each member maps to a JSON array of its texts, even when there is just one.
    for (const auto& [member, texts] : error.Details()) details[member] = texts;
    response.set_content(ErrorEnvelope(response.status, error.Code(), error.Message(), details).dump(),
                         "application/json");
  }
}

// Expects request to be an object, which StandInReply has checked. The type test must come before
// get_ref, which throws its own exception for a value that is not a string.
std::string Name(const Json& request, const char* member) {
  auto found = request.find(member);
  if (found == request.end() || !found->is_string() || found->get_ref<const std::string&>().empty() ||
      found->get_ref<const std::string&>().size() > 128)
    throw BackendCallError::Invalid(member, "must be text of 1 to 128 characters");
  return found->get<std::string>();
}

}  // namespace

void BackendHttpServer::ServePlatformStandIns(social::AndroidGamesService& android,
                                              social::IphoneGamesService& iphone) {
  // The handler keeps a reference to the service, so the service must outlive the serving.
  http_->Post("/Platform/AndroidGames/ServerAuthCode",
              [this, &android](const httplib::Request& request, httplib::Response& response) {
                StandInReply(
                    response,
                    [&](const Json& body) {
                      std::string account = Name(body, "AccountId");
                      // UserName is checked before AddAccount runs, so a bad name adds no account
                      // and issues no code.
                      android.AddAccount(account, Name(body, "UserName"));
                      return Json{{"ServerAuthCode", android.IssueServerAuthCode(account, server_.Now())}};
                    },
                    request.body);
              });
  http_->Post("/Platform/IphoneGames/IdentityToken",
              [this, &iphone](const httplib::Request& request, httplib::Response& response) {
                StandInReply(
                    response,
                    [&](const Json& body) {
                      std::string player = Name(body, "PlayerId");
                      iphone.AddPlayer(player, Name(body, "UserName"));
                      return Json{{"IdentityToken", iphone.IssueIdentityToken(player, server_.Now())}};
                    },
                    request.body);
              });
}

int BackendHttpServer::Start(const std::string& host, int port) {
  if (port == 0) {
    // Any port the system picks comes back as a number, or a negative value on failure; the
    // fixed-port branch is brought to the same form with -1, so one test covers both.
    port_ = http_->bind_to_any_port(host.c_str());
  } else {
    port_ = http_->bind_to_port(host.c_str(), port) ? port : -1;
  }
  if (port_ < 0) throw std::runtime_error("BackendHttpServer : cannot bind " + host + ":" + std::to_string(port));
  http_->WidenBacklog();
  // listen_after_bind blocks while serving, hence the separate thread; binding has already
  // happened, so a bind failure reaches the caller of Start.
  thread_ = std::thread([this] { http_->listen_after_bind(); });
  // A stop before the listening loop runs would be lost and leave the loop running for ever.
  for (int waited = 0; !http_->is_running(); ++waited) {
    // Polls about once a millisecond, so it gives up after 5000 sleeps, five seconds or a little
    // more.
    if (waited == 5000 || !thread_.joinable()) {
      Stop();
      throw std::runtime_error("BackendHttpServer : the listener did not start on port " + std::to_string(port_));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return port_;
}

BackendHttpStats BackendHttpServer::Stats() const {
  return http_->Stats();
}

void BackendHttpServer::Wait() {
  if (thread_.joinable()) thread_.join();
}

// The joinable test lets the destructor come here after an explicit Stop, or when Start was never
// called.
void BackendHttpServer::Stop() {
  http_->Halt();
  http_->stop();
  if (thread_.joinable()) thread_.join();
}

}  // namespace platform::backend
