/*
 * Walks the player through a chest that was rolled beforehand, one click at a time. With four
 * results, clicks one to four show them in order, the fifth starts the opening animation, and the
 * end of that animation or a further click shows the content. Once a minimum time has passed,
 * another click redeems the chest and hides the screen. Init resets all of this progress, so one
 * screen can serve several chests.
 */
#include "progression/RewardScreen.h"

#include "app/common/Utils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Time.h"
#include "platform/json/EnumNames.h"
#include "progression/RewardManager.h"

void RewardScreen::Awake() {
  if (_clickHandler) _clickHandler->onClick.AddListener(this, &RewardScreen::OnClick);
}

void RewardScreen::OnDestroy() {
  if (_clickHandler) _clickHandler->onClick.RemoveListener(this, &RewardScreen::OnClick);
  // The event belongs to the class, not to this screen, so it could still call the screen after
  // its end.
  RewardUIAnimationHandler::OnOpeningAnimationCompleteEvent().Unsubscribe(this, &RewardScreen::TransitionToOpened);
}

void RewardScreen::Update() {
  // Counts only the time since the content was shown, which OnClick compares with
  // _minimumOpeningTime.
  if (_hasOpenedReward) _timer += GetSceneObject().GetEngine().GetTime().DeltaTime();
}

void RewardScreen::Init(InitParams parameters) {
  _initParams = std::move(parameters);
  _timer = 0;
  _attemptCount = 0;
  _isOpening = false;
  _hasOpenedReward = false;
  _maxAttempts = static_cast<std::int32_t>(_initParams.rewardData._rewardResults.size());
  // Set here too, since UpdateUI returns before it reaches the background when there is no upgrade
  // handler.
  if (_rewardUIBackgroundHandler) _rewardUIBackgroundHandler->UpdateQuality(RewardQuality::Common);
  SetHandlerActive(_rewardUIUpgradeHandler.Get(), true);
  UpdateUI(RewardQuality::Common);
  // A screen opened again before its chest opened is still connected: connect once.
  auto& openingComplete = RewardUIAnimationHandler::OnOpeningAnimationCompleteEvent();
  openingComplete.Unsubscribe(this, &RewardScreen::TransitionToOpened);
  openingComplete.Subscribe(this, &RewardScreen::TransitionToOpened);
  if (_rewardUIUpgradeHandler) _rewardUIUpgradeHandler->Reveal();
  SetHandlerActive(_rewardUIOpeningHandler.Get(), false);
}

void RewardScreen::UpdateUI(RewardQuality quality) {
  if (!_rewardUIUpgradeHandler) return;
  _rewardUIUpgradeHandler->UpdateAttemptProgress(_attemptCount);
  if (_rewardUIBackgroundHandler) _rewardUIBackgroundHandler->UpdateQuality(quality);
  auto key = _localizedRewardQualityKeys.find(quality);
  if (key == _localizedRewardQualityKeys.end())
    platform::LogError("RewardScreen::UpdateUI: no text key for the quality " + platform::EnumToString(quality));
  else
    _rewardUIUpgradeHandler->SetTopText(Utils::GetTranslationText(key->second));
  // The open text appears together with the last result: the fourth click raises the count to 4,
  // equal to _maxAttempts.
  _rewardUIUpgradeHandler->SetBottomText(
      Utils::GetTranslationText(_attemptCount == _maxAttempts ? _localizedOpenText : _localizedUpgradeText));
}

void RewardScreen::OnClick() {
  if (_isOpening && !_hasOpenedReward) {
    TransitionToOpened();
    return;
  }
  if (_hasOpenedReward) {
    if (_timer > _minimumOpeningTime) {
      // Redemption goes on while the screen hides; if it fails, the chest stays pending in the
      // manager, which can offer it again.
      RewardManager::Instance().RedeemReward();
      Hide();
    }
    return;
  }
  if (_attemptCount < _maxAttempts) {
    // Read before the count goes up, as results start at index 0; UpdateUI then needs the raised
    // count for the progress and the bottom text.
    RewardQuality quality = _initParams.rewardData._rewardResults[static_cast<std::size_t>(_attemptCount)];
    ++_attemptCount;
    UpdateUI(quality);
    if (_rewardUIUpgradeHandler) _rewardUIUpgradeHandler->AnimateRewardUpgradeSkeleton(quality);
  } else if (_attemptCount == _maxAttempts) {
    // From here on a click skips the animation instead of starting it again.
    _isOpening = true;
    if (_rewardUIUpgradeHandler) _rewardUIUpgradeHandler->AnimateRewardOpenSkeleton();
  }
}

void RewardScreen::TransitionToOpened() {
  _hasOpenedReward = true;
  // Disconnected at once: after a skip by click, the animation's own end would otherwise run this
  // a second time.
  RewardUIAnimationHandler::OnOpeningAnimationCompleteEvent().Unsubscribe(this, &RewardScreen::TransitionToOpened);
  SetHandlerActive(_rewardUIUpgradeHandler.Get(), false);
  SetHandlerActive(_rewardUIOpeningHandler.Get(), true);
  if (_rewardUIOpeningHandler)
    _rewardUIOpeningHandler->Init(_initParams.rewardData._rewardType, _initParams.rewardData._rewardQuantity);
}

void RewardScreen::SetHandlerActive(const platform::Component* handler, bool active) {
  if (handler != nullptr) handler->GetSceneObject().SetActive(active);
}
