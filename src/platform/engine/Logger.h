#pragma once

#include <cstddef>
#include <deque>
#include <exception>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"

namespace platform {

// The type names the application-wide log-message event carries.
enum class LogType { Error, Assert, Warning, Log, Exception };
const char* ToString(LogType type);

// Lowest severity written to standard error.
enum class LogLevel { Info, Warning, Error, Off };
// Reads "info", "warning", "error" or "off"; anything else is refused with std::invalid_argument.
LogLevel ParseLogLevel(std::string_view text);

struct LogEntry {
  LogType type;
  std::string message;
  std::string stackTrace;
};

// One log: a device's, or a server's. Keeps the newest entries and counts by type.
class Logger {
 public:
  explicit Logger(std::string source, std::size_t capacity = 4096);

  void Info(std::string_view message);
  void Warning(std::string_view message);
  void Error(std::string_view message);
  void Assert(std::string_view message);
  // An exception caught by the engine or a task, with where it was caught.
  void Exception(const std::exception& error, std::string_view context);
  void Exception(std::string_view message);
  void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

  // Raised for every line (message, stack trace, type). A handler that logs does not recurse.
  Event<const std::string&, const std::string&, LogType> OnLogMessageReceived;

  int Count(LogType type) const { return counts_[static_cast<int>(type)]; }
  const std::deque<LogEntry>& Entries() const { return entries_; }
  // Whether a kept entry of this type contains the text.
  bool Contains(LogType type, std::string_view text) const;
  const std::string& Source() const { return source_; }

  // The process-wide level of what goes to standard error (default: warnings).
  static void SetStderrLevel(LogLevel level);
  static LogLevel StderrLevel();

 private:
  std::string source_;
  std::size_t capacity_;
  std::deque<LogEntry> entries_;
  int counts_[5] = {};
  bool raising_ = false;
};

// The current device's log.
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(const std::exception& error, std::string_view context);

}  // namespace platform
