/*
 * Listens to the device's log from construction to destruction and keeps the stamped lines in a
 * queue that drops its oldest line once the bound is passed.
 */
#include "app/QyrLogHandler.h"

#include "platform/engine/Device.h"
#include "platform/engine/Time.h"

QyrLogHandler::QyrLogHandler(int maxLogsRecordAmount)
    : _log(platform::Device::Current().GetLog()), _maxLogsRecordAmount(maxLogsRecordAmount) {
  // This runs before the subscription, so the error does not enter this handler's own queue.
  if (_maxLogsRecordAmount < 0) {
    _log.Error("QyrLogHandler : the log bound " + std::to_string(maxLogsRecordAmount) +
               " is negative; no line will be kept");
    _maxLogsRecordAmount = 0;
  }
  _subscription = _log.OnLogMessageReceived.Subscribe(
      [this](const std::string& condition, const std::string& stackTrace, platform::LogType type) {
        OnApplicationLogMessageReceived(condition, stackTrace, type);
      });
}

QyrLogHandler::~QyrLogHandler() {
  // The subscribed lambda captures `this`, so it must not outlive the object.
  _log.OnLogMessageReceived.Unsubscribe(_subscription);
}

void QyrLogHandler::OnApplicationLogMessageReceived(const std::string& condition, const std::string& /*stackTrace*/,
                                                    platform::LogType type) {
  std::string time = platform::CurrentTime().UtcNow().TimeOfDayText();
  _logs.push_back("[" + time + "][" + platform::ToString(type) + "] : " + condition);
  // Each call adds one line, so removing one holds the bound: with 2, a third line pushes out the
  // first; with 0, the new line goes at once.
  if (static_cast<int>(_logs.size()) > _maxLogsRecordAmount) _logs.pop_front();
}

std::string QyrLogHandler::GetAllLogs() const {
  std::string all;
  for (std::size_t i = 0; i < _logs.size(); ++i) {
    if (i > 0) all += '\n';
    all += _logs[i];
  }
  return all;
}
