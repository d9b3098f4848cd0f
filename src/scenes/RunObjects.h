#pragma once

#include "combat/SegmentObjective.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/TimelineAsset.h"

class GameplayController;
class ScreensManager;

// The intro as authored when data/run.json does not say: a 2 s cut-scene with the shooter's then the driver's
// track, ending on its "CutsceneEnded" signal; a 1 s ready-go ending on its "OnIntroFinished" event.
platform::render::TimelineAsset DefaultCutsceneTimeline();
platform::render::AnimatorController DefaultReadyGoAnimator();
// The tutorial's wave when data/run.json does not say: three robots of the shooter's colour to destroy.
SegmentObjective DefaultKillRobotsObjective();

// The values the editor holds for the run (data/run.json): the controller's tuning, the speed ramp and the
// intro's two stages.
struct RunConfig {
  int _maximumTutoCoins = 10;
  int _resumeTextDisplayedInSecondsMaxValue = 3;
  float _resumeDurationSpeedInSeconds = 1.5f;
  float _minSpeed = 10;
  float _maxSpeed = 30;
  float _speedBuildupTime = 120;  // seconds of driving from the minimum to the maximum
  platform::render::TimelineAsset _cutsceneTimeline = DefaultCutsceneTimeline();
  platform::render::AnimatorController _readyGoAnimator = DefaultReadyGoAnimator();
  // The tutorial's objectives: the tilt summed over frames (driver in g, shooter in rad/s) and its wave.
  float _driverTotalMovementObjective = 20;
  float _shooterTotalMovementObjective = 30;
  SegmentObjective _killRobotsObjective = DefaultKillRobotsObjective();

  template <class V>
  void Members(V& visit) {
    visit("_maximumTutoCoins", _maximumTutoCoins);
    visit("_resumeTextDisplayedInSecondsMaxValue", _resumeTextDisplayedInSecondsMaxValue);
    visit("_resumeDurationSpeedInSeconds", _resumeDurationSpeedInSeconds);
    visit("_minSpeed", _minSpeed);
    visit("_maxSpeed", _maxSpeed);
    visit("_speedBuildupTime", _speedBuildupTime);
    visit("_cutsceneTimeline", _cutsceneTimeline);
    visit("_readyGoAnimator", _readyGoAnimator);
    visit("_driverTotalMovementObjective", _driverTotalMovementObjective);
    visit("_shooterTotalMovementObjective", _shooterTotalMovementObjective);
    visit("_killRobotsObjective", _killRobotsObjective);
  }
  // Throws std::invalid_argument naming the bad value.
  void Validate() const;
};

// Builds under the parent the run: the controller's object with the shared run state, the speed ramp, the
// decor, the tutorial and the switch; the road; the cameras, tilt, turret, enemies, explosions, intro and
// HUD objects, with the controller's fields set. Its Init is left to the app root.
platform::Ref<GameplayController> BuildRunObjects(const platform::Ref<platform::SceneObject>& parent,
                                                  const platform::Ref<ScreensManager>& screensManager,
                                                  const RunConfig& config);
