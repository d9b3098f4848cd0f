#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendHttpServer.h"
#include "platform/backend/BackendTestSupport.h"
#include "platform/backend/HttpBackendConnection.h"
#include "platform/backend/HttpBackendTransport.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/social/SocialSignIn.h"

namespace platform::backend {
namespace {

struct HttpFixture {
  testing::ServerFixture backend;
  BackendHttpServer http{*backend.server};
  int port = http.Start("127.0.0.1", 0);
  platform::testing::DeviceFixture device;
  BackendClient client{device.device,
                       std::make_shared<HttpBackendTransport>("http://127.0.0.1:" + std::to_string(port), 5)};

  BackendResult Await(const std::string& call, Json body) {
    std::optional<BackendResult> outcome;
    client.Call(call, std::move(body), [&](const BackendResult& result) { outcome = result; });
    EXPECT_FALSE(outcome) << "a reply must never arrive inside the call";
    for (int i = 0; i < 5000 && !outcome; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      device.Frame();
    }
    if (!outcome) throw std::runtime_error(call + ": no reply");
    return *outcome;
  }
};

TEST(BackendHttp, TheClientsCallsWorkOverLoopback) {
  HttpFixture f;
  f.backend.server->RegisterFunction("Echo", [](FunctionContext& context) -> std::optional<Json> {
    return Json{{"caller", context.CallerId()}, {"parameter", context.Parameter().value_or(Json())}};
  });
  EXPECT_EQ(f.Await("GetUserData", Json::object()).error->error, "NotAuthenticated");
  auto login = f.Await("LoginWithCustomID", {{"CustomId", "http-player"}, {"CreateAccount", true}});
  ASSERT_TRUE(login.Ok());
  ASSERT_TRUE(f.Await("UpdateUserData", {{"Data", {{"ClientVersionNumber", "1.4.2"}}}}).Ok());
  auto read = f.Await("GetUserData", {{"Keys", {"ClientVersionNumber"}}});
  EXPECT_EQ((*read.data)["Data"]["ClientVersionNumber"]["Value"], "1.4.2");
  auto echo = f.Await("ExecuteFunction", {{"Entity", {{"Id", f.client.Entity().Id}, {"Type", f.client.Entity().Type}}},
                                          {"FunctionName", "Echo"},
                                          {"FunctionParameter", {{"x", 1}}}});
  EXPECT_EQ(*FunctionResultText(*echo.data), "{\"caller\":\"" + f.client.PlayFabId() + "\",\"parameter\":{\"x\":1}}");
  // A host given --backend URL installs the client as the device's own.
  InstallHttpBackendClient(f.device.device, "http://127.0.0.1:" + std::to_string(f.port), 5);
  std::optional<BackendResult> viaCurrent;
  BackendClient::Current().Call("GetTitleData", Json::object(),
                                [&](const BackendResult& result) { viaCurrent = result; });
  for (int i = 0; i < 5000 && !viaCurrent; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    f.device.Frame();
  }
  ASSERT_TRUE(viaCurrent);
  EXPECT_EQ(viaCurrent->error->error, "NotAuthenticated");
  auto refused = f.Await("UpdateUserData", {{"Data", {{"k", 1}}}});
  ASSERT_TRUE(refused.error);
  EXPECT_EQ(refused.error->httpStatus, 400);
  EXPECT_EQ(refused.error->Report(), "InvalidParams: Invalid input parameters\nData.k: must be text");
}

TEST(BackendHttp, TheWireShapeIsTheEnvelopeWithTheTicketInItsHeader) {
  HttpFixture f;
  HttpBackendConnection raw("http://127.0.0.1:" + std::to_string(f.port), 5);
  auto login = raw.Post("/Client/LoginWithCustomID", "", R"({"CustomId":"raw","CreateAccount":true})");
  ASSERT_TRUE(login);
  EXPECT_EQ(login->status, 200);
  Json envelope = Json::parse(login->body);
  EXPECT_EQ(envelope["code"], 200);
  EXPECT_EQ(envelope["status"], "OK");
  std::string ticket = envelope["data"]["SessionTicket"];
  EXPECT_EQ(raw.Post("/Client/GetUserData", "", "{}")->status, 401);
  auto malformed = raw.Post("/Client/GetUserData", ticket, "{");
  EXPECT_EQ(malformed->status, 400);
  Json error = Json::parse(malformed->body);
  EXPECT_EQ(error["error"], "InvalidParams");
  EXPECT_EQ(error["errorCode"], ErrorNumber(BackendErrorCode::InvalidParams));
  auto large = raw.Post("/Client/GetUserData", ticket, std::string(300 * 1024, ' '));
  EXPECT_EQ(large->status, 413);
  EXPECT_EQ(Json::parse(large->body)["error"], "RequestTooLarge");
  auto unknown = raw.Post("/Server/GetUserData", ticket, "{}");
  EXPECT_EQ(unknown->status, 404);
  EXPECT_EQ(Json::parse(unknown->body)["error"], "UnknownCall");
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
    Task<Json> login = c.android
                           ? BackendClient::Current().LoginWithGooglePlayGamesServices(signIn.GetServerAuthCode(), true)
                           : BackendClient::Current().LoginWithGameCenter("G:remote", true);
    for (int i = 0; i < 5000 && !login.IsCompleted(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      device.Frame();
    }
    ASSERT_TRUE(login.IsCompleted());
    EXPECT_EQ(login.Result()["NewlyCreated"], true);
  }
}

TEST(BackendHttp, AServerThatIsGoneEndsCallsWithConnectionError) {
  platform::testing::DeviceFixture device;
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
  EXPECT_THROW(HttpBackendTransport("https://example:1", 1), std::invalid_argument);
}

}  // namespace
}  // namespace platform::backend
