#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/json/JsonTypes.h"

namespace platform {
class SceneObject;
}
class ScreensManager;

// The settings screen's editor values: the absolute ranges its sensitivity gauges map onto (the only ones: the
// car and the turret read the live values), the volume at or below which a volume gauge snaps to silence, its
// animations' seconds and its outside links.
struct SettingsScreenConfig {
  // Multiplies the driver's tilt before it is clamped to -1..1.
  float minDrivingSensitivityValue = 0.5f;
  float maxDrivingSensitivityValue = 1.5f;
  // Degrees of turret yaw per frame per unit of turn input.
  float minShootingSensitivityValue = 1;
  float maxShootingSensitivityValue = 5;
  float turnOffAudioOffset = 0.05f;
  float gaugeTransitionDuration = 0.25f;
  float toggleAnimationDuration = 0.2f;
  std::string privacyPolicyUrl;
  std::string discordUrl;
  std::string supportMailAddress;
  std::string contactMailAddress;

  template <class V>
  void Members(V& visit) {
    visit("minDrivingSensitivityValue", minDrivingSensitivityValue);
    visit("maxDrivingSensitivityValue", maxDrivingSensitivityValue);
    visit("minShootingSensitivityValue", minShootingSensitivityValue);
    visit("maxShootingSensitivityValue", maxShootingSensitivityValue);
    visit("turnOffAudioOffset", turnOffAudioOffset);
    visit("gaugeTransitionDuration", gaugeTransitionDuration);
    visit("toggleAnimationDuration", toggleAnimationDuration);
    visit("privacyPolicyUrl", privacyPolicyUrl);
    visit("discordUrl", discordUrl);
    visit("supportMailAddress", supportMailAddress);
    visit("contactMailAddress", contactMailAddress);
  }
  // Throws std::invalid_argument naming the bad value.
  void Validate() const;
};

// The values the editor holds for the app's screens (data/screens.json).
struct AppScreensConfig {
  float loadingFadeTime = 0.5f;
  float popupFadeTime = 0.3f;
  float aliceScale = 0.9f;
  // Seconds of real time the death screen takes to fade in.
  float deathScreenFadeDuration = 0.5f;
  // The transition curtain's animator controller.
  platform::Json transitionAnimator;
  SettingsScreenConfig settings;

  template <class V>
  void Members(V& visit) {
    visit("loadingFadeTime", loadingFadeTime);
    visit("popupFadeTime", popupFadeTime);
    visit("aliceScale", aliceScale);
    visit("deathScreenFadeDuration", deathScreenFadeDuration);
    visit("transitionAnimator", transitionAnimator);
    visit("settings", settings);
  }
  // Throws std::invalid_argument naming the bad value.
  void Validate() const;
};

// Builds under the parent the app's screens canvas ("ScreensCanvas") with the fifteen registered screens, the
// launch background and the ScreensManager with its fields set; and, at the scene root since it survives scene
// loads, the unregistered fading popup ("PopupCanvas"). Each screen is an object named after its class whose
// "Content" child holds what it shows; registration (Init) is left to the app root.
// The screens wake once every object is built: fillScreens, when given, runs just before, so that other
// scene code can add its own objects and fields to the screens it owns and have them at the screens' Awake.
platform::Ref<ScreensManager> BuildAppScreens(const platform::Ref<platform::SceneObject>& parent,
                                              const std::function<void(ScreensManager&)>& fillScreens = {});
