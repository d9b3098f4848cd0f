/*
 * Derives one state from the players registry, stores it and draws from it. Refresh runs
 * ComputeState and then Redraw, and the click handlers act on the stored state, so a click does
 * what the button last showed even if the registry has changed since. Joining, getting ready and
 * cancelling go out as events, while sharing the code is handled here.
 */
#include "online/LobbyMainButton.h"

#include "app/common/RichTextExtensionMethods.h"
#include "app/common/Utils.h"
#include "online/GameCodeSharer.h"
#include "online/PlayersManager.h"
#include "online/UserDataManager.h"
#include "platform/engine/Logger.h"

using State = LobbyMainButton::LobbyButtonStateEnum;

namespace {
void SetActive(const platform::Ref<platform::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void LobbyMainButton::Awake() {
  // Both buttons are looked up on their containers here, so the containers must be set before
  // Awake for clicks to be heard.
  if (_mainButtonContainer) _mainButton = _mainButtonContainer->GetComponent<platform::ui::Button>();
  if (_waitingForMate) _waitingForMateButton = _waitingForMate->GetComponent<platform::ui::Button>();
  if (_mainButton) _mainButton->onClick.AddListener(this, &LobbyMainButton::OnMainButtonClick);
  if (_waitingForMateButton) {
    _waitingForMateButton->onClick.AddListener(this, &LobbyMainButton::OnWaitingForMateButtonClick);
  }
}

void LobbyMainButton::OnDestroy() {
  if (_mainButton) _mainButton->onClick.RemoveListener(this, &LobbyMainButton::OnMainButtonClick);
  if (_waitingForMateButton) {
    _waitingForMateButton->onClick.RemoveListener(this, &LobbyMainButton::OnWaitingForMateButtonClick);
  }
}

// The order of the tests is the rule. A mate who is gone or disconnected outranks any ready flag,
// and the mate's readiness is tested before the local one: with both players ready the result is
// MateReady, not ReadyWaitForMate.
State LobbyMainButton::ComputeState() {
  auto& players = PlayersManager::Instance();
  if (!players.HasMate()) return State::NoMate;
  if (!players.IsMateConnected()) return State::MateDisconnected;
  if (players.IsMatePlayerInGameplay()) return State::WaitForMateIsBackToLobby;
  if (players.IsMateInLobbyReady()) return State::MateReady;
  if (players.IsLocalPlayerInLobbyReady()) return State::ReadyWaitForMate;
  return State::CanReady;
}

void LobbyMainButton::Refresh() {
  _displayMode = ComputeState();
  Redraw();
}

void LobbyMainButton::Redraw() {
  State mode = _displayMode;
  // mainOn and waitingOn are never both true, and MateDisconnected turns both off, leaving only
  // its own object shown.
  bool mainOn = mode == State::MateReady || mode == State::CanReady || mode == State::NoMate;
  bool waitingOn = mode == State::ReadyWaitForMate || mode == State::WaitForMateIsBackToLobby;
  SetActive(_mainButtonContainer, mainOn);
  SetActive(_waitingForMate, waitingOn);
  // While waiting for the mate's ready, the button stays clickable because a click cancels the
  // local ready. While the mate is still in a game there is nothing to cancel, so it is disabled.
  if (_waitingForMateButton && waitingOn) _waitingForMateButton->SetInteractable(mode == State::ReadyWaitForMate);
  SetActive(_mateDisconnected, mode == State::MateDisconnected);
  if (_topText) _topText->GetSceneObject().SetActive(mode == State::NoMate);
  SetActive(_lightning, mode == State::MateReady);
  SetActive(_star, mode == State::MateReady);
  if (!_buttonText) return;
  using RichTextExtensionMethods::WithStyle;
  switch (mode) {
    case State::MateReady:
      _buttonText->SetText(WithStyle(Utils::GetTranslationText("join_game", true, "Join"), _baseTextStyle));
      break;
    case State::CanReady:
      _buttonText->SetText(WithStyle(Utils::GetTranslationText("start_play", true, "Play"), _baseTextStyle));
      break;
    case State::NoMate:
      _buttonText->SetText(WithStyle(Utils::GetTranslationText("player_code", true, "Mate code : "), _altTextStyle) +
                           " " + WithStyle(UserDataManager::userData->shortId, _altHighlightedTextStyle));
      break;
    // The other states hide the main button's container, so its old text can stay.
    default: break;
  }
}

// Only the three states that show the main button have an action; a click in another state is
// logged and ignored.
void LobbyMainButton::OnMainButtonClick() {
  switch (_displayMode) {
    case State::NoMate: GameCodeSharer::ShareCode(UserDataManager::userData->shortId); break;
    case State::CanReady: OnReadyClickEvent.Invoke(); break;
    case State::MateReady: OnJoinClickEvent.Invoke(); break;
    default:
      platform::LogWarning("LobbyMainButton::OnMainButtonClick : current button state is " +
                           platform::EnumToString(_displayMode) + ", we should not be able to click main button");
  }
}

// Cancels the local ready, which makes sense only in ReadyWaitForMate.
void LobbyMainButton::OnWaitingForMateButtonClick() {
  if (_displayMode == State::ReadyWaitForMate) {
    OnUnReadyClickEvent.Invoke();
    return;
  }
  platform::LogWarning("LobbyMainButton::OnWaitingForMateButtonClick : current button state is " +
                       platform::EnumToString(_displayMode) + ", we should not be able to click WaitingForMateButton");
}
