/*
 * Draws the mission progression as a header, a row of banners and a reward card. Enabling the
 * component subscribes it to MissionManager and draws at once, and later changes run
 * UpdateMissionUI again until it is disabled. UpdateMissionUI reads the maximum-level flag once
 * and uses it for all the parts, so they agree on one of two looks: progress through the level, or
 * coming soon. Clicks are only passed on as this component's own events.
 */
#include "progression/MissionsViewUIController.h"

#include <algorithm>

#include "app/common/QyrStyle.h"
#include "app/common/RichTextExtensionMethods.h"
#include "app/common/StringExtensionMethods.h"
#include "app/common/Utils.h"
#include "platform/engine/Logger.h"
#include "progression/MissionManager.h"

namespace {

std::string Ratio(std::size_t done, std::size_t of) {
  return std::to_string(done) + "/" + std::to_string(of);
}

}  // namespace

void MissionsViewUIController::OnEnable() {
  // Unset references are skipped, so a panel without this button or the card still shows the rest.
  if (_backToLobbyButton) _backToLobbyButton->onClick.AddListener(this, &MissionsViewUIController::RaiseBack);
  if (_rewardCard) _rewardCard->OnRewardCardClicked.Subscribe(this, &MissionsViewUIController::RaiseReward);
  MissionManager::Instance().OnProgressionUpdated.Subscribe(this, &MissionsViewUIController::UpdateMissionUI);
  // Changes made while the panel was disabled did not reach it, so it draws once now instead of
  // waiting for the next event.
  UpdateMissionUI();
}

// Undoes OnEnable subscription by subscription. One added there needs its removal here, or the
// manager would go on calling a disabled panel.
void MissionsViewUIController::OnDisable() {
  if (_backToLobbyButton) _backToLobbyButton->onClick.RemoveListener(this, &MissionsViewUIController::RaiseBack);
  if (_rewardCard) _rewardCard->OnRewardCardClicked.Unsubscribe(this, &MissionsViewUIController::RaiseReward);
  MissionManager::Instance().OnProgressionUpdated.Unsubscribe(this, &MissionsViewUIController::UpdateMissionUI);
}

void MissionsViewUIController::UpdateMissionUI() {
  const MissionManager& missions = MissionManager::Instance();
  // Before the first read, or after a failed one, there is nothing to show: the panel keeps its last drawing
  // and the card cannot claim anything the manager does not hold.
  if (!missions.Initialized() || !missions.GetPlayerProgression()) {
    platform::LogWarning("MissionsViewUIController::UpdateMissionUI : No player progression to show.");
    return;
  }
  const PlayerProgression& progression = *missions.GetPlayerProgression();
  const bool isMaxProgression = missions.PlayerIsMaxProgression();
  UpdateHeader(progression, isMaxProgression);
  ApplyMissions(progression, isMaxProgression);
  if (isMaxProgression) {
    SetCardMax();
  } else {
    SetCardProgress(progression);
  }
}

void MissionsViewUIController::UpdateHeader(const PlayerProgression& progression, bool isMaxProgression) {
  if (!_missionHeaderText) return;
  const std::string title = Utils::GetTranslationText(_missionPanelTitleKey);
  // Without a title there is nowhere to put the level, so the header keeps its present text.
  if (title.empty()) return;
  // The level is coloured before it goes into the title, so the colour applies to the level and
  // not to the words around it. At the maximum a translated label stands in for the number.
  const std::string level = isMaxProgression ? StringExtensionMethods::WithRichTextColor(
                                                   Utils::GetTranslationText(_missionPanelMaxLevelKey), _maxLevelColor)
                                             : StringExtensionMethods::WithRichTextColor(
                                                   std::to_string(progression.CurrentLevel), platform::Color::White());
  _missionHeaderText->SetText(StringExtensionMethods::ReplaceAll(title, _missionPanelReplacementKey, level));
}

void MissionsViewUIController::ApplyMissions(const PlayerProgression& progression, bool isMaxProgression) {
  const auto& current = progression.MissionProgressions;
  // Banners and missions are paired by index, so the sizes must match before current[i] is read
  // below: with three banners and two missions, i = 2 would read past the end. At the maximum
  // level the missions are not read, so their number does not matter. A mismatch leaves the
  // coming-soon text alone too, while UpdateMissionUI still goes on to the reward card.
  if (!isMaxProgression && current.size() != _missionBannerHandlers.size()) {
    platform::LogError("MissionsViewUIController::ApplyMissions : Missions count mismatch. Expected " +
                       std::to_string(_missionBannerHandlers.size()) + " but got " + std::to_string(current.size()) +
                       ". Mission banners will not be updated.");
    return;
  }
  if (_missionComingSoonText) {
    _missionComingSoonText->GetSceneObject().SetActive(isMaxProgression);
    if (isMaxProgression) _missionComingSoonText->SetText(Utils::GetTranslationText(_missionComingSoonKey));
  }
  for (std::size_t i = 0; i < _missionBannerHandlers.size(); ++i) {
    const auto& banner = _missionBannerHandlers[i];
    // An unset slot still counts in the size check and keeps its index, so the banners after it
    // get their own missions.
    if (!banner) continue;
    // Set before the definition is looked up, so a banner whose mission has no definition is still
    // shown, with its earlier content.
    banner->SetContainerActive(!isMaxProgression);
    if (isMaxProgression) continue;
    const auto definition = MissionManager::Instance().GetMissionDefinition(current[i].UniqueMissionId);
    if (!definition) {
      platform::LogError("MissionsViewUIController::ApplyMissions : No definition for mission " +
                         current[i].UniqueMissionId + ". Its banner is not updated.");
      continue;
    }
    banner->UpdateBannerFromPlayerProgression(current[i], *definition, _missionBannerConfig);
  }
}

void MissionsViewUIController::SetCardProgress(const PlayerProgression& progression) {
  if (!_rewardCard) return;
  const auto& current = progression.MissionProgressions;
  const auto done = static_cast<std::size_t>(
      std::count_if(current.begin(), current.end(), [](const auto& mission) { return mission.MissionCompleted; }));
  // A level without missions is a broken record, not one to claim.
  const bool allComplete = !current.empty() && done == current.size();
  // This one choice decides both the look and the footer. With 2 of 3 missions complete the
  // in-progress settings apply and "2/3" replaces the key in the footer; with 3 of 3 the completed
  // settings apply and the footer gets the button style without a ratio.
  const CardConfig& config = allComplete ? _completedCardConfig : _inProgressCardConfig;
  const CardSettings& settings = config.CardSettings;
  ApplyBaseCardSettings(settings);
  _rewardCard->SetRewardImage(settings.ContentImage, settings.ContentImageAlpha);
  _rewardCard->SetRewardHeaderText(Utils::GetTranslationText(settings.CardTopText), settings.TopTextAlpha);
  const std::string bottom = Utils::GetTranslationText(settings.CardBottomText);
  _rewardCard->SetRewardFooterText(
      allComplete
          ? RichTextExtensionMethods::WithStyle(bottom, QyrStyle::Submit_Button)
          : StringExtensionMethods::ReplaceAll(bottom, config.TextProgressReplacementKey, Ratio(done, current.size())),
      settings.BottomTextAlpha);
  // Clears the text SetCardMax may have left on the same card.
  _rewardCard->SetComingSoonText({});
}

void MissionsViewUIController::SetCardMax() {
  if (!_rewardCard) return;
  const CardSettings& settings = _inProgressCardConfig.CardSettings;
  ApplyBaseCardSettings(settings);
  // The clearing calls must follow ApplyBaseCardSettings, which sets the stamp and shadow from the
  // in-progress settings and would otherwise bring them back. The mask, background, effect and
  // frame keep the in-progress look.
  _rewardCard->SetRewardImage(nullptr, 0);
  _rewardCard->SetCardStamp(nullptr, 0);
  _rewardCard->SetRewardCardShadow(nullptr, 0);
  _rewardCard->SetRewardHeaderText({}, settings.TopTextAlpha);
  _rewardCard->SetRewardFooterText({}, settings.BottomTextAlpha);
  _rewardCard->SetComingSoonText(Utils::GetTranslationText(_missionComingSoonKey));
}

// Does not check _rewardCard itself: both callers return first when it is unset. Image and texts
// are left to the callers because they differ between the two looks.
void MissionsViewUIController::ApplyBaseCardSettings(const CardSettings& settings) {
  _rewardCard->SetInteractable(settings.IsInteractable);
  _rewardCard->SetRewardCardMask(settings.CardMask);
  _rewardCard->SetRewardCardContentBackground(settings.CardContentBackground, settings.CardContentBackgroundAlpha);
  _rewardCard->SetRewardCardContentEffect(settings.UseCardContentEffect, settings.CardContentEffect,
                                          settings.CardContentEffectAlpha);
  _rewardCard->SetCardStamp(settings.Stamp, settings.StampAlpha);
  _rewardCard->SetRewardCardShadow(settings.CardShadow, settings.CardShadowAlpha);
  _rewardCard->SetRewardCardFrame(settings.CardFrame, settings.CardFrameAlpha);
}
