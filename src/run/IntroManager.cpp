/*
 * Shows the ready-go object and starts its animation, whose end event hides the object before
 * listeners are told.
 */
#include "run/IntroManager.h"

IntroManager::IntroManager() {
  AddAnimationEvent("OnIntroFinished", [this] { OnIntroFinished(); });
}

void IntroManager::StartIntro() {
  readyYeahGoGo->SetActive(true);
  rygAnimator->SetBool(StartAnimation(), true);
}

void IntroManager::OnIntroFinished() {
  readyYeahGoGo->SetActive(false);
  OnIntroFinishedEvent.Invoke();
}
