#pragma once

#include <optional>

#include "online/LobbyPlayerDisplayParams.h"
#include "online/LobbyProfile.h"
#include "platform/engine/Color.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// The mate's lobby profile, or an invitation to add a friend when there is none, with a kick panel.
class MateProfile : public LobbyProfile {
 public:
  platform::Ref<platform::ui::Image> _background;
  platform::Ref<platform::ui::Image> _sideRectangle;
  platform::Ref<platform::SceneObject> _kickPanel;
  platform::Ref<platform::ui::Text> _bubbleText;
  platform::Color _noMateSideColor = platform::Color::White();
  platform::Color _mateSideColor = platform::Color::White();
  platform::Color _addFriendTextColor = platform::Color::White();
  float _disconnectedBubbleColorAlpha = 0.5f;
  platform::Ref<platform::ui::Button> _kickButton;

  platform::Event<> OnKickTouchedEvent;
  platform::Event<> OnInviteTouchedEvent;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Draws the mate; without a record it only warns.
  void RefreshMateDisplay(const std::optional<LobbyPlayerDisplayParams>& params);
  // No mate: the profile becomes the invitation to add a friend.
  void SetInviteMode();
  void HideKickPanel();
  // Hides the kick panel unless the pointer is inside that active element's rectangle.
  void HideIfClickedOutside(const platform::Ref<platform::ui::RectTransform>& uiElement);

  bool KickPanelShown() const { return _kickPanelShown; }
  const std::optional<LobbyPlayerDisplayParams>& MateDisplayParams() const { return _mateDisplayParams; }

 private:
  void OnMainButtonClicked();
  void OnKickButtonClicked();
  void RefreshKickPanel();

  platform::Ref<platform::ui::Button> _mainButton;
  bool _kickPanelShown = false;
  // A press that reached one of the profile's buttons is not a press outside the panel.
  bool _pressedSinceLastFrame = false;
  std::optional<LobbyPlayerDisplayParams> _mateDisplayParams;
};
