#pragma once

#include <optional>

#include "online/LobbyPlayerDisplayParams.h"
#include "online/LobbySprites.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

// One floating portrait over a seat of the lobby car: a player's head, or an invitation to add a mate.
// Its object carries a box collider, which the portraits handler's touch ray hits.
class LobbyCarPortrait : public platform::Component {
 public:
  platform::Ref<LobbySprites> _lobbySprites;
  platform::Ref<platform::render::SpriteRenderer> _head;
  platform::Ref<platform::render::SpriteRenderer> _bubble;
  platform::Ref<platform::render::SpriteRenderer> _kick;
  float _inviteBubbleScale = 1;
  float _headBubbleScale = 1;

  platform::Event<> OnKickTouchedEvent;
  platform::Event<> OnInviteTouchedEvent;

  void LateUpdate() override;

  void SetCamera(const platform::Ref<platform::render::Camera>& camera);
  void RefreshDisplay(const std::optional<LobbyPlayerDisplayParams>& params);
  void SetInviteMode();
  void SetClickable(bool clickable) { _isPortraitClickable = clickable; }
  void HideKickPanel();
  // Reacts when touchable and the hit object is its own or its kick sprite's; returns whether it did.
  bool TryTouch(const platform::Ref<platform::SceneObject>& hitObject);

  bool IsClickable() const { return _isPortraitClickable; }
  bool KickPanelShown() const { return _kickPanelShown; }
  bool InInviteMode() const { return !_playerDisplayParams.has_value(); }
  const std::optional<LobbyPlayerDisplayParams>& PlayerDisplayParams() const { return _playerDisplayParams; }

 private:
  void UpdatePlayerHeadSprite();
  void RefreshKickPanel();
  void SetBubbleScale(float scale);

  platform::Ref<platform::SceneObject> _cameraTransform;
  bool _kickPanelShown = false;
  bool _isPortraitClickable = false;
  std::optional<LobbyPlayerDisplayParams> _playerDisplayParams;
};
