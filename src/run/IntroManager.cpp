#include "run/IntroManager.h"

void IntroManager::StartIntro() {
  StopRoutine(_readyGo);
  readyYeahGoGo->SetActive(true);
  _readyGo = StartRoutine(RunReadyGo());
}

platform::Routine IntroManager::RunReadyGo() {
  co_await platform::WaitForSeconds{_readyGoDuration};
  _readyGo = {};
  OnIntroFinished();
}

void IntroManager::OnIntroFinished() {
  readyYeahGoGo->SetActive(false);
  OnIntroFinishedEvent.Invoke();
}
