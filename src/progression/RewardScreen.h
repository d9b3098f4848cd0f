#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "app/common/RewardQuality.h"
#include "app/screens/QyrScreen.h"
#include "platform/ui/Button.h"
#include "progression/RewardScreenInitParams.h"
#include "progression/RewardUIBackgroundHandler.h"
#include "progression/RewardUIOpeningHandler.h"
#include "progression/RewardUIUpgradeHandler.h"

// The chest-opening screen: replays the rolled chest's four attempts tap by tap, opens it, shows its
// content and redeems it on the tap after.
class RewardScreen : public QyrScreen<RewardScreenInitParams> {
 public:
  using InitParams = RewardScreenInitParams;

  // Seconds the content is shown before a tap may redeem it.
  float _minimumOpeningTime = 0.5f;
  std::map<RewardQuality, std::string> _localizedRewardQualityKeys{
      {RewardQuality::Common, "reward_quality_common"},
      {RewardQuality::Rare, "reward_quality_rare"},
      {RewardQuality::Epic, "reward_quality_epic"},
      {RewardQuality::Mythic, "reward_quality_mythic"},
      {RewardQuality::Legendary, "reward_quality_legendary"}};
  std::string _localizedUpgradeText = "reward_attempt_upgrade";
  std::string _localizedOpenText = "reward_click_to_open";
  platform::Ref<RewardUIUpgradeHandler> _rewardUIUpgradeHandler;
  platform::Ref<RewardUIOpeningHandler> _rewardUIOpeningHandler;
  platform::Ref<RewardUIBackgroundHandler> _rewardUIBackgroundHandler;
  // Covers the screen and takes the taps.
  platform::Ref<platform::ui::Button> _clickHandler;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void Init(InitParams parameters) override;
  void OnClick();

  std::int32_t AttemptCount() const { return _attemptCount; }
  bool HasOpenedReward() const { return _hasOpenedReward; }
  bool IsOpening() const { return _isOpening; }

 private:
  void UpdateUI(RewardQuality quality);
  void TransitionToOpened();
  void SetHandlerActive(const platform::Component* handler, bool active);

  InitParams _initParams;
  std::int32_t _maxAttempts = 0;
  std::int32_t _attemptCount = 0;
  bool _hasOpenedReward = false;
  float _timer = 0;
  bool _isOpening = false;
};
