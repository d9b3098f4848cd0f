/*
 * Fades a message in on ShowText and out on OK, both through StartFade. Awake starts the popup
 * invisible and closed to input, and keeps its object across scene loads.
 */
#include "app/screens/PopupScreen.h"

#include "app/screens/OverlayFade.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"

void PopupScreen::Awake() {
  fadeTime = OverlayFade::CheckedFadeTime(fadeTime, "PopupScreen::Awake");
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
  if (!canvasGroup) return;
  // Repeated float steps may end just short of 1 or 0, so both limits have a margin; a popup
  // already at its target keeps its input flags.
  if (fadeIn && canvasGroup->Alpha() > 0.999f) return;
  if (!fadeIn && canvasGroup->Alpha() < 0.001f) return;
  // Switched before the fade runs, so a popup that is fading out stops taking presses at once.
  canvasGroup->interactable = fadeIn;
  canvasGroup->blocksRaycasts = fadeIn;
  fade_ = StartRoutine(OverlayFade::Run(canvasGroup, fadeIn, fadeTime));
}
