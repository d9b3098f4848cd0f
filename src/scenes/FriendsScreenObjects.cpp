/*
 * Builds the widgets of the friends screen in code and stores them in the fields of the components
 * that use them. BuildFriendsScreenContent is the entry point: it fills the screen's existing
 * content object, registers the row template, then adds the reward button and its reveal. Rows
 * themselves are not made here, since the screen just receives the template's name and the
 * container to put them in. The content object must already be set on the screen, and the function
 * is meant to run once per screen, as a second run would add a second set of widgets.
 */
#include "scenes/FriendsScreenObjects.h"

#include <memory>
#include <string>

#include "online/FriendRow.h"
#include "online/FriendsRewardScreen.h"
#include "online/FriendsScreen.h"
#include "online/FriendsScreenRewardButton.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "progression/GarageCarConfigs.h"
#include "scenes/UiBuild.h"

namespace ui = platform::ui;
using platform::Ref;
using platform::SceneObject;

namespace {

// Used both to register the template and to fill _friendRowPrefab, so the two names cannot drift
// apart.
constexpr const char* FRIEND_ROW = "FriendRow";
constexpr float LIST_WIDTH = 900;

// Makes an image for show: with raycastTarget off, a touch on it goes on to whatever button lies
// behind.
Ref<ui::Image> Picture(const std::string& name, const Ref<SceneObject>& parent, platform::Vector2 anchor,
                       platform::Vector2 size) {
  auto image = UiBuild::Placed(name, parent, anchor, size)->AddComponent<ui::Image>();
  image->raycastTarget = false;
  return image;
}

// Runs on the root of each new row, so the texts are placeholders until the row is given a friend.
void BuildFriendRow(SceneObject& root) {
  root.AddComponent<ui::RectTransform>()->sizeDelta = {LIST_WIDTH, 120};
  auto row = root.AddComponent<FriendRow>();
  auto self = Ref<SceneObject>::FromThis(&root);
  row->_friendName = UiBuild::Label("Name", self, {0.3f, 0.5f}, {450, 100}, "");
  // The badge and the high score below share the anchor {0.62, 0.5}, so showing both at once would
  // draw one over the other.
  row->_newFriend = UiBuild::Label("NewBadge", self, {0.62f, 0.5f}, {150, 100}, "NEW")->GetSceneObjectRef();
  row->_highScoreContainer = UiBuild::Placed("HighScore", self, {0.62f, 0.5f}, {200, 100});
  // A child of the container, so hiding the container hides the text with it.
  row->_highScoreText = UiBuild::Label("Text", row->_highScoreContainer, {0.5f, 0.5f}, {200, 100}, "-");
  // The last argument receives the button's caption, which starts empty and is kept so that it can
  // be changed later.
  row->_rowButton = UiBuild::Button("RowButton", self, {0.87f, 0.5f}, {220, 100}, "", &row->_rowButtonText);
  row->_pairedButtonSprite = UiBuild::Sprite("FriendRow_Paired");
  row->_notPairedButtonSprite = UiBuild::Sprite("FriendRow_NotPaired");
  row->_pairedMateTextColor = platform::Color{1, 0.85f, 0.2f, 1};
  row->_notPairedMateTextColor = platform::Color::White();
}

// Leaves _rewardScreen unset. BuildFriendsScreenContent sets it once the reveal exists.
Ref<FriendsScreenRewardButton> BuildRewardButton(const Ref<SceneObject>& content) {
  auto object = UiBuild::Placed("RewardButton", content, {0.5f, 0.12f}, {700, 220});
  auto reward = object->AddComponent<FriendsScreenRewardButton>();
  reward->_garageCarConfigs = std::make_shared<const GarageCarConfigs>(GarageCarConfigs::LoadDefault());
  reward->_background = object->AddComponent<ui::Image>();
  reward->_backgroundBase = UiBuild::Sprite("FriendsReward_Base");
  reward->_backgroundClaimable = UiBuild::Sprite("FriendsReward_Claimable");
  reward->_rewardButton = object->AddComponent<ui::Button>();
  // The button and its background share one object. The image has to be added first so that there
  // is a graphic to point at.
  reward->_rewardButton->targetGraphic = reward->_background;
  reward->_carImage = Picture("CarImage", object, {0.2f, 0.5f}, {200, 150});
  reward->_progressImage = Picture("Progress", object, {0.65f, 0.15f}, {400, 30});
  // The fill amount has a meaning for the Filled type, so the type is set first. The bar then
  // starts empty.
  reward->_progressImage->type = ui::ImageType::Filled;
  reward->_progressImage->SetFillAmount(0);
  reward->_progressText = UiBuild::Label("ProgressText", object, {0.65f, 0.6f}, {450, 140}, "");
  return reward;
}

// Beside the screen's content, over it, so that it stays up after the screen hides.
Ref<FriendsRewardScreen> BuildRewardReveal(const Ref<SceneObject>& screenRoot) {
  auto container = UiBuild::Rect("FriendsRewardScreen", screenRoot);
  auto reveal = container->AddComponent<FriendsRewardScreen>();
  reveal->_container = container;
  // Not made with Picture, which would turn off its raycastTarget.
  auto background = container->AddComponent<ui::Image>();
  background->color = platform::Color{0, 0, 0, 0.9f};
  reveal->_background = background;
  auto rays = Picture("Rays", container, {0.5f, 0.55f}, {900, 900});
  rays->SetSprite(UiBuild::Sprite("FriendsReward_Rays"));
  reveal->_rays = rays;
  reveal->_title = UiBuild::Label("Title", container, {0.5f, 0.8f}, {800, 120}, "NEW CAR!");
  reveal->_carImage = Picture("CarImage", container, {0.5f, 0.55f}, {500, 350});
  reveal->_tapToContinue = UiBuild::Label("TapToContinue", container, {0.5f, 0.2f}, {800, 100}, "Tap to continue");
  return reveal;
}

}  // namespace

void BuildFriendsScreenContent(FriendsScreen& screen) {
  auto content = screen._content->GetSceneObjectRef();
  auto& engine = content->GetEngine();
  // The template belongs to the engine and not to the screen, so a second screen on the same
  // engine finds it already there.
  if (!engine.HasTemplate(FRIEND_ROW)) engine.RegisterTemplate(FRIEND_ROW, BuildFriendRow);
  content->AddComponent<ui::Image>()->color = platform::Color{0, 0, 0, 0.85f};
  UiBuild::Button("BackButton", content, {0.1f, 0.95f}, {200, 100}, "BACK")
      ->onClick.AddPersistentListener(&screen, &FriendsScreen::Hide);
  screen._localPlayerId = UiBuild::Label("LocalPlayerId", content, {0.5f, 0.9f}, {800, 100}, "");
  screen._shareButton = UiBuild::Button("ShareButton", content, {0.85f, 0.9f}, {220, 100}, "SHARE");

  // Starts with no height, because the layout group below fits the height to the children.
  auto rows = UiBuild::Placed("Rows", content, {0.5f, 0.6f}, {LIST_WIDTH, 0});
  auto column = rows->AddComponent<ui::VerticalLayoutGroup>();
  column->spacing = 10;
  column->fitHeightToChildren = true;
  screen._friendsRowsContainer = rows;
  screen._friendRowPrefab = FRIEND_ROW;
  // Placed inside the rows' column, so it takes up room in the list as a row does, 260 high.
  auto incentives = UiBuild::Placed("Incentives", rows, {0.5f, 0.5f}, {LIST_WIDTH, 260});
  screen._noFriendsIncentivesContainer = incentives;
  screen._friendsIncentive1 =
      UiBuild::Label("Incentive1", incentives, {0.5f, 0.8f}, {LIST_WIDTH, 80}, "No friends yet!")->GetSceneObjectRef();
  screen._friendsIncentive2 =
      UiBuild::Label("Incentive2", incentives, {0.5f, 0.5f}, {LIST_WIDTH, 80}, "Invite your friends to play")
          ->GetSceneObjectRef();
  screen._openDiscordButton = UiBuild::Button("DiscordButton", incentives, {0.5f, 0.15f}, {400, 90}, "DISCORD");

  auto fieldObject = UiBuild::Placed("CodeField", content, {0.4f, 0.3f}, {500, 110});
  fieldObject->AddComponent<ui::Image>();
  auto field = fieldObject->AddComponent<ui::InputField>();
  field->textComponent = UiBuild::Label("Text", fieldObject, {0.5f, 0.5f}, {500, 110}, "");
  screen._friendInputField = field;
  screen._addFriendButton = UiBuild::Button("AddButton", content, {0.8f, 0.3f}, {200, 110}, "ADD");
  screen._wrongCodeErrorText =
      UiBuild::Label("WrongCodeText", content, {0.5f, 0.24f}, {800, 80}, "WRONG CODE")->GetSceneObjectRef();
  // Hidden from the start, as no code has been entered yet.
  screen._wrongCodeErrorText->SetActive(false);

  auto reward = BuildRewardButton(content);
  reward->_rewardScreen = BuildRewardReveal(screen.GetSceneObjectRef());
  screen._rewardButton = reward;
}
