/*
 * Builds the contents of the missions tab in code and stores each piece in the field of the
 * handler that drives it. BuildMissionTab is the entry point: it puts the controller on the tab,
 * gives it the sprites and texts for the in-progress and completed states, then adds the banners
 * and the reward card. Picture and Label make the leaves of that tree. The new objects start in
 * the in-progress look, with the checkmark, the shine and the coming-soon texts switched off.
 */
#include "scenes/MissionTabObjects.h"

#include <string>

#include "platform/json/EnumNames.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/MissionManager.h"
#include "scenes/UiBuild.h"

using platform::Ref;
using platform::SceneObject;
using platform::Vector2;
namespace ui = platform::ui;

namespace {

using UiBuild::Placed;
using UiBuild::Sprite;

Ref<ui::Image> Picture(const std::string& name, const Ref<SceneObject>& parent, Vector2 anchor, Vector2 size,
                       const std::string& sprite) {
  auto image = Placed(name, parent, anchor, size)->AddComponent<ui::Image>();
  // Pictures stay out of touch rays. The reward card's layers lie over its button and would
  // otherwise be hit in its place.
  image->raycastTarget = false;
  image->SetSprite(Sprite(sprite));
  return image;
}

Ref<ui::Text> Label(const std::string& name, const Ref<SceneObject>& parent, Vector2 anchor, Vector2 size) {
  return UiBuild::Label(name, parent, anchor, size, {});
}

MissionBannerConfig BannerConfig() {
  MissionBannerConfig config;
  // Sprite names come from the enum's name table, so EarnScore asks for "MissionType_EarnScore".
  // Adding or renaming an entry there calls for a sprite of the matching name.
  for (const auto& [type, name] : platform::EnumNames<MissionObjectiveType>::NAMES) {
    config._missionTypes[type] = Sprite("MissionType_" + std::string(name));
  }
  config.InProgressTypeBackgroundSprite = Sprite("MissionTypeBackground_InProgress");
  config.CompletedTypeBackgroundSprite = Sprite("MissionTypeBackground_Completed");
  config.InProgressBannerSprite = Sprite("MissionBanner_InProgress");
  config.CompletedBannerSprite = Sprite("MissionBanner_Completed");
  return config;
}

// The card waiting for the level's missions can't be claimed; the card of a complete level can.
CardConfig InProgressCard() {
  CardConfig config;
  auto& settings = config.CardSettings;
  settings.IsInteractable = false;
  settings.CardMask = Sprite("RewardCardMask");
  settings.CardContentBackground = Sprite("RewardCardContent_InProgress");
  settings.CardContentBackgroundAlpha = 0.6f;
  settings.ContentImage = Sprite("RewardCardChest");
  settings.ContentImageAlpha = 0.5f;
  settings.Stamp = Sprite("RewardCardStamp_Locked");
  settings.StampAlpha = 0.8f;
  settings.CardShadow = Sprite("RewardCardShadow");
  settings.CardShadowAlpha = 0.5f;
  settings.CardFrame = Sprite("RewardCardFrame_InProgress");
  settings.CardTopText = "mission_card_in_progress_top";
  settings.CardBottomText = "mission_card_in_progress_bottom";
  return config;
}

// Sets none of the four alphas that InProgressCard lowers, so they keep the defaults of
// CardConfig. Only this state turns the shine on.
CardConfig CompletedCard() {
  CardConfig config;
  auto& settings = config.CardSettings;
  settings.IsInteractable = true;
  settings.CardMask = Sprite("RewardCardMask");
  settings.CardContentBackground = Sprite("RewardCardContent_Completed");
  settings.UseCardContentEffect = true;
  settings.CardContentEffect = Sprite("RewardCardShine");
  settings.ContentImage = Sprite("RewardCardChest");
  settings.Stamp = Sprite("RewardCardStamp_Ready");
  settings.CardShadow = Sprite("RewardCardShadow");
  settings.CardFrame = Sprite("RewardCardFrame_Completed");
  settings.CardTopText = "mission_card_completed_top";
  settings.CardBottomText = "mission_card_completed_bottom";
  return config;
}

Ref<MissionBannerHandler> BuildBanner(const std::string& name, const Ref<SceneObject>& tab, Vector2 anchor) {
  constexpr Vector2 SIZE{900, 150};
  auto banner = Placed(name, tab, anchor, SIZE);
  auto handler = banner->AddComponent<MissionBannerHandler>();
  auto container = Placed("Container", banner, {0.5f, 0.5f}, SIZE);
  // The visible parts hang under a container rather than the banner itself, so they can be hidden
  // together while the object carrying the handler stays active.
  handler->_childContainer = container;
  handler->_bannerBackgroundImage = Picture("Background", container, {0.5f, 0.5f}, SIZE, "MissionBanner_InProgress");
  handler->_typeBackgroundImage =
      Picture("TypeBackground", container, {0.1f, 0.5f}, {120, 120}, "MissionTypeBackground_InProgress");
  handler->_typeImage = Picture("TypeIcon", container, {0.1f, 0.5f}, {90, 90}, "MissionType_EarnScore");
  handler->_objectiveText = Label("ObjectiveText", container, {0.55f, 0.65f}, {650, 70});
  auto bar = Picture("ProgressBar", container, {0.55f, 0.25f}, {650, 30}, "MissionProgressBar");
  // The fill is a child of the bar with the same size and centre, so a full amount covers the bar
  // exactly.
  auto fill = Picture("Fill", bar->GetSceneObjectRef(), {0.5f, 0.5f}, {650, 30}, "MissionProgressBarFill");
  // The fill amount crops the picture only in Filled mode; otherwise the bar would look full at
  // any progress.
  fill->type = ui::ImageType::Filled;
  fill->SetFillAmount(0);
  handler->_progressBarFillImage = fill;
  auto checkmark = Picture("Checkmark", container, {0.92f, 0.5f}, {90, 90}, "MissionCheckmark");
  checkmark->GetSceneObject().SetActive(false);
  handler->_checkmarkPanel = checkmark->GetSceneObjectRef();
  return handler;
}

// The card is a button under its layers, drawn shadow first and frame last; only the button takes touches.
Ref<RewardCardHandler> BuildRewardCard(const Ref<SceneObject>& tab) {
  constexpr Vector2 SIZE{500, 200};
  auto card = Placed("RewardCard", tab, {0.5f, 0.2f}, SIZE);
  // An invisible image of the card's full size gives the button a surface to be touched on.
  card->AddComponent<ui::Image>()->color = platform::Color::Clear();
  auto handler = card->AddComponent<RewardCardHandler>();
  handler->_rewardCardButton = card->AddComponent<ui::Button>();
  // Set slightly off centre so that it shows past the card: 0.02 of 500 is 10 units to the right,
  // and 0.02 of 200 is 4 units down.
  handler->_rewardCardShadow = Picture("Shadow", card, {0.52f, 0.48f}, SIZE, "RewardCardShadow");
  handler->_rewardCardMask = Picture("Mask", card, {0.5f, 0.5f}, SIZE, "RewardCardMask");
  handler->_rewardCardContentBackground =
      Picture("ContentBackground", card, {0.5f, 0.5f}, {480, 180}, "RewardCardContent_InProgress");
  handler->_rewardCardContentEffect = Picture("ContentEffect", card, {0.5f, 0.5f}, {480, 180}, "RewardCardShine");
  handler->_rewardCardContentEffect->GetSceneObject().SetActive(false);
  handler->_rewardImage = Picture("RewardImage", card, {0.2f, 0.5f}, {150, 150}, "RewardCardChest");
  handler->_cardStamp = Picture("Stamp", card, {0.85f, 0.75f}, {90, 90}, "RewardCardStamp_Locked");
  handler->_rewardCardFrame = Picture("Frame", card, {0.5f, 0.5f}, SIZE, "RewardCardFrame_InProgress");
  handler->_rewardTopText = Label("TopText", card, {0.6f, 0.7f}, {300, 60});
  handler->_rewardProgressionText = Label("ProgressionText", card, {0.6f, 0.3f}, {300, 60});
  handler->_comingSoonText = Label("ComingSoonText", card, {0.5f, 0.5f}, {450, 120});
  // This text is centred across the area of the two texts above, so it starts hidden.
  handler->_comingSoonText->GetSceneObject().SetActive(false);
  return handler;
}

}  // namespace

// Call once per tab: each call adds another controller and another set of children.
Ref<MissionsViewUIController> BuildMissionTab(const Ref<SceneObject>& tab) {
  auto view = tab->AddComponent<MissionsViewUIController>();
  view->_backToLobbyButton = UiBuild::Button("BackButton", tab, {0.1f, 0.9f}, {300, 120}, "BACK");
  view->_missionHeaderText = Label("Header", tab, {0.5f, 0.9f}, {600, 100});
  view->_missionPanelTitleKey = "mission_panel_title";
  view->_missionPanelReplacementKey = "{MissionLevel}";
  view->_missionPanelMaxLevelKey = "mission_panel_max_level";
  view->_missionComingSoonKey = "mission_coming_soon";
  view->_missionBannerConfig = BannerConfig();
  view->_inProgressCardConfig = InProgressCard();
  view->_completedCardConfig = CompletedCard();
  for (int i = 0; i < MissionManager::ExpectedMissionCount; ++i) {
    // Banners run downwards at 0.72, 0.57, 0.42. A step of 0.15 clears their height of 150 once
    // the tab is at least 1000 high. A fourth would sit at 0.27, close to the reward card at 0.2,
    // so check the layout when the count changes.
    const Vector2 anchor{0.5f, 0.72f - 0.15f * static_cast<float>(i)};
    // The handlers are stored from top to bottom, so index 0 is the object named Banner1.
    view->_missionBannerHandlers.push_back(BuildBanner("Banner" + std::to_string(i + 1), tab, anchor));
  }
  view->_missionComingSoonText = Label("ComingSoonText", tab, {0.5f, 0.55f}, {800, 120});
  // Shares the banners' area, at 0.55 just under the second one's 0.57, hence hidden at the start.
  view->_missionComingSoonText->GetSceneObject().SetActive(false);
  view->_rewardCard = BuildRewardCard(tab);
  return view;
}
