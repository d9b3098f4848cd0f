/*
 * Declares the menu's scene references, the events it raises and the state others can read from
 * it. Controls are wired to events when the component wakes, while toggle values can also be read
 * directly at any time. Two private counters hold the progress of the opening gesture between
 * frames. The references may be left empty: the code checks each one before use.
 */
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

// The hidden testers' menu: opened by tapping _secretZone1 exactly _secretTouchAmountForFirstZone
// times, then _secretZone2 exactly _secretTouchAmountForSecondZone times, with no other press in
// between. It only raises events; the app root and the run act on them.
class DebugCanvasHandler : public platform::Component {
 public:
  platform::Ref<platform::ui::Text> _versionNumberText;
  platform::Ref<platform::ui::Button> _shareLogsButton;
  platform::Ref<platform::ui::Button> _closeButton;
  // The part that Show and OnClose switch on and off; it is hidden on waking.
  platform::Ref<platform::SceneObject> _content;
  platform::Ref<platform::ui::Toggle> _noDamageToggle;
  platform::Ref<platform::ui::Toggle> _noDeathToggle;
  platform::Ref<platform::ui::Toggle> _noEnemiesToggle;
  platform::Ref<platform::ui::Toggle> _oneByOneEnemiesToggle;
  platform::Ref<platform::ui::Button> _simulateRoomDisconnectionButton;
  platform::Ref<platform::ui::RectTransform> _secretZone1;
  platform::Ref<platform::ui::RectTransform> _secretZone2;
  // Both amounts are compared for equality, so extra presses in the first zone spoil the gesture
  // instead of being ignored.
  int _secretTouchAmountForFirstZone = 3;
  int _secretTouchAmountForSecondZone = 2;
  platform::Ref<platform::ui::Text> _currentSpeedText;

  // Raised from the controls' own callbacks; a control left unassigned means its event is not
  // raised by this class.
  platform::Event<> OnShareLogsButtonClickedEvent;
  platform::Event<bool> OnNoDamageToggleEvent;
  platform::Event<bool> OnNoDeathToggleEvent;
  platform::Event<bool> OnNoEnemiesToggleEvent;
  platform::Event<bool> OnOneByOneEnemiesToggleEvent;
  platform::Event<> OnSimulateRoomDisconnectionClickedEvent;

  // These read the toggle itself, for code that starts after the change event was raised; an
  // unassigned toggle reads as false.
  bool NoDamageToggleValue() const { return IsOn(_noDamageToggle); }
  bool NoDeathToggleValue() const { return IsOn(_noDeathToggle); }
  bool NoEnemiesToggleValue() const { return IsOn(_noEnemiesToggle); }
  bool OneByOneEnemiesToggleValue() const { return IsOn(_oneByOneEnemiesToggle); }

  // "v{version} - {bundleVersionCode}".
  void UpdateVersionNumberText(const std::string& version, int bundleVersionCode);
  // "Speed: " and the speed with two decimals in the current culture.
  void UpdateCurrentSpeedText(float newSpeed);
  // Opens the menu directly, without the gesture and without touching its counters.
  void Show();
  void OnClose();
  void ResetSecretGesture();

  // Presses counted so far in the gesture; both return to 0 when it completes or is broken.
  int SecretTouch1() const { return _secretTouch1; }
  int SecretTouch2() const { return _secretTouch2; }

  void Awake() override;
  void Update() override;

 private:
  static bool IsOn(const platform::Ref<platform::ui::Toggle>& toggle) { return toggle && toggle->IsOn(); }
  static bool Contains(const platform::Ref<platform::ui::RectTransform>& zone, platform::Vector2 screenPoint);

  int _secretTouch1 = 0;
  int _secretTouch2 = 0;
};
