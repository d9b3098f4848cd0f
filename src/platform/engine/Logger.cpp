/*
 * Each log call ends in Write, which counts the line, keeps it in a bounded queue, may print it to
 * standard error, and then raises the event for listeners. The print threshold and its mutex are
 * shared by every Logger in the process, while counts and entries belong to one instance. The free
 * functions at the end look up the current device on each call and forward to its log.
 */
#include "platform/engine/Logger.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <stdexcept>

#include "platform/engine/Device.h"

namespace platform {
namespace {

std::atomic<LogLevel> stderrLevel{LogLevel::Warning};
std::mutex stderrMutex;

// Assert and Exception rank as errors, so a threshold of Error still prints them.
LogLevel LevelOf(LogType type) {
  switch (type) {
    case LogType::Log: return LogLevel::Info;
    case LogType::Warning: return LogLevel::Warning;
    default: return LogLevel::Error;
  }
}

}  // namespace

const char* ToString(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

LogLevel ParseLogLevel(std::string_view text) {
  if (text == "info") return LogLevel::Info;
  if (text == "warning") return LogLevel::Warning;
  if (text == "error") return LogLevel::Error;
  if (text == "off") return LogLevel::Off;
  throw std::invalid_argument("unknown log level '" + std::string(text) + "' (info, warning, error, off)");
}

Logger::Logger(std::string source, std::size_t capacity) : source_(std::move(source)), capacity_(capacity) {
  // Write reads entries_.back() after trimming, so at least one entry must survive.
  if (capacity_ == 0) throw std::invalid_argument("Logger: capacity must be at least 1");
}

void Logger::Info(std::string_view message) {
  Write(LogType::Log, message);
}
void Logger::Warning(std::string_view message) {
  Write(LogType::Warning, message);
}
void Logger::Error(std::string_view message) {
  Write(LogType::Error, message);
}
void Logger::Assert(std::string_view message) {
  Write(LogType::Assert, message);
}
void Logger::Exception(std::string_view message) {
  Write(LogType::Exception, message);
}

void Logger::Exception(const std::exception& error, std::string_view context) {
  std::string message(context);
  if (!message.empty()) message += " : ";
  message += error.what();
  Write(LogType::Exception, message);
}

void Logger::Write(LogType type, std::string_view message, std::string_view stackTrace) {
  // Indexed by enumerator value, so a new LogType needs a larger counts_. Trimming never lowers a
  // count, so Count can exceed the entries kept.
  ++counts_[static_cast<int>(type)];
  entries_.push_back(LogEntry{type, std::string(message), std::string(stackTrace)});
  while (entries_.size() > capacity_) entries_.pop_front();

  LogLevel level = stderrLevel.load();
  // Relies on LogLevel being declared in rising severity: at Warning, a Log line maps to Info and
  // is not printed, while an Assert maps to Error and is.
  if (level != LogLevel::Off && LevelOf(type) >= level) {
    std::lock_guard lock(stderrMutex);
    // The precision bounds the read, because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %s: %.*s\n", source_.c_str(), ToString(type), static_cast<int>(message.size()),
                 message.data());
  }

  // A line logged by a handler is still counted, stored and printed, but stops here.
  if (raising_) return;
  raising_ = true;
  try {
    const LogEntry& entry = entries_.back();
    // Copied because a handler that logs can push this entry out of the queue, which happens at
    // once with capacity 1.
    std::string text = entry.message, trace = entry.stackTrace;
    OnLogMessageReceived.Invoke(text, trace, type);
  } catch (...) {
    // Without this reset, one throwing handler would silence the event for good; the exception
    // still reaches whoever logged.
    raising_ = false;
    throw;
  }
  raising_ = false;
}

bool Logger::Contains(LogType type, std::string_view text) const {
  for (const auto& entry : entries_) {
    if (entry.type == type && entry.message.find(text) != std::string::npos) return true;
  }
  return false;
}

void Logger::SetStderrLevel(LogLevel level) {
  stderrLevel.store(level);
}
LogLevel Logger::StderrLevel() {
  return stderrLevel.load();
}

void LogInfo(std::string_view message) {
  Device::Current().GetLog().Info(message);
}
void LogWarning(std::string_view message) {
  Device::Current().GetLog().Warning(message);
}
void LogError(std::string_view message) {
  Device::Current().GetLog().Error(message);
}
void LogException(const std::exception& error, std::string_view context) {
  Device::Current().GetLog().Exception(error, context);
}

}  // namespace platform
