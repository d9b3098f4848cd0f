/*
 * Checks that Logger counts messages, keeps a limited number of them, and survives handlers that
 * log.
 */
#include <gtest/gtest.h>

#include "platform/engine/Logger.h"

namespace platform {
namespace {

TEST(LoggerTest, CountsByTypeAndKeepsTheNewestEntries) {
  // Room for two entries, so the third message pushes out \"one\".
  Logger log("test", 2);
  log.Info("one");
  log.Warning("two");
  log.Error("three");
  // The count still includes the entry that was dropped.
  EXPECT_EQ(log.Count(LogType::Log), 1);
  EXPECT_EQ(log.Count(LogType::Error), 1);
  ASSERT_EQ(log.Entries().size(), 2u);
  EXPECT_EQ(log.Entries().front().message, "two");
  EXPECT_FALSE(log.Contains(LogType::Log, "one"));
}

TEST(LoggerTest, AHandlerThatLogsDoesNotRecurse) {
  Logger log("test");
  int raised = 0;
  log.OnLogMessageReceived.Subscribe([&](const std::string& message, const std::string&, LogType type) {
    ++raised;
    // This nested message is stored but not announced; otherwise the handler would call itself
    // without end.
    log.Info("echo " + message + " " + ToString(type));
  });
  log.Warning("hello");
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(log.Contains(LogType::Log, "echo hello Warning"));
}

TEST(LoggerTest, LevelNamesParseOrAreRefused) {
  EXPECT_EQ(ParseLogLevel("info"), LogLevel::Info);
  EXPECT_EQ(ParseLogLevel("off"), LogLevel::Off);
  EXPECT_THROW(ParseLogLevel("verbose"), std::invalid_argument);
}

}  // namespace
}  // namespace platform
