#pragma once

#include <cstdint>
#include <string>

#include "online/QyrRealtime.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

// Keeps the device in at most one room: connects by id, disconnects on request, and reconnects
// to the same room by itself after a drop, with a growing wait and a bounded number of attempts.
class RoomConnectionController {
 public:
  enum class StateEnum : std::int32_t { Disconnected = 0, Connecting = 1, Connected = 2, Disconnecting = 3 };

  static constexpr float FIRST_RETRY_TIMER = 2.0f;

  // realtime: the room component this controller alone drives. maxRetryAmount: expiries of the
  // wait before giving up; retryRaisePas: seconds added to the wait after each attempt.
  RoomConnectionController(platform::Ref<QyrRealtime> realtime, int maxRetryAmount, float retryRaisePas);
  ~RoomConnectionController();
  RoomConnectionController(const RoomConnectionController&) = delete;
  RoomConnectionController& operator=(const RoomConnectionController&) = delete;

  // Starts a connection to roomId; stops a pending retry.
  void Connect(const std::string& roomId);
  // A wanted disconnection: no retry follows.
  void Disconnect();
  // Ends the connection as a drop would, so the retry runs as for a real one.
  void SimulateUnWantedDisconnection();
  // Drives the retry; deltaTime is the unscaled frame time in seconds.
  void Update(float deltaTime);

  void ResetRetry();
  void StartRetrying();
  void StopRetrying();
  void IncreaseRetryTimer();

  const std::string& CurrentRoomId() const { return _currentRoomId; }
  bool IsDisconnected() const { return _currentState == StateEnum::Disconnected; }
  StateEnum CurrentState() const { return _currentState; }
  bool IsRetrying() const { return _retrying; }
  int CurrentRetryAmount() const { return _currentRetryAmount; }
  float RetryTimer() const { return _retryTimer; }

  platform::Event<> OnRealTimeConnectedEvent;
  platform::Event<> OnPotentialRoomOwnerChangeEvent;
  platform::Event<> OnUnexpectedDisconnectEvent;

 private:
  void StartConnection(const std::string& roomId);
  void OnRealtimeConnected(platform::room::RoomClient& realtime);
  void OnRealtimeDisconnected(platform::room::RoomClient& realtime, const platform::room::DisconnectInfo& info);

  platform::Ref<QyrRealtime> _realtime;
  std::string _currentRoomId;
  StateEnum _currentState = StateEnum::Disconnected;
  bool _retrying = false;
  int _maxRetryAmount = 0;
  int _currentRetryAmount = 0;
  float _retryTimer = FIRST_RETRY_TIMER;
  float _currentRetryTime = 0;
  float _retryTimerRaisePasInSec = 0;

  // Connection generations: every attempt handed to the room ends with exactly one report, in
  // order, so the n-th report belongs to the n-th attempt. Reports of attempts up to
  // _wantedThrough were ended on purpose (a Disconnect, or a Connect replacing them).
  std::uint64_t _attemptsStarted = 0;
  std::uint64_t _attemptsReported = 0;
  std::uint64_t _wantedThrough = 0;
  platform::EventToken _connectedToken;
  platform::EventToken _disconnectedToken;
};

const char* ToString(RoomConnectionController::StateEnum state);
