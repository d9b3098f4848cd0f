/*
 * Sets up the cut-scene for the local role, plays it and reports its end. PlayIntro resets tracks,
 * speed and icons before starting the director; the timeline's signal later leads to
 * CutsceneEnded, which clears up and raises the event.
 */
#include "run/CutsceneIntroManager.h"

#include "app/audio/MusicEvents.h"
#include "online/PlayersManager.h"
#include "platform/engine/Logger.h"
#include "platform/render/TimelineAsset.h"

CutsceneIntroManager::CutsceneIntroManager() {
  // The name has to match the signal the timeline emits, or the event is never raised from here.
  AddSignal("CutsceneEnded", [this] { CutsceneEnded(); });
}

void CutsceneIntroManager::Awake() {
  if (cutsceneCam) _cameraComponent = cutsceneCam->GetComponent<platform::camerarig::TrackedDolly>();
  if (!_cameraComponent) platform::LogError("CutsceneIntroManager::Awake : the cut-scene camera has no dolly track");
}

void CutsceneIntroManager::PlayIntro(const platform::Ref<platform::SceneObject>& car) {
  ResetIntro();
  cutsceneCam->SetLookAt(car);
  cutsceneCam->SetEnabled(true);
  playableDirector->Play();
  if (auto music = MusicEvents::instance()) music->PlayMainMusic(MusicEvents::MusicState::MainGame, true);
}

void CutsceneIntroManager::ResetIntro() {
  const bool driver = PlayersManager::Instance().IsLocalPlayerDriver();
  if (driver && _cameraComponent && _cameraComponent->Path())
    _cameraComponent->SetPathPosition(_cameraComponent->Path()->PathLength());
  auto* timeline = dynamic_cast<platform::render::TimelineAsset*>(playableDirector->GetPlayableAsset());
  if (!timeline || timeline->GetOutputTracks().size() < 2) {
    platform::LogError("CutsceneIntroManager::ResetIntro : the director holds no timeline with the two roles' tracks");
    return;
  }
  auto& tracks = timeline->GetOutputTracks();
  tracks[0].muted = driver;
  tracks[1].muted = !driver;
  // Rebuilt on both roles: a device that shot in the last run would otherwise keep its tracks and speed.
  playableDirector->RebuildGraph();
  // Set after the rebuild and for the shooter only: at 1.3, a 13-second cut-scene takes 10.
  if (!driver) playableDirector->SetRootSpeed(SHOOTER_CUTSCENE_SPEED);
  SetIcons();
}

void CutsceneIntroManager::SetIcons() {
  for (const auto& head : playerHeads)
    if (head) head->SetSprite();
  for (const auto& bubble : playerBubbles)
    if (bubble) bubble->SetSprite();
}

void CutsceneIntroManager::CutsceneEnded() {
  cutsceneCam->SetEnabled(false);
  playableDirector->SetTime(0);
  playableDirector->Stop();
  // Raised last, so listeners find the camera off and the director stopped at time 0.
  OnCutSceneEndedEvent.Invoke();
}
