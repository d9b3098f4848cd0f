#pragma once

#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/CardConfig.h"
#include "progression/MissionBannerConfig.h"
#include "progression/MissionBannerHandler.h"
#include "progression/RewardCardHandler.h"

struct PlayerProgression;

// The missions tab: the player's level, a banner per current mission and the reward card that claims a
// complete level. It only shows MissionManager's progression, redrawing when shown and whenever it changes;
// the lobby handles its two clicks.
class MissionsViewUIController : public platform::Component {
 public:
  platform::Ref<platform::ui::Button> _backToLobbyButton;
  platform::Ref<platform::ui::Text> _missionHeaderText;
  platform::Ref<platform::ui::Text> _missionComingSoonText;
  std::string _missionPanelTitleKey;
  // The placeholder of the header's wording that receives the level.
  std::string _missionPanelReplacementKey;
  std::string _missionPanelMaxLevelKey;
  std::string _missionComingSoonKey;
  CardConfig _inProgressCardConfig;
  CardConfig _completedCardConfig;
  platform::Ref<RewardCardHandler> _rewardCard;
  MissionBannerConfig _missionBannerConfig;
  std::vector<platform::Ref<MissionBannerHandler>> _missionBannerHandlers;
  platform::Color _maxLevelColor{33 / 255.f, 18 / 255.f, 71 / 255.f, 1};

  platform::Event<> OnRewardClicked;
  platform::Event<> OnBackToLobbyButtonClicked;

  void OnEnable() override;
  void OnDisable() override;

  void UpdateMissionUI();

 private:
  void RaiseBack() { OnBackToLobbyButtonClicked.Invoke(); }
  void RaiseReward() { OnRewardClicked.Invoke(); }

  void UpdateHeader(const PlayerProgression& progression, bool isMaxProgression);
  void ApplyMissions(const PlayerProgression& progression, bool isMaxProgression);
  void SetCardProgress(const PlayerProgression& progression);
  void SetCardMax();
  void ApplyBaseCardSettings(const CardSettings& settings);
};
