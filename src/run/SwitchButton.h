#pragma once

#include <string>
#include <vector>

#include "platform/audio/EventInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"

class SpriteCharacterPicker;

// The HUD's switch button: its animator state, greyed or coloured elements and pressability follow the
// local switch slot and role; on the driver's device a looping highlight sound plays from the shooter's
// request until the switch starts.
class SwitchButton : public platform::Component {
 public:
  static constexpr const char* DriverIdle = "Driver Idle";
  static constexpr const char* DriverSwitchHighlight = "Driver Switch Highlight";
  static constexpr const char* HintingToSwitchTransition = "Hinting To Switch Transition";
  static constexpr const char* SwitchRequestWaitingIdle = "Switch Request Waiting Idle";
  static constexpr const char* SwitchHighlightIdle = "Switch Highlight Idle";
  static constexpr const char* ShooterIdle = "Shooter Idle";
  static constexpr const char* SwitchRequestHighlightTransition = "Switch Request Highlight Transition";
  static constexpr const char* SwitchRequestWithoutHighlight = "Switch Request Without Highlight";
  static constexpr const char* SwitchRequestFailed = "Switch Request Failed";
  static constexpr const char* BothSwitchAccepted = "Both Switch Accepted";
  static constexpr const char* GREYSCALE = "_Greyscale";

  // Editor references.
  platform::Ref<platform::render::Animator> _buttonAnimator;
  std::string _animatorLayerName;
  std::vector<platform::Ref<SpriteCharacterPicker>> playerHeads;
  platform::Ref<platform::render::Material> switchButtonElementsMaterial;

  platform::Event<> OnButtonClickedEvent;

  void ResetButton(bool isLocalPlayerDriver);
  void SetToIdle(bool isLocalPlayerDriver);
  void SetToRequest(bool isLocalPlayerDriver);
  void SetToSwitching();
  // The shooter's cue that the mate's colour is needed; a request already shown keeps its look.
  void SetToHintingToSwitchTransition();
  void SetToDriverSwitchHighlight();
  void SetToSwitchRequestHighlightTransition();
  void SetToSwitchRequestWithoutHighlight();
  void SetToSwitchRequestFailed();
  // While locked the button cannot be pressed, whatever its state.
  void SetTutoLock(bool locked);
  // Plays the state unless it is already the current one of the layer.
  void PlayAnim(const std::string& name);
  bool IsPlaying(const std::string& name) const;
  void UpdateSprite(bool toGreyed);

  bool HighlightSoundLoopPlaying() const { return _highlightSoundLoopPlaying; }
  bool TutorialLocked() const { return _tutorialLocked; }

  void Awake() override;
  void OnDisable() override;

 private:
  void SetButtonEnabled(bool enabled);
  void StopHighlightSoundLoop();

  platform::Ref<platform::ui::Button> _button;
  platform::audio::EventInstance _highlightSoundLoop;
  bool _highlightSoundLoopPlaying = false;
  bool _tutorialLocked = false;
  int _greyscale = 0;
};
