/*
 * Switches one portrait between two modes, told apart by whether _playerDisplayParams holds a
 * record. With a record it shows the head and a bubble in the player's colour, and a touch opens
 * or closes the kick sprite; without one it shows the add bubble, and a touch raises the invite
 * event. The drawing helpers read the stored record, so it must be set or cleared before they run.
 */
#include "online/LobbyCarPortrait.h"

#include "platform/engine/Logger.h"

void LobbyCarPortrait::SetCamera(const platform::Ref<platform::render::Camera>& camera) {
  _cameraTransform = camera ? camera->GetSceneObjectRef() : platform::Ref<platform::SceneObject>();
}

// Copies the camera's direction instead of aiming at its position, so the portrait stays parallel
// to the view. An empty camera leaves the rotation as it is.
void LobbyCarPortrait::LateUpdate() {
  if (_cameraTransform) GetTransform().SetForward(_cameraTransform->GetTransform().Forward());
}

void LobbyCarPortrait::RefreshDisplay(const std::optional<LobbyPlayerDisplayParams>& params) {
  if (!params) {
    platform::LogWarning(
        "LobbyCarPortrait::RefreshDisplay : Inconsistency, no display params, use SetInviteMode instead");
    return;
  }
  _playerDisplayParams = params;
  UpdatePlayerHeadSprite();
  if (_bubble && _lobbySprites) {
    const auto& bubbles = _lobbySprites->carBubbleSprites;
    _bubble->SetSprite(params->PlayerColor == PlayerColor::Blue ? bubbles.blue : bubbles.pink);
  }
  SetBubbleScale(_headBubbleScale);
  RefreshKickPanel();
}

void LobbyCarPortrait::UpdatePlayerHeadSprite() {
  if (!_playerDisplayParams) {
    platform::LogWarning(
        "LobbyCarPortrait::UpdatePlayerHeadSprite : Cannot update player head sprite, as _playerDisplayParams is null");
    return;
  }
  if (!_head || !_lobbySprites) return;
  const auto& set =
      _lobbySprites->GetHeadSprites(_playerDisplayParams->PlayerCharacter, _playerDisplayParams->PlayerColor);
  // SetInviteMode turns the head off, so it has to be turned on again here.
  _head->GetSceneObject().SetActive(true);
  // Disconnected wins over ready: a record with IsConnected false and IsReady true still shows the
  // disconnected head.
  if (!_playerDisplayParams->IsConnected) {
    _head->SetSprite(set.disconnected);
  } else {
    _head->SetSprite(_playerDisplayParams->IsReady ? set.carReady : set.normal);
  }
}

void LobbyCarPortrait::SetInviteMode() {
  _playerDisplayParams.reset();
  // An empty seat is touchable whatever SetClickable was last given.
  _isPortraitClickable = true;
  if (_bubble && _lobbySprites) _bubble->SetSprite(_lobbySprites->carBubbleSprites.add);
  SetBubbleScale(_inviteBubbleScale);
  if (_head) _head->GetSceneObject().SetActive(false);
  HideKickPanel();
}

void LobbyCarPortrait::HideKickPanel() {
  _kickPanelShown = false;
  RefreshKickPanel();
}

bool LobbyCarPortrait::TryTouch(const platform::Ref<platform::SceneObject>& hitObject) {
  if (!_isPortraitClickable || !hitObject) return false;
  bool onSelf = hitObject == GetSceneObjectRef();
  bool onKick = _kick && hitObject == _kick->GetSceneObjectRef();
  if (!onSelf && !onKick) return false;
  if (!_playerDisplayParams) {
    OnInviteTouchedEvent.Invoke();
    return true;
  }
  // The first touch only opens the panel. With it open, a touch on the kick sprite raises the
  // event and closes it, while a touch on the portrait itself just closes it.
  if (onKick && _kickPanelShown) OnKickTouchedEvent.Invoke();
  _kickPanelShown = !_kickPanelShown;
  RefreshKickPanel();
  return true;
}

void LobbyCarPortrait::RefreshKickPanel() {
  if (_kick) {
    _kick->GetSceneObject().SetActive(_kickPanelShown);
    if (_lobbySprites && _playerDisplayParams) {
      const auto& bubbles = _lobbySprites->carBubbleSprites;
      _kick->SetSprite(_playerDisplayParams->PlayerColor == PlayerColor::Blue ? bubbles.blueKick : bubbles.pinkKick);
    }
  }
  // The bubble and the kick sprite take turns: one is hidden whenever the other is shown.
  if (_bubble) _bubble->GetSceneObject().SetActive(!_kickPanelShown);
}

void LobbyCarPortrait::SetBubbleScale(float scale) {
  if (_bubble) _bubble->GetTransform().SetLocalScale({scale, scale, 1});
}
