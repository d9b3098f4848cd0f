#pragma once

#include <deque>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Logger.h"

// Keeps the newest lines of the current device's log, each stamped "[<UTC time of day>][<type>] : <message>",
// for the shared logs. Lines logged before it exists are not captured.
class QyrLogHandler {
 public:
  // A bound of 0 keeps no line; a negative one is refused with an error log and taken as 0.
  explicit QyrLogHandler(int maxLogsRecordAmount);
  ~QyrLogHandler();
  QyrLogHandler(const QyrLogHandler&) = delete;
  QyrLogHandler& operator=(const QyrLogHandler&) = delete;

  // The captured lines, oldest first, joined with "\n"; empty when none.
  std::string GetAllLogs() const;

 private:
  void OnApplicationLogMessageReceived(const std::string& condition, const std::string& stackTrace,
                                       platform::LogType type);

  platform::Logger& _log;
  platform::EventToken _subscription;
  std::deque<std::string> _logs;
  int _maxLogsRecordAmount;
};
