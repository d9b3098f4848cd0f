#include <gtest/gtest.h>

#include "../../../fuzz/BackendFuzzInputs.h"
#include "platform/FuzzCorpus.h"

namespace platform::backend {
namespace {

using platform::testing::FuzzCorpusFiles;
using platform::testing::ReadFuzzInput;

// The fuzz target's seed corpus and every crash it found, replayed through the same checks.
TEST(BackendFuzzCorpusTest, EveryCorpusInputGetsWellFormedRepliesAndNoFault) {
  fuzz::FuzzServer server;
  const auto files = FuzzCorpusFiles("backend");
  ASSERT_FALSE(files.empty());
  for (auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    const auto bytes = ReadFuzzInput(file);
    EXPECT_EQ(server.Run(bytes.data(), bytes.size()), "");
  }
}

// A parameter nested ~100,000 deep (well under the body limit) overflowed the stack when the server
// copied it for the cloud function; a body that deep is now refused as the client's error.
TEST(BackendFuzzCorpusTest, DeeplyNestedBodyIsRefusedNotAStackOverflow) {
  fuzz::FuzzServer server;
  const std::size_t depth = 100'000;
  const std::string parameter = "{\"a\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
  BackendReply reply =
      server.Server().Handle("ExecuteFunction", server.FunctionBody("GetFriends", parameter), server.Caller().ticket);
  EXPECT_EQ(reply.status, 400) << reply.Text().substr(0, 300);
  EXPECT_EQ(reply.envelope.value("error", ""), "InvalidParams");
  EXPECT_TRUE(reply.envelope["errorDetails"].contains("body")) << reply.Text().substr(0, 300);

  // The same through the fuzz input, and a body just inside the limit still runs.
  std::vector<std::uint8_t> input;
  fuzz::AppendCall(input, fuzz::CallIndex("ExecuteFunction", "GetFriends"),
                   "{\"a\":" + std::string(30'000, '[') + std::string(30'000, ']') + "}");
  EXPECT_EQ(server.Run(input.data(), input.size()), "");
  const std::string nested = std::string(62, '[') + std::string(62, ']');
  EXPECT_EQ(server.Server()
                .Handle("ExecuteFunction", server.FunctionBody("GetFriends", "{\"a\":" + nested + "}"),
                        server.Caller().ticket)
                .status,
            200);
}

// The checks are not vacuous: a server fault and a faulting cloud function are both reported.
TEST(BackendFuzzCorpusTest, TheChecksReportAFaultingServer) {
  fuzz::FuzzServer server;
  std::vector<std::uint8_t> titleData;
  fuzz::AppendCall(titleData, fuzz::CallIndex("GetTitleData"), "{}");
  std::vector<std::uint8_t> friends;
  fuzz::AppendCall(friends, fuzz::CallIndex("ExecuteFunction", "GetFriends"), "");
  ASSERT_EQ(server.Run(titleData.data(), titleData.size()), "");
  ASSERT_EQ(server.Run(friends.data(), friends.size()), "");

  server.Server().InjectFailure({.call = "GetTitleData", .times = 1});
  EXPECT_NE(server.Run(titleData.data(), titleData.size()).find("the server faulted"), std::string::npos);
  server.Server().RegisterFunction("GetFriends",
                                   [](FunctionContext&) -> std::optional<Json> { throw std::out_of_range("fault"); });
  EXPECT_NE(server.Run(friends.data(), friends.size()).find("a cloud function faulted"), std::string::npos);
}

}  // namespace
}  // namespace platform::backend
