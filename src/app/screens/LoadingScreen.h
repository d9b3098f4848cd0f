#pragma once

#include <string>

#include "app/screens/QyrScreen.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The start-up and waiting overlay: a canvas group faded in and out on real time, a progress bar with a
// percent and a step text, and a launch background that only ever fades out with the overlay.
// Its content object stays active: IsShown answers from it and fades do not change it.
class LoadingScreen : public QyrScreen<std::string> {
 public:
  // Editor: seconds of one fade.
  float _fadeTime = 0.5f;
  platform::Ref<platform::ui::CanvasGroup> blackBackgroundCanvasGroup;
  platform::Ref<platform::ui::Image> _progressBarFill;
  platform::Ref<platform::ui::Text> _percentText;
  platform::Ref<platform::ui::Text> _loadingStepText;

  // While true, hiding leaves the overlay up (callers that keep it through several steps).
  static inline platform::DeviceStatic<bool> PreventClosing{false};

  // The text is ignored.
  void Init(std::string loadingText) override;
  // Blocks touches and fades in.
  void Show() override;
  // Lets touches through and, unless PreventClosing, fades out.
  void Hide() override;

  // Without the registry, on the instance: fades in, touch blocking left as it was; the text is ignored.
  static void ShowOld(const std::string& loadingText);
  // Without the registry: unless PreventClosing, fades out.
  static void HideOld();
  static platform::Ref<LoadingScreen> Instance() { return *instance_; }

  // Class-level: (fill amount 0 to 1, step text) at each start-up step; the app root raises it.
  static platform::Event<float, const std::string&>& OnAppLoadingProgressEvent() { return *loadingProgress_; }

  // A start-up step: the step text at once, the bar animated to the fill over one second.
  void UpdateProgressBar(float fillAmount, const std::string& loadingStepText);

  float Alpha() const { return _canvasGroup ? _canvasGroup->Alpha() : 0.0f; }

  void Awake() override;
  void OnDestroy() override;
  void Start() override;

 private:
  void StartFade(bool fadeIn);

  platform::Ref<platform::ui::CanvasGroup> _canvasGroup;
  platform::RoutineHandle fade_;

  static inline platform::DeviceLocal<platform::Ref<LoadingScreen>> instance_;
  static inline platform::DeviceLocal<platform::Event<float, const std::string&>> loadingProgress_;
};
