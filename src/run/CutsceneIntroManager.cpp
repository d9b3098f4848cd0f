#include "run/CutsceneIntroManager.h"

void CutsceneIntroManager::PlayIntro(const platform::Ref<platform::SceneObject>& car) {
  StopRoutine(_cutscene);
  cutsceneCam->SetLookAt(car);
  cutsceneCam->SetEnabled(true);
  _cutscene = StartRoutine(RunCutscene());
}

platform::Routine CutsceneIntroManager::RunCutscene() {
  co_await platform::WaitForSeconds{_cutsceneDuration};
  _cutscene = {};
  CutsceneEnded();
}

void CutsceneIntroManager::CutsceneEnded() {
  cutsceneCam->SetEnabled(false);
  OnCutSceneEndedEvent.Invoke();
}
