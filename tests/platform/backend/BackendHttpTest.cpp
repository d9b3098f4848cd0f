/*
 * Runs a BackendHttpServer on a loopback port chosen by the system and checks it from three sides:
 * the game's own client, a bare HTTP connection and plain TCP sockets. Calls made through the
 * client finish over later device frames, so those tests alternate short sleeps with Frame() until
 * a result arrives or a bound is reached. The socket tests hold connections open or send bytes
 * slowly to reach the server's time and connection limits, then compare its counters. A server
 * must be started before its port can go into a URL.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendHttpServer.h"
#include "platform/backend/BackendTestSupport.h"
#include "platform/backend/HttpBackendTransport.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/net/HttpBackendConnection.h"
#include "platform/social/SocialSignIn.h"

namespace platform::backend {
namespace {

// Member order matters here. The HTTP server takes a reference to the backend, Start() yields the
// port, and the client's URL is built from that port. Members are destroyed in reverse, so the
// client goes before the HTTP server and the HTTP server before the backend it refers to.
struct HttpFixture {
  testing::ServerFixture backend;
  BackendHttpServer http{*backend.server};
  // Port 0 asks the system for any free port, so tests running side by side do not collide. The
  // value kept is the port really in use.
  int port = http.Start("127.0.0.1", 0);
  platform::testing::DeviceFixture device;
  BackendClient client{device.device,
                       std::make_shared<HttpBackendTransport>("http://127.0.0.1:" + std::to_string(port), 5)};

  // Turns the callback style of Call() into a blocking one. It returns a copy of the result,
  // refused or not, and throws when no reply comes, so callers can dereference the result without
  // a check of their own.
  BackendResult Await(const std::string& call, Json body) {
    std::optional<BackendResult> outcome;
    client.Call(call, std::move(body), [&](const BackendResult& result) { outcome = result; });
    EXPECT_FALSE(outcome) << "a reply must never arrive inside the call";
    // At least 1 ms passes per round, so the wait is bounded at 5000 rounds, a little over five
    // seconds. The loop ends early once the callback has filled outcome.
    for (int i = 0; i < 5000 && !outcome; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      device.Frame();
    }
    if (!outcome) throw std::runtime_error(call + ": no reply");
    return *outcome;
  }
};

// A TCP client from a chosen loopback address, so that one test can stand for many hosts.
class RawClient {
 public:
  RawClient(const std::string& from, int port) : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        connect(fd_, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0)
      throw std::runtime_error("cannot connect from " + from);
  }
  ~RawClient() { close(fd_); }
  // The object owns its descriptor. A copy would close the same number twice, and the second close
  // could hit a descriptor opened in between.
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  // The server may already have closed the connection, and a plain send would then raise SIGPIPE
  // and end the whole test process. MSG_NOSIGNAL turns that into an error result, which is
  // ignored.
  void Send(std::string_view bytes) { ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // What the server sent until it closed the connection, or none when it kept it open that long.
  std::optional<std::string> ReadUntilClosed(double seconds) {
    std::string got;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      pollfd ready{fd_, POLLIN, 0};
      // Waiting in slices of 20 ms lets the loop look at the deadline again even when nothing
      // arrives.
      if (poll(&ready, 1, 20) <= 0) continue;
      char buffer[4096];
      ssize_t count = recv(fd_, buffer, sizeof buffer, 0);
      // Zero means an orderly close and a negative count an error such as a reset; both count as
      // closed. A close without any bytes returns an empty string, which is still a value and so
      // differs from nullopt.
      if (count <= 0) return got;
      got.append(buffer, static_cast<std::size_t>(count));
    }
    return std::nullopt;
  }

 private:
  int fd_;
};

// Waits, bounded, until the condition holds.
bool Eventually(const std::function<bool()>& condition) {
  // Up to 500 pauses of 10 ms give about five seconds. The condition is evaluated once more for
  // the return value, so it must be harmless to call repeatedly.
  for (int i = 0; i < 500 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return condition();
}

TEST(BackendHttp, TheClientsCallsWorkOverLoopback) {
  HttpFixture f;
  f.backend.server->RegisterFunction("Echo", [](FunctionContext& context) -> std::optional<Json> {
    return Json{{"caller", context.CallerId()}, {"parameter", context.Parameter().value_or(Json())}};
  });
  // No login has happened on this client yet, so the call goes out without a session and must be
  // refused.
  EXPECT_EQ(f.Await("GetUserData", Json::object()).error->error, "NotAuthenticated");
  auto login = f.Await("LoginWithCustomID", {{"CustomId", "http-player"}, {"CreateAccount", true}});
  ASSERT_TRUE(login.Ok());
  ASSERT_TRUE(f.Await("UpdateUserData", {{"Data", {{"ClientVersionNumber", "1.4.2"}}}}).Ok());
  auto read = f.Await("GetUserData", {{"Keys", {"ClientVersionNumber"}}});
  EXPECT_EQ((*read.data)["Data"]["ClientVersionNumber"]["Value"], "1.4.2");
  auto echo = f.Await("ExecuteFunction", {{"Entity", {{"Id", f.client.Entity().Id}, {"Type", f.client.Entity().Type}}},
                                          {"FunctionName", "Echo"},
                                          {"FunctionParameter", {{"x", 1}}}});
  // The comparison is on exact text, so it also fixes the order of the members and the absence of
  // spaces.
  EXPECT_EQ(*FunctionResultText(*echo.data), "{\"caller\":\"" + f.client.PlayFabId() + "\",\"parameter\":{\"x\":1}}");
  // A host given --backend URL installs the client as the device's own.
  InstallHttpBackendClient(f.device.device, "http://127.0.0.1:" + std::to_string(f.port), 5);
  // Await() is tied to the fixture's own client, so the wait is written out again for the
  // installed one.
  std::optional<BackendResult> viaCurrent;
  BackendClient::Current().Call("GetTitleData", Json::object(),
                                [&](const BackendResult& result) { viaCurrent = result; });
  for (int i = 0; i < 5000 && !viaCurrent; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    f.device.Frame();
  }
  ASSERT_TRUE(viaCurrent);
  // The fixture's client is logged in at this point, while the installed one has no session. The
  // refusal therefore shows that Current() is the new client.
  EXPECT_EQ(viaCurrent->error->error, "NotAuthenticated");
  // Data values must be text, so the number 1 is refused. The report joins the error name, its
  // message and one line for the field at fault.
  auto refused = f.Await("UpdateUserData", {{"Data", {{"k", 1}}}});
  ASSERT_TRUE(refused.error);
  EXPECT_EQ(refused.error->httpStatus, 400);
  EXPECT_EQ(refused.error->Report(), "InvalidParams: Invalid input parameters\nData.k: must be text");
}

TEST(BackendHttp, TheWireShapeIsTheEnvelopeWithTheTicketInItsHeader) {
  HttpFixture f;
  // The second argument of Post() is the session ticket, empty for none. No client class sits
  // between the test and the raw status and body.
  net::HttpBackendConnection raw("http://127.0.0.1:" + std::to_string(f.port), 5);
  auto login = raw.Post("/Client/LoginWithCustomID", "", R"({"CustomId":"raw","CreateAccount":true})");
  ASSERT_TRUE(login);
  EXPECT_EQ(login->status, 200);
  Json envelope = Json::parse(login->body);
  EXPECT_EQ(envelope["code"], 200);
  EXPECT_EQ(envelope["status"], "OK");
  std::string ticket = envelope["data"]["SessionTicket"];
  EXPECT_EQ(raw.Post("/Client/GetUserData", "", "{}")->status, 401);
  // The ticket is valid here, so the 400 can only be about the body, a lone opening brace.
  auto malformed = raw.Post("/Client/GetUserData", ticket, "{");
  EXPECT_EQ(malformed->status, 400);
  Json error = Json::parse(malformed->body);
  EXPECT_EQ(error["error"], "InvalidParams");
  EXPECT_EQ(error["errorCode"], ErrorNumber(BackendErrorCode::InvalidParams));
  // 307200 spaces are not valid JSON either, yet the answer is RequestTooLarge rather than
  // InvalidParams: the size refusal takes precedence over parsing.
  auto large = raw.Post("/Client/GetUserData", ticket, std::string(300 * 1024, ' '));
  EXPECT_EQ(large->status, 413);
  EXPECT_EQ(Json::parse(large->body)["error"], "RequestTooLarge");
  // The call name exists under /Client/, so this shows that the path prefix is part of what is
  // matched.
  auto unknown = raw.Post("/Server/GetUserData", ticket, "{}");
  EXPECT_EQ(unknown->status, 404);
  EXPECT_EQ(Json::parse(unknown->body)["error"], "UnknownCall");
  // Refused by the HTTP layer before any call sees them.
  auto longHeader = raw.Post("/Client/GetUserData", std::string(100 * 1024, 'T'), "{}");
  ASSERT_TRUE(longHeader);
  EXPECT_EQ(longHeader->status, 400);
  EXPECT_EQ(Json::parse(longHeader->body)["error"], "BadHttpRequest");
  // A connection of its own keeps this case independent of whatever the refused header did to the
  // earlier one.
  net::HttpBackendConnection fresh("http://127.0.0.1:" + std::to_string(f.port), 5);
  auto longUrl = fresh.Post("/Client/" + std::string(100 * 1024, 'U'), ticket, "{}");
  ASSERT_TRUE(longUrl);
  EXPECT_EQ(longUrl->status, 414);
  EXPECT_EQ(Json::parse(longUrl->body)["error"], "BadHttpRequest");
  EXPECT_EQ(Json::parse(longUrl->body)["errorCode"], ErrorNumber(BackendErrorCode::BadHttpRequest));
}

TEST(BackendHttp, ALoginIsAnsweredWhileSixtyFourSlowClientsHoldConnections) {
  struct Case {
    const char* name;
    // Number of distinct source addresses the 64 slow clients are spread over.
    int addresses;
    long refused;
  };
  // From one address, everything beyond the per-address cap is refused: a cap of 16, for instance,
  // would give 64 - 16 = 48. With 64 addresses each holds a single connection and none is refused.
  for (const Case& c : {Case{"all from one address", 1, 64 - BackendHttpLimits{}.maxConnectionsPerAddress},
                        Case{"each from its own address", 64, 0}}) {
    SCOPED_TRACE(c.name);
    HttpFixture f;
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 64; ++i)
      slow.push_back(std::make_unique<RawClient>("127.0.1." + std::to_string(1 + i % c.addresses), f.port));
    // Each trickles its request line, a byte at a time, until the login is answered.
    std::atomic<bool> done = false;
    // The line has 41 bytes, so sending it takes about 4.1 s, longer than the 2 s allowed for the
    // login. Even when complete it lacks the blank line that ends the headers, so no slow client
    // finishes a request.
    std::thread trickle([&] {
      const std::string line = "POST /Client/LoginWithCustomID HTTP/1.1\r\n";
      for (std::size_t sent = 0; sent < line.size() && !done; ++sent) {
        for (auto& client : slow) client->Send(line.substr(sent, 1));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    });
    // Timing starts once the server has dealt with all 64 connections, as open or refused. EXPECT
    // is used because a fatal assertion would leave the test with the thread still joinable, and
    // destroying such a thread terminates the process.
    EXPECT_TRUE(Eventually([&] {
      auto stats = f.http.Stats();
      return stats.openConnections + stats.refusedConnections == 64;
    }));
    const auto start = std::chrono::steady_clock::now();
    net::HttpBackendConnection player("http://127.0.0.1:" + std::to_string(f.port), 5);
    auto login = player.Post("/Client/LoginWithCustomID", "", R"({"CustomId":"patient","CreateAccount":true})");
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    done = true;
    // The thread uses the slow clients by reference, so it must end before they are destroyed and
    // before the assertion below can leave the test.
    trickle.join();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->status, 200);
    EXPECT_LT(waited, 2.0);
    // The count is the same as without the player, so the login itself was not among the refused
    // connections.
    EXPECT_EQ(f.http.Stats().refusedConnections, c.refused);
  }
}

TEST(BackendHttp, TheServerClosesConnectionsThatAreIdleOrTooSlowToSendARequest) {
  testing::ServerFixture backend;
  // Both limits are cut to half a second so that the test reaches them quickly.
  BackendHttpServer http(*backend.server, {.requestReadSeconds = 0.5, .keepAliveSeconds = 0.5});
  const int port = http.Start("127.0.0.1", 0);
  struct Case {
    const char* name;
    // The opening is sent in one piece, then the trickle follows one byte per 100 ms.
    std::string opening;
    std::string trickle;
  };
  // The trickles last about 1.2 s (12 bytes) and 1.1 s (11 bytes), past the limit of 0.5 s,
  // although no single gap exceeds 0.1 s. The body case announces 100 bytes and sends 11, so that
  // request cannot complete.
  for (const Case& c : {Case{"idle", "", ""}, Case{"request line a byte at a time", "P", "OST /Client/"},
                        Case{"body a byte at a time",
                             "POST /Client/GetUserData HTTP/1.1\r\nContent-Length: 100\r\n\r\n", "{\"Keys\":[]}"}}) {
    SCOPED_TRACE(c.name);
    RawClient client("127.0.0.1", port);
    client.Send(c.opening);
    const auto start = std::chrono::steady_clock::now();
    for (char byte : c.trickle) {
      client.Send(std::string(1, byte));
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    auto reply = client.ReadUntilClosed(3);
    // This asks only whether the connection was closed; an empty reply passes as well.
    EXPECT_TRUE(reply) << "still open after " << c.trickle.size() * 0.1 + 3 << " s";
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 3.0);
  }
  // The two trickled requests count as timed out, while the idle connection, which sent no byte,
  // does not.
  EXPECT_EQ(http.Stats().timedOutRequests, 2);
}

TEST(BackendHttp, ConnectionsOverTheCapsAreAnsweredTooManyConnections) {
  testing::ServerFixture backend;
  BackendHttpServer http(*backend.server, {.maxConnections = 3, .maxConnectionsPerAddress = 2});
  const int port = http.Start("127.0.0.1", 0);
  // The client sends nothing, so the refusal must come on connecting. Finding the status line at
  // position 0 makes sure that the reply starts with it.
  auto refused = [&](const std::string& from) {
    RawClient client(from, port);
    auto reply = client.ReadUntilClosed(3);
    return reply && reply->find("HTTP/1.1 503") == 0 && reply->find("\"TooManyConnections\"") != std::string::npos;
  };
  RawClient first("127.0.2.1", port), second("127.0.2.1", port);
  // connect() can succeed before the server has accepted the connection. Without this wait the
  // next one could arrive before both are counted.
  ASSERT_TRUE(Eventually([&] { return http.Stats().openConnections == 2; }));
  EXPECT_TRUE(refused("127.0.2.1")) << "over the cap of one address";
  RawClient third("127.0.2.2", port);
  ASSERT_TRUE(Eventually([&] { return http.Stats().openConnections == 3; }));
  EXPECT_TRUE(refused("127.0.2.3")) << "over the cap of all";
  EXPECT_EQ(http.Stats().refusedConnections, 2);
}

TEST(BackendHttp, DeviceProcessesSignInThroughTheHostsPlatformStandIns) {
  testing::ServerFixture backend;
  BackendHttpServer http(*backend.server);
  http.ServePlatformStandIns(backend.android, backend.iphone);
  const std::string url = "http://127.0.0.1:" + std::to_string(http.Start("127.0.0.1", 0));
  struct Case {
    bool android;
    const char* call;
  };
  for (const Case& c : {Case{true, "LoginWithGooglePlayGamesServices"}, Case{false, "LoginWithGameCenter"}}) {
    SCOPED_TRACE(c.call);
    // Each pass gets a new device, while the backend and HTTP server are shared by both.
    platform::testing::DeviceFixture device;
    InstallHttpBackendClient(device.device, url, 5);
    auto& signIn = social::SocialSignIn::Current();
    if (c.android)
      signIn.UseRemoteAndroidGames(url, "android-remote", "Ana");
    else
      signIn.UseRemoteIphoneGames(url, "G:remote", "Ian");
    bool authenticated = false;
    signIn.Authenticate([&](bool status, const std::string&) { authenticated = status; });
    device.Frame();
    ASSERT_TRUE(authenticated);
    EXPECT_EQ(signIn.LocalUserName(), c.android ? "Ana" : "Ian");
    // The Android path hands over a server auth code, the iPhone path a player id together with an
    // identity token for that same id.
    Task<Json> login =
        c.android ? BackendClient::Current().LoginWithGooglePlayGamesServices(signIn.GetServerAuthCode(), true)
                  : BackendClient::Current().LoginWithGameCenter("G:remote", signIn.IdentityTokenFor("G:remote"), true);
    for (int i = 0; i < 5000 && !login.IsCompleted(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      device.Frame();
    }
    ASSERT_TRUE(login.IsCompleted());
    // Each platform identity logs in for the first time, so both passes must create an account.
    EXPECT_EQ(login.Result()["NewlyCreated"], true);
  }
}

TEST(BackendHttp, AServerThatIsGoneEndsCallsWithConnectionError) {
  platform::testing::DeviceFixture device;
  // Declared outside the block because the server is destroyed at its end. What remains is a port
  // number that nothing from this test listens on any more.
  int port = 0;
  {
    testing::ServerFixture backend;
    BackendHttpServer http(*backend.server);
    port = http.Start("127.0.0.1", 0);
  }
  BackendClient client(device.device,
                       std::make_shared<HttpBackendTransport>("http://127.0.0.1:" + std::to_string(port), 1));
  std::optional<BackendResult> outcome;
  client.Call("LoginWithCustomID", {{"CustomId", "x"}}, [&](const BackendResult& result) { outcome = result; });
  for (int i = 0; i < 3000 && !outcome; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    device.Frame();
  }
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->error->error, "ConnectionError");
  // An https address is refused in the constructor, before any call is made.
  EXPECT_THROW(HttpBackendTransport("https://example:1", 1), std::invalid_argument);
}

}  // namespace
}  // namespace platform::backend
