/*
 * Opens and closes the curtain by flipping one shown flag, switching touch blocking and firing an
 * animator trigger. Show/Hide and ShowOld/HideOld both go through OpenCurtain and CloseCurtain,
 * which return false when the curtain is already in the wanted state, so a repeated call does
 * nothing more. Init has to run before the curtain opens, since it returns early while the curtain
 * is shown. The animation's named events come back through the two Raise methods.
 */
#include "app/screens/TransitionScreen.h"

#include "app/audio/AudioManager.h"
#include "app/audio/UIMenusEvents.h"
#include "platform/engine/Logger.h"
#include "platform/tween/Tween.h"

TransitionScreen::TransitionScreen() {
  AddAnimationEvent("TransitionScreenIntroFullRaise", [this] { TransitionScreenIntroFullRaise(); });
  AddAnimationEvent("TransitionScreenFinishedRaise", [this] { TransitionScreenFinishedRaise(); });
}

void TransitionScreen::Awake() {
  _canvasGroup = GetComponent<platform::ui::CanvasGroup>();
  _animator = GetComponent<platform::render::Animator>();
  if (!_canvasGroup) platform::LogError("TransitionScreen::Awake : no canvas group on the transition's object");
  if (!_animator) {
    platform::LogError("TransitionScreen::Awake : no animator on the transition's object");
  } else {
    // Unscaled time keeps the curtain moving even when the game's time scale is 0.
    _animator->updateMode = platform::render::AnimatorUpdateMode::UnscaledTime;
  }
  if (text) {
    auto caption = text;
    // A fade to alpha 0 over 0 seconds makes the caption transparent from the start. The lambdas
    // hold their own reference to it.
    platform::tween::ToAlpha([caption] { return caption->color; }, [caption](platform::Color c) { caption->color = c; },
                             0.0f, 0.0f)
        .SetUpdate(true)
        .SetTarget(*caption);
  }
  // The first screen to wake stays the instance; a later one does not replace it.
  if (!*instance) *instance = platform::Ref<TransitionScreen>::FromThis(this);
}

void TransitionScreen::Init(InitParams parameters) {
  if (_isShowing) return;
  if (parameters.withCar && headsDisplay) headsDisplay->SetImages();
  for (const auto& object : animationObjects) {
    if (object) object->SetActive(parameters.withCar);
  }
  if (!text) return;
  if (parameters.text.empty()) {
    text->GetSceneObject().SetActive(false);
  } else {
    text->GetSceneObject().SetActive(true);
    text->SetText(parameters.text);
  }
}

bool TransitionScreen::OpenCurtain() {
  if (_isShowing) return false;
  _isShowing = true;
  if (_canvasGroup) _canvasGroup->blocksRaycasts = true;
  if (_animator) _animator->SetTrigger(ShowKey());
  return true;
}

bool TransitionScreen::CloseCurtain() {
  if (!_isShowing) return false;
  // The flag drops when closing starts, not when the animation ends, so Init and a new opening are
  // accepted while the curtain is still leaving.
  _isShowing = false;
  if (_canvasGroup) _canvasGroup->blocksRaycasts = false;
  if (_animator) _animator->SetTrigger(HideKey());
  return true;
}

void TransitionScreen::Show() {
  if (!OpenCurtain()) return;
  QyrScreen::Show();
  auto audio = AudioManager::Instance();
  auto sounds = UIMenusEvents::instance();
  // By now the curtain is open and the base screen shown, so missing audio costs only the sound.
  if (!audio || !sounds) {
    platform::LogWarning("TransitionScreen::Show : no audio front end or menu sounds, the start sound is skipped");
    return;
  }
  audio->PlayOneShot(sounds->gameStarts, platform::Vector3());
}

void TransitionScreen::Hide() {
  if (!CloseCurtain()) return;
  QyrScreen::Hide();
}

void TransitionScreen::ShowOld(bool withCar, const std::string& newText) {
  Init(InitParams{withCar, newText});
  OpenCurtain();
}

void TransitionScreen::HideOld() {
  CloseCurtain();
}

void TransitionScreen::TransitionScreenIntroFullRaise() {
  if (transitionScreenIntroFull) transitionScreenIntroFull->Raise();
}

void TransitionScreen::TransitionScreenFinishedRaise() {
  if (transitionScreenFinished) transitionScreenFinished->Raise();
}
