#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/AnimationEventReceiver.h"
#include "platform/render/Animator.h"

// The intro's second stage: the ready-go animation. Its end event calls OnIntroFinished, so this component
// sits on the animator's object.
class IntroManager : public platform::Component, public platform::render::AnimationEventReceiver {
 public:
  // The animator's bool that starts the animation.
  static int StartAnimation() { return platform::render::Animator::StringToHash("StartAnimation"); }

  // Editor.
  platform::Ref<platform::SceneObject> readyYeahGoGo;
  platform::Ref<platform::render::Animator> rygAnimator;

  platform::Event<> OnIntroFinishedEvent;

  IntroManager();

  void StartIntro();
  void OnIntroFinished();
};
