#include "app/screens/PopupScreen.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"

namespace {
constexpr float FADE_TICK = 0.01f;
}

void PopupScreen::Awake() {
  if (!(fadeTime > 0)) {
    platform::LogError("PopupScreen::Awake : fade time must be above 0, fading in one tick");
    fadeTime = FADE_TICK;
  }
  if (canvasGroup) {
    canvasGroup->SetAlpha(0);
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
  } else {
    platform::LogError("PopupScreen::Awake : no canvas group set");
  }
  GetSceneObject().GetEngine().DontDestroyOnLoad(GetSceneObject());
}

void PopupScreen::ShowMateLeft() {
  ShowText("Your mate left");
}

void PopupScreen::ShowText(const std::string& text) {
  if (message) message->SetText(text);
  StartFade(true);
}

void PopupScreen::OnOkPress() {
  StartFade(false);
}

void PopupScreen::StartFade(bool fadeIn) {
  StopRoutine(fade_);
  fade_ = StartRoutine(Fade(fadeIn));
}

platform::Routine PopupScreen::Fade(bool fadeIn) {
  if (!canvasGroup) co_return;
  if (fadeIn && canvasGroup->Alpha() > 0.999f) co_return;
  if (!fadeIn && canvasGroup->Alpha() < 0.001f) co_return;
  canvasGroup->interactable = fadeIn;
  canvasGroup->blocksRaycasts = fadeIn;
  const float step = FADE_TICK / fadeTime;
  for (float counter = 0; counter < fadeTime; counter += FADE_TICK) {
    canvasGroup->SetAlpha(canvasGroup->Alpha() + (fadeIn ? step : -step));
    co_await platform::WaitForSecondsRealtime{FADE_TICK};
  }
}
