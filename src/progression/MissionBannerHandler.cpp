/*
 * Paints one mission's banner from the player's progress, the mission's definition and the shared
 * look. UpdateBannerFromPlayerProgression picks each value and passes it to a setter, and the
 * setters tolerate elements that are not assigned. The sprite and text setters also refuse empty
 * values, so a reused banner keeps its earlier picture or wording in that case.
 */
#include "progression/MissionBannerHandler.h"

#include <algorithm>

#include "app/common/StringExtensionMethods.h"
#include "app/common/Utils.h"
#include "platform/engine/Logger.h"

namespace {

// A mission asking for nothing counts as done.
float FillOf(int progress, int required) {
  // Also keeps the division below away from zero.
  if (required <= 0) return 1;
  // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0. Progress
  // of 5 of 4 is held at 1.
  return std::clamp(static_cast<float>(progress) / static_cast<float>(required), 0.f, 1.f);
}

}  // namespace

void MissionBannerHandler::UpdateBannerFromPlayerProgression(const PlayerMissionProgression& progression,
                                                             const MissionDefinition& definition,
                                                             const MissionBannerConfig& config) {
  // The stored flag decides the look, not the amounts: 5 of 5 with the flag unset fills the bar
  // but keeps the in-progress colours and no checkmark.
  const bool completed = progression.MissionCompleted;
  const auto& objective = definition.Objective;
  SetMissionTypeImage(config.GetSpriteForType(objective.ObjectiveType));
  SetMissionTypeBackground(completed ? config.CompletedTypeBackgroundSprite : config.InProgressTypeBackgroundSprite);
  SetBannerBackgroundImage(completed ? config.CompletedBannerSprite : config.InProgressBannerSprite);
  SetObjectiveTextColor(completed ? config.CompletedTextColor : config.InProgressTextColor);

  // A missing wording comes back empty, which the text setter refuses.
  const std::string progress =
      std::to_string(progression.ObjectiveProgress) + "/" + std::to_string(objective.RequiredAmount);
  // The description serves as the translation key. The placeholder is replaced after translating,
  // so each language can put the progress, such as "3/5", where it fits.
  SetObjectiveText(StringExtensionMethods::ReplaceAll(Utils::GetTranslationText(objective.Description),
                                                      config.ObjectiveTextProgressReplacementKey, progress));
  SetProgressBarFill(FillOf(progression.ObjectiveProgress, objective.RequiredAmount));
  SetCheckmarkActive(completed);
}

void MissionBannerHandler::SetMissionTypeImage(const platform::render::SpritePtr& sprite) {
  if (!sprite) {
    platform::LogError("MissionBannerHandler::SetMissionTypeImage : Attempted to set mission type image to null");
    return;
  }
  if (_typeImage) _typeImage->SetSprite(sprite);
}

void MissionBannerHandler::SetMissionTypeBackground(const platform::render::SpritePtr& sprite) {
  if (!sprite) {
    platform::LogError(
        "MissionBannerHandler::SetMissionTypeBackground : Attempted to set mission type background to null");
    return;
  }
  if (_typeBackgroundImage) _typeBackgroundImage->SetSprite(sprite);
}

void MissionBannerHandler::SetBannerBackgroundImage(const platform::render::SpritePtr& sprite) {
  if (!sprite) {
    platform::LogError(
        "MissionBannerHandler::SetBannerBackgroundImage : Attempted to set banner background image to null");
    return;
  }
  if (_bannerBackgroundImage) _bannerBackgroundImage->SetSprite(sprite);
}

void MissionBannerHandler::SetObjectiveTextColor(platform::Color color) {
  if (_objectiveText) _objectiveText->color = color;
}

void MissionBannerHandler::SetObjectiveText(const std::string& text) {
  if (text.empty()) {
    platform::LogError("MissionBannerHandler::SetObjectiveText : Attempted to set objective text to null or empty");
    return;
  }
  if (_objectiveText) _objectiveText->SetText(text);
}

void MissionBannerHandler::SetProgressBarFill(float fill) {
  if (_progressBarFillImage) _progressBarFillImage->SetFillAmount(fill);
}

void MissionBannerHandler::SetCheckmarkActive(bool active) {
  if (_checkmarkPanel) _checkmarkPanel->SetActive(active);
}

// Not touched by the banner update; showing or hiding the whole banner is up to the caller.
void MissionBannerHandler::SetContainerActive(bool active) {
  if (_childContainer) _childContainer->SetActive(active);
}
