#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"

// Runs the dissolution of the duo: the backend call, the handshake through the two players' replicated
// toggles, the kicked notice, the room guest's move to a room of its own, and the local drop of the pairing.
class DivorceManager {
 public:
  // How long the room handshake may take before this device finishes the un-pairing alone.
  static constexpr double HANDSHAKE_TIMEOUT_SECONDS = 15;
  // Tries of the backend call in all, the later ones after a wait that doubles from the first.
  static constexpr int DIVORCE_CALL_ATTEMPTS = 4;
  static constexpr double DIVORCE_RETRY_FIRST_DELAY_SECONDS = 2;

  // The host runs the time-outs and the call's retries; it owns this manager and outlives it.
  explicit DivorceManager(platform::Component& routineHost);
  ~DivorceManager();
  DivorceManager(const DivorceManager&) = delete;
  DivorceManager& operator=(const DivorceManager&) = delete;

  platform::Event<> OnConnectToLocalRoomRequest;
  platform::Event<> OnHideLoadingScreenRequest;
  platform::Event<> OnRefreshLobbyRequest;
  platform::Event<> OnKickedEvent;
  platform::Event<> OnDivorceConsumedEvent;

  void UpdateIsLocalPlayerRoomOwner(bool isLocalPlayerRoomOwner) { _isLocalPlayerRoomOwner = isLocalPlayerRoomOwner; }
  // Ends once this device's pairing is dropped (the handshake done, or its time-out reached).
  platform::Task<void> OnLocalPlayerRequestDivorce();
  void OnMateDisconnected();
  void OnDivorceRequestReceived();
  void OnDivorceAckReceived();
  void ConsumeDivorce();

  bool IsDivorcing() const { return _divorcing; }
  bool IsWaitingForMateToDisconnect() const { return _waitingForMateToDisconnect; }
  bool IsWaitingForDivorceAck() const { return _waitingForDivorceAck; }

 private:
  void BeginDivorce();
  void StartHandshakeTimeout();
  platform::Routine HandshakeTimeout(std::uint64_t divorceNumber);
  void OnHandshakeTimedOut();
  platform::FireAndForget RetryDivorceCall(std::string mateShortId, std::uint64_t divorceNumber);
  // Whether a pairing later than the one the given un-pairing dissolves is recorded.
  bool NewerPairingRecorded(std::uint64_t divorceNumber, const std::string& mateShortId) const;
  platform::Task<void> WaitRealSeconds(double seconds);
  // Whether the record's pairing is still the one being dissolved.
  bool PairingStillNamesDivorcedMate() const;

  platform::Component& _routineHost;
  bool _isLocalPlayerRoomOwner = false;
  bool _waitingForMateToDisconnect = false;
  bool _waitingForDivorceAck = false;
  bool _divorcing = false;
  // The mate whose pairing this un-pairing drops; a pairing recorded since with someone else stays.
  std::optional<std::string> _divorcedMateShortId;
  std::shared_ptr<platform::TaskCompletionSource<void>> _pairingDropped;
  std::uint64_t _divorceNumber = 0;
  platform::RoutineHandle _timeout;
  // Cleared when this manager goes, so a retry still waiting stops.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
