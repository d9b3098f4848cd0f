#pragma once

#include <vector>

#include "app/ui/SpriteCharacterPicker.h"
#include "app/ui/SpriteColorPicker.h"
#include "platform/camerarig/TrackedDolly.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/PlayableDirector.h"
#include "platform/render/SignalReceiver.h"

// The intro's first stage: a dolly camera on the car while the authored cut-scene plays, the role's track
// only. The cut-scene's end signal calls CutsceneEnded; the director sits on this component's object.
class CutsceneIntroManager : public platform::Component, public platform::render::SignalReceiver {
 public:
  // The shooter's cut-scene is shorter.
  static constexpr double SHOOTER_CUTSCENE_SPEED = 1.3;

  // Editor: the timeline's first output track plays on the shooter's device, the second on the driver's.
  platform::Ref<platform::camerarig::VirtualCamera> cutsceneCam;
  platform::Ref<platform::render::PlayableDirector> playableDirector;
  std::vector<platform::Ref<SpriteCharacterPicker>> playerHeads;
  std::vector<platform::Ref<SpriteColorPicker>> playerBubbles;

  platform::Event<> OnCutSceneEndedEvent;

  CutsceneIntroManager();

  // Plays the cut-scene on the car; one under way goes on with this device's role.
  void PlayIntro(const platform::Ref<platform::SceneObject>& car);
  // The driver's camera back at the path's end; the tracks and speed set for the local role.
  void ResetIntro();
  // The heads and bubbles in the players' current characters and colours.
  void SetIcons();
  void CutsceneEnded();

  void Awake() override;

 private:
  platform::Ref<platform::camerarig::TrackedDolly> _cameraComponent;
};
