/*
 * Draws the mate's place in the lobby as either the mate or an invitation. Whether
 * _mateDisplayParams holds a record decides the mode: RefreshMateDisplay fills it, SetInviteMode
 * clears it, and the main button reads it to choose between toggling the kick panel and raising
 * the invite event. _kickPanelShown is the panel's wanted state, which RefreshKickPanel copies to
 * the scene. The button handlers leave a mark that keeps the next Update from closing the panel.
 */
#include "online/MateProfile.h"

#include <utility>

#include "app/common/Utils.h"
#include "platform/engine/Logger.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/RichText.h"

using platform::input::Input;

void MateProfile::Awake() {
  // The main button sits on this component's own scene object, so it is looked up, unlike the kick
  // button.
  _mainButton = GetComponent<platform::ui::Button>();
  if (_mainButton) _mainButton->onClick.AddListener(this, &MateProfile::OnMainButtonClicked);
  if (_kickButton) _kickButton->onClick.AddListener(this, &MateProfile::OnKickButtonClicked);
}

void MateProfile::OnDestroy() {
  if (_mainButton) _mainButton->onClick.RemoveListener(this, &MateProfile::OnMainButtonClicked);
  if (_kickButton) _kickButton->onClick.RemoveListener(this, &MateProfile::OnKickButtonClicked);
}

void MateProfile::Update() {
  // The mark is taken and cleared before any early return, so one button press spares the panel
  // for a single Update and no longer.
  bool pressedHere = std::exchange(_pressedSinceLastFrame, false);
  if (pressedHere || !_kickPanelShown || !Input::GetMouseButtonDown(0) || !_kickPanel) return;
  auto rect = _kickPanel->GetComponent<platform::ui::RectTransform>();
  auto pointer = Input::MousePosition();
  // A panel without a rectangle counts as pressed outside and is hidden.
  if (!rect || !platform::ui::RectTransformUtility::RectangleContainsScreenPoint(*rect, {pointer.x, pointer.y})) {
    HideKickPanel();
  }
}

void MateProfile::RefreshMateDisplay(const std::optional<LobbyPlayerDisplayParams>& params) {
  if (!params) {
    platform::LogWarning("MateProfile::RefreshMateDisplay : Inconsistency, no display params for mate");
    return;
  }
  _mateDisplayParams = params;
  const auto& sets = *_lobbySprites;
  bool blue = params->PlayerColor == PlayerColor::Blue;
  if (_bubble) {
    _bubble->GetSceneObject().SetActive(true);
    _bubble->SetSprite(params->PlayerColor == PlayerColor::Pink ? sets.bubbleSprites.pink : sets.bubbleSprites.blue);
    _bubble->SetAlpha(params->IsConnected ? 1.0f : _disconnectedBubbleColorAlpha);
  }
  if (_background) _background->SetSprite(blue ? sets.backgroundSprites.blue : sets.backgroundSprites.pink);
  headSprite = sets.GetHeadSprites(params->PlayerCharacter, params->PlayerColor);
  if (_head) {
    _head->GetSceneObject().SetActive(true);
    // Connection outranks readiness: a mate with IsReady true but IsConnected false gets the
    // disconnected head, just as its bubble is drawn with the reduced alpha.
    if (!params->IsConnected) {
      _head->SetSprite(headSprite.disconnected);
    } else {
      _head->SetSprite(params->IsReady ? headSprite.ready : headSprite.normal);
    }
  }
  if (_bubbleText) {
    _bubbleText->GetSceneObject().SetActive(true);
    // Undoes the tint that SetInviteMode puts on the same text.
    _bubbleText->color = platform::Color::White();
    // Another player's name: shown as typed, never read as markup.
    _bubbleText->SetText(platform::ui::RichText::Escape(params->DisplayName));
  }
  if (_sideRectangle) _sideRectangle->color = _mateSideColor;
  RefreshKickPanel();
}

// Reuses the mate's widgets. The bubble and head switched off here are switched on again by
// RefreshMateDisplay.
void MateProfile::SetInviteMode() {
  if (_lobbySprites && _background) _background->SetSprite(_lobbySprites->backgroundSprites.addPlayer);
  if (_bubble) _bubble->GetSceneObject().SetActive(false);
  if (_bubbleText) {
    _bubbleText->GetSceneObject().SetActive(true);
    _bubbleText->color = _addFriendTextColor;
    _bubbleText->SetText(Utils::GetTranslationText("join_screen_title", true, "Add a friend"));
  }
  if (_head) _head->GetSceneObject().SetActive(false);
  if (_sideRectangle) _sideRectangle->color = _noMateSideColor;
  // With the record gone, the next click on the main button raises the invite event instead of
  // toggling the panel.
  _mateDisplayParams.reset();
  HideKickPanel();
}

void MateProfile::HideKickPanel() {
  _kickPanelShown = false;
  RefreshKickPanel();
}

void MateProfile::HideIfClickedOutside(const platform::Ref<platform::ui::RectTransform>& uiElement) {
  // An unset or inactive element leaves the panel as it is.
  if (!uiElement || !uiElement->GetSceneObject().ActiveInHierarchy()) return;
  auto pointer = Input::MousePosition();
  // Unlike the test in Update, this one passes the main camera, or null when there is none.
  auto camera = platform::render::Camera::Main();
  if (!platform::ui::RectTransformUtility::RectangleContainsScreenPoint(*uiElement, {pointer.x, pointer.y},
                                                                        camera ? camera.Get() : nullptr)) {
    HideKickPanel();
  }
}

void MateProfile::OnMainButtonClicked() {
  _pressedSinceLastFrame = true;
  if (_mateDisplayParams) {
    _kickPanelShown = !_kickPanelShown;
    RefreshKickPanel();
  } else {
    OnInviteTouchedEvent.Invoke();
  }
}

// Kicking takes two steps: with the panel hidden a click only opens it, and a click while it is
// shown raises the event and then hides it.
void MateProfile::OnKickButtonClicked() {
  _pressedSinceLastFrame = true;
  if (_kickPanelShown) {
    OnKickTouchedEvent.Invoke();
    HideKickPanel();
  } else {
    _kickPanelShown = true;
    RefreshKickPanel();
  }
}

void MateProfile::RefreshKickPanel() {
  if (_kickPanel) _kickPanel->SetActive(_kickPanelShown);
}
