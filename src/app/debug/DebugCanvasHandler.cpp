/*
 * Wires the menu's controls to the component's events and watches presses for the opening gesture.
 * Awake connects the controls that are assigned and hides the content. Update then feeds each
 * press into two counters, and the completed gesture calls Show.
 */
#include "app/debug/DebugCanvasHandler.h"

#include "platform/input/Input.h"
#include "platform/localisation/Culture.h"
#include "platform/ui/RectTransformUtility.h"

void DebugCanvasHandler::Awake() {
  if (_shareLogsButton) _shareLogsButton->onClick.AddListener([this] { OnShareLogsButtonClickedEvent.Invoke(); });
  if (_closeButton) _closeButton->onClick.AddListener(this, &DebugCanvasHandler::OnClose);
  if (_simulateRoomDisconnectionButton) {
    _simulateRoomDisconnectionButton->onClick.AddListener([this] { OnSimulateRoomDisconnectionClickedEvent.Invoke(); });
  }
  // The listener holds a reference to the member event, so handlers subscribed later are reached
  // too; the toggle reference is used only during the call.
  auto relay = [](const platform::Ref<platform::ui::Toggle>& toggle, platform::Event<bool>& event) {
    if (toggle) toggle->onValueChanged.AddListener([&event](bool value) { event.Invoke(value); });
  };
  relay(_noDamageToggle, OnNoDamageToggleEvent);
  relay(_noDeathToggle, OnNoDeathToggleEvent);
  relay(_noEnemiesToggle, OnNoEnemiesToggleEvent);
  relay(_oneByOneEnemiesToggle, OnOneByOneEnemiesToggleEvent);
  if (_content) _content->SetActive(false);
}

void DebugCanvasHandler::Update() {
  if (!platform::input::Input::GetMouseButtonDown(0)) return;
  platform::Vector3 mouse = platform::input::Input::MousePosition();
  platform::Vector2 press{mouse.x, mouse.y};
  // Tested first, so a press where the zones overlap counts for the first zone.
  if (Contains(_secretZone1, press)) {
    ++_secretTouch1;
    return;
  }
  if (Contains(_secretZone2, press)) {
    // The count must match exactly: with 3 and 2, three presses then two open the menu, but a
    // fourth press in the first zone makes the next one in the second zone start everything over.
    if (_secretTouch1 == _secretTouchAmountForFirstZone) {
      ++_secretTouch2;
    } else {
      ResetSecretGesture();
    }
    if (_secretTouch2 == _secretTouchAmountForSecondZone) {
      // Cleared before showing, so the next opening needs the whole gesture again.
      ResetSecretGesture();
      Show();
    }
    return;
  }
  // A press outside both zones drops any progress.
  ResetSecretGesture();
}

bool DebugCanvasHandler::Contains(const platform::Ref<platform::ui::RectTransform>& zone,
                                  platform::Vector2 screenPoint) {
  // An unassigned zone contains no point, so the gesture cannot be completed without both zones.
  return zone && platform::ui::RectTransformUtility::RectangleContainsScreenPoint(*zone, screenPoint);
}

void DebugCanvasHandler::UpdateVersionNumberText(const std::string& version, int bundleVersionCode) {
  if (_versionNumberText) _versionNumberText->SetText("v" + version + " - " + std::to_string(bundleVersionCode));
}

void DebugCanvasHandler::UpdateCurrentSpeedText(float newSpeed) {
  if (_currentSpeedText) _currentSpeedText->SetText("Speed: " + platform::Culture::Current().FormatFixed(newSpeed, 2));
}

void DebugCanvasHandler::Show() {
  if (_content) _content->SetActive(true);
}

void DebugCanvasHandler::OnClose() {
  if (_content) _content->SetActive(false);
}

void DebugCanvasHandler::ResetSecretGesture() {
  _secretTouch1 = 0;
  _secretTouch2 = 0;
}
