#pragma once

#include "platform/camerarig/VirtualCamera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

// The intro's first stage: a cut-scene camera on the car, ending after a set time.
class CutsceneIntroManager : public platform::Component {
 public:
  // Editor values; the duration in seconds of scaled time.
  platform::Ref<platform::camerarig::VirtualCamera> cutsceneCam;
  float _cutsceneDuration = 2;

  platform::Event<> OnCutSceneEndedEvent;

  // Starts the cut-scene on the car; one under way starts again.
  void PlayIntro(const platform::Ref<platform::SceneObject>& car);
  void CutsceneEnded();

 private:
  platform::Routine RunCutscene();

  platform::RoutineHandle _cutscene;
};
