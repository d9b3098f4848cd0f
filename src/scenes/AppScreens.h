#pragma once

#include <filesystem>
#include <functional>

#include "platform/engine/Object.h"
#include "platform/json/JsonTypes.h"

namespace platform {
class SceneObject;
}
class ScreensManager;

// The values the editor holds for the app's screens (data/screens.json).
struct AppScreensConfig {
  float loadingFadeTime = 0.5f;
  float popupFadeTime = 0.3f;
  float aliceScale = 0.9f;
  // Seconds of real time the death screen takes to fade in.
  float deathScreenFadeDuration = 0.5f;
  // The transition curtain's animator controller.
  platform::Json transitionAnimator;

  template <class V>
  void Members(V& visit) {
    visit("loadingFadeTime", loadingFadeTime);
    visit("popupFadeTime", popupFadeTime);
    visit("aliceScale", aliceScale);
    visit("deathScreenFadeDuration", deathScreenFadeDuration);
    visit("transitionAnimator", transitionAnimator);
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
