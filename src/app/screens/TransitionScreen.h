#pragma once

#include <string>
#include <vector>

#include "app/screens/PlayersHeadsDisplay.h"
#include "app/screens/QyrScreen.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/gameevents/GameEvent.h"
#include "platform/render/AnimationEventReceiver.h"
#include "platform/render/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

struct TransitionScreenInitParams {
  // Shows the players' heads and the car variant's animation objects.
  bool withCar = false;
  // Empty hides the caption.
  std::string text;
};

// The animated curtain at the start of a run. Its animation calls back when the curtain is fully closed
// and when the transition has finished; each raises its shared game event.
class TransitionScreen : public QyrScreen<TransitionScreenInitParams>, public platform::render::AnimationEventReceiver {
 public:
  using InitParams = TransitionScreenInitParams;

  // The animator triggers, by the device's id of their names.
  static int ShowKey() { return platform::render::Animator::StringToHash("Show"); }
  static int HideKey() { return platform::render::Animator::StringToHash("Hide"); }

  std::vector<platform::Ref<platform::SceneObject>> animationObjects;
  platform::Ref<platform::ui::Text> text;
  platform::Ref<PlayersHeadsDisplay> headsDisplay;
  platform::gameevents::GameEvent* transitionScreenFinished = nullptr;
  platform::gameevents::GameEvent* transitionScreenIntroFull = nullptr;

  TransitionScreen();

  // Ignored while the curtain is shown.
  void Init(InitParams parameters) override;
  void Show() override;
  void Hide() override;

  void TransitionScreenIntroFullRaise();
  void TransitionScreenFinishedRaise();

  // Without the registry: Init then Show, except that the content is not activated and no sound plays.
  void ShowOld(bool withCar, const std::string& newText);
  // Hide without deactivating the content.
  void HideOld();

  bool IsShowing() const { return _isShowing; }
  static platform::Ref<TransitionScreen> Instance() { return *instance; }

  void Awake() override;

 private:
  bool OpenCurtain();
  bool CloseCurtain();

  platform::Ref<platform::ui::CanvasGroup> _canvasGroup;
  platform::Ref<platform::render::Animator> _animator;
  bool _isShowing = false;

  static inline platform::DeviceLocal<platform::Ref<TransitionScreen>> instance;
};
