/*
 * Ends a pairing on the backend, with the mate and in this device's own record. A local request
 * calls the backend first, then starts a handshake with a connected mate or finishes at once; a
 * mate's request enters the same state from the other side. BeginDivorce opens an un-pairing and
 * ConsumeDivorce closes it, whichever path gets there. The number taken at the start lets code
 * that resumes after a wait tell whether it still concerns the current un-pairing.
 */
#include "online/DivorceManager.h"

#include "app/screens/LoadingScreen.h"
#include "online/PlayersManager.h"
#include "online/UserDataManager.h"
#include "platform/engine/Logger.h"

namespace {
// Returns a reference so that ConsumeDivorce can reset the stored pairing itself.
std::optional<PairedWithData>& RecordedPairing() {
  return UserDataManager::userData->pairedWith;
}

std::optional<std::string> MateShortIdOf(const std::optional<PairedWithData>& pairing) {
  if (!pairing) return std::nullopt;
  return pairing->mateShortId;
}
}  // namespace

DivorceManager::DivorceManager(platform::Component& routineHost) : _routineHost(routineHost) {
  // The registry lives as long as the device, longer than this manager: its handlers check that we are still here.
  auto& players = PlayersManager::Instance();
  // The flag is captured as a shared pointer, so it stays readable after this object is gone.
  players.OnDivorceRequestReceivedEvent.Subscribe([alive = _alive, this] {
    if (*alive) OnDivorceRequestReceived();
  });
  players.OnDivorceAckReceivedEvent.Subscribe([alive = _alive, this] {
    if (*alive) OnDivorceAckReceived();
  });
}

DivorceManager::~DivorceManager() {
  *_alive = false;
}

void DivorceManager::BeginDivorce() {
  _divorcing = true;
  ++_divorceNumber;
  // The mate's id is noted now so that a different pairing recorded later can be recognised and
  // kept.
  _divorcedMateShortId = MateShortIdOf(RecordedPairing());
  _pairingDropped = std::make_shared<platform::TaskCompletionSource<void>>();
  StartHandshakeTimeout();
}

platform::Task<void> DivorceManager::OnLocalPlayerRequestDivorce() {
  if (_divorcing || !RecordedPairing()) {
    platform::LogWarning("AppController::OnRequestDivorce : already divorcing or player has no mate");
    co_return;
  }
  // These copies are taken before the first wait because ConsumeDivorce may run during the backend
  // call, clearing the mate's id and moving the completion source away.
  std::shared_ptr<bool> alive = _alive;
  BeginDivorce();
  std::uint64_t divorceNumber = _divorceNumber;
  platform::Task<void> pairingDropped = _pairingDropped->GetTask();
  std::string mateShortId = _divorcedMateShortId.value_or("");
  LoadingScreen::ShowOld("");

  bool divorced = co_await UserDataManager::Divorce();
  if (!*alive) co_return;
  if (!divorced) {
    platform::LogWarning("AppController::OnRequestDivorce : divorce raised an error");
    // The local drop goes on; the backend is asked again so that it does not keep the duo alive.
    RetryDivorceCall(mateShortId, divorceNumber);
  }
  // The mate's own request or the time-out may have finished this un-pairing during the call.
  if (_divorcing && divorceNumber == _divorceNumber) {
    auto& players = PlayersManager::Instance();
    if (players.IsMateConnected()) {
      // The owner keeps the room and waits for the guest to leave; the guest waits for an ack
      // before moving. The flag is set before the request goes out, so an answer finds it ready.
      if (_isLocalPlayerRoomOwner) {
        _waitingForMateToDisconnect = true;
      } else {
        _waitingForDivorceAck = true;
      }
      players.RequestDivorce();
    } else {
      // With no connected mate there is nobody to answer, so the un-pairing ends here without a
      // handshake.
      players.ClearMate();
      ConsumeDivorce();
      if (_isLocalPlayerRoomOwner) {
        OnRefreshLobbyRequest.Invoke();
        OnHideLoadingScreenRequest.Invoke();
      } else {
        OnConnectToLocalRoomRequest.Invoke();
      }
    }
  }
  co_await pairingDropped;
}

void DivorceManager::OnDivorceRequestReceived() {
  // If both players asked, this device is already divorcing: the kicked notice is skipped and the
  // running un-pairing goes on.
  if (!_divorcing) {
    LoadingScreen::ShowOld("");
    OnKickedEvent.Invoke();
    BeginDivorce();
  }
  if (_isLocalPlayerRoomOwner) {
    _waitingForMateToDisconnect = true;
    return;
  }
  // A guest finishes at once, since its own departure is what the owner waits for.
  ConsumeDivorce();
  OnConnectToLocalRoomRequest.Invoke();
}

void DivorceManager::OnDivorceAckReceived() {
  if (!_divorcing) {
    platform::LogError("AppController::OnDivorceAckReceived : not divorcing");
    return;
  }
  if (_isLocalPlayerRoomOwner) {
    platform::LogError("AppController::OnDivorceAckReceived : inconsistency: ack received while being room owner");
    ConsumeDivorce();
    return;
  }
  if (!_waitingForDivorceAck) {
    platform::LogWarning("AppController::OnDivorceAckReceived : was divorcing but not waiting for ack");
  }
  // Raised before the state is reset, so handlers still see IsDivorcing() as true here, unlike in
  // OnDivorceRequestReceived.
  OnConnectToLocalRoomRequest.Invoke();
  ConsumeDivorce();
}

void DivorceManager::OnMateDisconnected() {
  if (!_divorcing) return;
  // An unexpected disconnection is only logged; the un-pairing is still completed below.
  if (!_waitingForMateToDisconnect) {
    platform::LogWarning("AppController::OnMateDisconnected : was divorcing but not waiting for disconnection");
  }
  PlayersManager::Instance().ClearMate();
  ConsumeDivorce();
  OnHideLoadingScreenRequest.Invoke();
}

bool DivorceManager::PairingStillNamesDivorcedMate() const {
  auto recorded = MateShortIdOf(RecordedPairing());
  // The has_value test matters because two empty optionals compare equal.
  return recorded.has_value() && recorded == _divorcedMateShortId;
}

void DivorceManager::ConsumeDivorce() {
  // While un-pairing from "A", a recorded "A" is reset but a recorded "B" is kept; with no
  // un-pairing running, the record is reset whoever it names.
  if (!_divorcing || PairingStillNamesDivorcedMate()) {
    RecordedPairing().reset();
  } else if (RecordedPairing()) {
    platform::LogWarning("DivorceManager::ConsumeDivorce : a pairing with " +
                         MateShortIdOf(RecordedPairing()).value_or("") +
                         " was recorded since the un-pairing began; it is kept");
  }
  _waitingForMateToDisconnect = false;
  _waitingForDivorceAck = false;
  _divorcing = false;
  _divorcedMateShortId.reset();
  if (_timeout) {
    _routineHost.StopRoutine(_timeout);
    _timeout = {};
  }
  // Moved out before the event, so a handler that begins another un-pairing gets its own
  // completion source, which the last line does not complete.
  auto dropped = std::move(_pairingDropped);
  OnDivorceConsumedEvent.Invoke();
  if (dropped) dropped->TrySetResult();
}

void DivorceManager::StartHandshakeTimeout() {
  if (_timeout) _routineHost.StopRoutine(_timeout);
  _timeout = _routineHost.StartRoutine(HandshakeTimeout(_divorceNumber));
}

platform::Routine DivorceManager::HandshakeTimeout(std::uint64_t divorceNumber) {
  co_await platform::WaitForSecondsRealtime{HANDSHAKE_TIMEOUT_SECONDS};
  // A timer from an earlier un-pairing fails the number test and does nothing.
  if (_divorcing && divorceNumber == _divorceNumber) {
    // Cleared first so that ConsumeDivorce does not try to stop the routine it is running in.
    _timeout = {};
    OnHandshakeTimedOut();
  }
}

void DivorceManager::OnHandshakeTimedOut() {
  platform::LogWarning("DivorceManager : the un-pairing handshake did not end within " +
                       std::to_string(static_cast<int>(HANDSHAKE_TIMEOUT_SECONDS)) +
                       " s; this device finishes it alone");
  PlayersManager::Instance().ClearMate();
  ConsumeDivorce();
  OnHideLoadingScreenRequest.Invoke();
  if (_isLocalPlayerRoomOwner) {
    OnRefreshLobbyRequest.Invoke();
  } else {
    OnConnectToLocalRoomRequest.Invoke();
  }
}

platform::Task<void> DivorceManager::WaitRealSeconds(double seconds) {
  platform::TaskCompletionSource<void> done;
  // The lambda takes parameters instead of captures: they are copied into the coroutine's frame,
  // whereas captures would vanish with the lambda when this function returns.
  auto wait = [](platform::TaskCompletionSource<void> tcs, double delay) -> platform::Routine {
    co_await platform::WaitForSecondsRealtime{delay};
    tcs.TrySetResult();
  };
  _routineHost.StartRoutine(wait(done, seconds));
  return done.GetTask();
}

bool DivorceManager::NewerPairingRecorded(std::uint64_t divorceNumber, const std::string& mateShortId) const {
  auto recorded = MateShortIdOf(RecordedPairing());
  if (!recorded) return false;
  // Once this un-pairing has dropped its pairing here, whatever is recorded came later, even with the same mate.
  const bool stillDropping = _divorcing && _divorceNumber == divorceNumber;
  // While "A" is being dropped, a recorded "A" is the old pairing and "B" a newer one; afterwards
  // even "A" counts as newer.
  return !stillDropping || *recorded != mateShortId;
}

platform::FireAndForget DivorceManager::RetryDivorceCall(std::string mateShortId, std::uint64_t divorceNumber) {
  std::shared_ptr<bool> alive = _alive;
  double delay = DIVORCE_RETRY_FIRST_DELAY_SECONDS;
  // The request itself was try 1, so tries 2, 3 and 4 follow waits of 2, 4 and 8 seconds.
  for (int attempt = 2; attempt <= DIVORCE_CALL_ATTEMPTS; ++attempt, delay *= 2) {
    co_await WaitRealSeconds(delay);
    // The local copy of the flag is tested before any member is touched, as the manager may have
    // gone during the wait.
    if (!*alive) co_return;
    // A pairing recorded since belongs to a new duo, which a late call would dissolve on the backend.
    if (NewerPairingRecorded(divorceNumber, mateShortId)) {
      platform::LogWarning("DivorceManager::RetryDivorceCall : a new pairing was recorded; the call is not sent again");
      co_return;
    }
    if (co_await UserDataManager::Divorce()) {
      platform::LogInfo("DivorceManager::RetryDivorceCall : the backend dropped the pairing with " + mateShortId +
                        " at try " + std::to_string(attempt));
      co_return;
    }
    if (!*alive) co_return;
    platform::LogWarning("AppController::OnRequestDivorce : divorce raised an error");
  }
  platform::LogError("DivorceManager::RetryDivorceCall : the backend still holds the pairing with " + mateShortId +
                     " after " + std::to_string(DIVORCE_CALL_ATTEMPTS) + " tries");
}
