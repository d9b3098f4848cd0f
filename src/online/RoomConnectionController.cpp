/*
 * Drives one room component through connect, wanted disconnect and automatic reconnect. Connect
 * and the retry in Update both go through StartConnection, which numbers the attempt before
 * handing it to the room; the room's reports come back through two subscriptions. A disconnect
 * report is matched by number against _wantedThrough, and only an unwanted one starts the retry
 * wait. Update must be called regularly for that wait to run out.
 */
#include "online/RoomConnectionController.h"

#include "app/common/StringExtensionMethods.h"
#include "platform/engine/Logger.h"

using platform::room::DisconnectInfo;
using platform::room::RoomClient;

const char* ToString(RoomConnectionController::StateEnum state) {
  switch (state) {
    case RoomConnectionController::StateEnum::Disconnected: return "Disconnected";
    case RoomConnectionController::StateEnum::Connecting: return "Connecting";
    case RoomConnectionController::StateEnum::Connected: return "Connected";
    case RoomConnectionController::StateEnum::Disconnecting: return "Disconnecting";
  }
  return "Unknown";
}

RoomConnectionController::RoomConnectionController(platform::Ref<QyrRealtime> realtime, int maxRetryAmount,
                                                   float retryRaisePas)
    : _maxRetryAmount(maxRetryAmount), _retryTimerRaisePasInSec(retryRaisePas) {
  if (!realtime) {
    platform::LogError("RoomConnectionController::RoomConnectionController : realtimeComponent was null");
    return;
  }
  // A room already held will still send a disconnect report, so it is counted as attempt 1.
  // Without that, the first Connect would also be number 1 and the old room's report would be
  // taken for its end.
  if (realtime->HoldsRoom()) {
    platform::LogError(
        "RoomConnectionController::RoomConnectionController : realtimeComponent already holds a room, only "
        "RoomConnectionController should handle the room connection");
    // That attempt will report too; it is nobody's wanted disconnection.
    _attemptsStarted = 1;
  }
  _realtime = std::move(realtime);
  _connectedToken = _realtime->OnConnected.Subscribe([this](RoomClient& client) { OnRealtimeConnected(client); });
  _disconnectedToken = _realtime->OnDisconnected.Subscribe(
      [this](RoomClient& client, const DisconnectInfo& info) { OnRealtimeDisconnected(client, info); });
}

RoomConnectionController::~RoomConnectionController() {
  // The handlers capture this, so they must be gone before the controller is.
  if (_realtime.Get() != nullptr) {
    _realtime.Get()->OnConnected.Unsubscribe(_connectedToken);
    _realtime.Get()->OnDisconnected.Unsubscribe(_disconnectedToken);
  }
}

void RoomConnectionController::Connect(const std::string& roomId) {
  if (StringExtensionMethods::IsNullOrWhiteSpace(roomId)) {
    platform::LogError("RoomConnectionController::Connect : roomId is empty");
    return;
  }
  // A new request replaces whatever retry was pending, and starts its own count.
  ResetRetry();
  StartConnection(roomId);
}

void RoomConnectionController::StartConnection(const std::string& roomId) {
  // The error does not stop the call: the new attempt replaces the one still running.
  if (_currentState != StateEnum::Disconnected) {
    platform::LogError(std::string("RoomConnectionController::Connect : current state is ") + ToString(_currentState) +
                       ", please disconnect before trying to connect to another room");
  }
  // On a retry roomId refers to _currentRoomId itself; assigning a std::string to itself leaves it
  // unchanged.
  _currentRoomId = roomId;
  // Listeners already see the new room id but still the previous state. The event is raised for
  // retries too.
  OnPotentialRoomOwnerChangeEvent.Invoke();
  _currentState = StateEnum::Connecting;
  if (!_realtime) {
    platform::LogError("RoomConnectionController::Connect : realtimeComponent was null");
    return;
  }
  // The room closes a held or pending attempt before it starts the new one: that one was ended on purpose.
  _wantedThrough = _attemptsStarted;
  // Example: a second Connect while attempt 1 is held sets _wantedThrough to 1 and
  // _attemptsStarted to 2. Report 1 is then ignored and the state stays Connecting, while report 2
  // counts as a drop.
  ++_attemptsStarted;
  _realtime->Connect(roomId);
}

void RoomConnectionController::Disconnect() {
  _currentState = StateEnum::Disconnecting;
  StopRetrying();
  if (!_realtime) return;
  // Set before the room is told to disconnect, so that a report raised inside that call already
  // counts as wanted.
  _wantedThrough = _attemptsStarted;
  if (!_realtime->HoldsRoom()) {
    // Nothing held: the room reports nothing, so the wanted disconnection is already complete.
    _currentState = StateEnum::Disconnected;
    return;
  }
  _realtime->Disconnect();
}

void RoomConnectionController::SimulateUnWantedDisconnection() {
  // _wantedThrough stays as it is, which is why the report that follows is handled as a drop.
  if (_realtime) _realtime->SimulateUnwantedDisconnection();
}

void RoomConnectionController::OnRealtimeConnected(RoomClient& realtime) {
  if (&realtime != _realtime.Get()) {
    platform::LogWarning(
        "RoomConnectionController::OnRealtimeConnected : _realtime instance has changed! is it normal?");
    if (auto* typed = dynamic_cast<QyrRealtime*>(&realtime)) _realtime = platform::Ref<QyrRealtime>::FromThis(typed);
  }
  _realtime->SetDebugLogging(_realtime->_logLevel == 0);
  _currentState = StateEnum::Connected;
  // The next drop starts again with the first wait and a full count.
  ResetRetry();
  OnRealTimeConnectedEvent.Invoke();
}

void RoomConnectionController::OnRealtimeDisconnected(RoomClient&, const DisconnectInfo& info) {
  const std::uint64_t attempt = ++_attemptsReported;
  if (attempt <= _wantedThrough) {
    // The end of an attempt this controller closed; only the latest one says where we are.
    if (attempt == _attemptsStarted) _currentState = StateEnum::Disconnected;
    return;
  }
  // A failed retry also arrives here; the count and the raised wait are kept, so successive
  // failures add up.
  const StateEnum previous = _currentState;
  _currentState = StateEnum::Disconnected;
  if (previous == StateEnum::Disconnecting) return;
  platform::LogInfo(std::string("RoomConnectionController::OnRealtimeDisconnected : room ") + _currentRoomId +
                    " lost (" + platform::room::ToString(info.reason) + (info.message.empty() ? "" : ": ") +
                    info.message + ")");
  OnUnexpectedDisconnectEvent.Invoke();
  StartRetrying();
}

void RoomConnectionController::Update(float deltaTime) {
  if (!_retrying) return;
  _currentRetryTime += deltaTime;
  if (_currentRetryTime < _retryTimer) return;
  ++_currentRetryAmount;
  // With a maximum of 3 and a raise of 1, the waits are 2, 3 and 4 seconds. The first two expiries
  // reconnect; the third brings the count to 3 and gives up.
  if (_currentRetryAmount < _maxRetryAmount) {
    // Stopped before connecting, so that a failure reported during StartConnection can start the
    // next wait. Connect is not used here because it would reset the count.
    StopRetrying();
    IncreaseRetryTimer();
    StartConnection(_currentRoomId);
  } else {
    ResetRetry();
  }
}

void RoomConnectionController::ResetRetry() {
  _retrying = false;
  _currentRetryAmount = 0;
  _retryTimer = FIRST_RETRY_TIMER;
  _currentRetryTime = 0;
}

void RoomConnectionController::StartRetrying() {
  _retrying = true;
  _currentRetryTime = 0;
}

// Ends the wait but keeps the count and the wait's length, unlike ResetRetry.
void RoomConnectionController::StopRetrying() {
  _retrying = false;
  _currentRetryTime = 0;
}

void RoomConnectionController::IncreaseRetryTimer() {
  _retryTimer += _retryTimerRaisePasInSec;
}
