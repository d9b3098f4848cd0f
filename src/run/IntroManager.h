#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

// The intro's second stage: the ready-go animation, shown for a set time.
class IntroManager : public platform::Component {
 public:
  // Editor values; the duration in seconds of scaled time.
  platform::Ref<platform::SceneObject> readyYeahGoGo;
  float _readyGoDuration = 1;

  platform::Event<> OnIntroFinishedEvent;

  // Starts the ready-go animation; one under way starts again.
  void StartIntro();
  void OnIntroFinished();

 private:
  platform::Routine RunReadyGo();

  platform::RoutineHandle _readyGo;
};
