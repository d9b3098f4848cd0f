/*
 * Builds the app's interface in code from the values in screens.json: a canvas of screens, the
 * manager that refers to them, and a separate canvas for the fading popup. BuildAppScreens makes
 * each screen with the Screen template, has a Fill function or an inline block populate its
 * content, then stores it in the matching ScreensManager field. Everything that must wake with its
 * fields set is built inactive and gathered in a pending list. Only after the caller's fillScreens
 * hook has run are those objects switched on, in building order, with the manager last. Sibling
 * order decides what draws on top, so the order of the blocks matters.
 */
#include "scenes/AppScreens.h"

#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "app/screens/PopupScreen.h"
#include "app/screens/ScreensManager.h"
#include "app/settings/SettingsUIController.h"
#include "app/settings/SettingsUtilities.h"
#include "app/ui/SpriteColorPicker.h"
#include "online/CharacterSelectionScreen.h"
#include "online/FriendsScreen.h"
#include "online/PairingScreenHandler.h"
#include "online/PlayerJoinedPopup.h"
#include "platform/gameevents/GameEventRegistry.h"
#include "platform/json/Json.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/RewardScreen.h"
#include "progression/RewardUIAnimationHandler.h"
#include "progression/RewardUIBackgroundHandler.h"
#include "progression/RewardUIOpeningHandler.h"
#include "progression/RewardUIUpgradeHandler.h"
#include "run/BackgroundColorPauseMenu.h"
#include "run/DeathScreen.h"
#include "run/FadingScreen.h"
#include "run/FinalScoreScreen.h"
#include "run/LeavePopupManager.h"
#include "run/PauseScreen.h"
#include "run/SafeArea.h"
#include "scenes/SceneConfig.h"
#include "scenes/UiBuild.h"

namespace ui = platform::ui;
using platform::Ref;
using platform::SceneObject;

namespace {

// The popup canvas takes this order plus one, 11 against 10, so the fading popup draws above the
// screens here. Raise the two together.
constexpr int SCREENS_CANVAS_ORDER = 10;

using UiBuild::Placed;
using UiBuild::Rect;
using UiBuild::Sprite;

// The anchor is a fraction of the parent, with y growing upwards: a title at 0.88 is near the top
// and a button at 0.14 near the bottom. The 800 by 120 box is fixed; callers needing another size
// go to UiBuild::Label directly.
Ref<ui::Text> Label(const std::string& name, const Ref<SceneObject>& parent, platform::Vector2 anchor,
                    const std::string& text = {}) {
  return UiBuild::Label(name, parent, anchor, {800, 120}, text);
}

// Pass labelOut when the caption has to change later: it receives the button's text component. The
// version mismatch and information popups use it to fill their _buttonText.
Ref<ui::Button> MakeButton(const std::string& name, const Ref<SceneObject>& parent, platform::Vector2 anchor,
                           const std::string& text, Ref<ui::Text>* labelOut = nullptr) {
  return UiBuild::Button(name, parent, anchor, {500, 150}, text, labelOut);
}

// The image goes on the content object itself rather than on a child, so whatever is later
// parented to that object draws over it.
Ref<ui::Image> Background(const Ref<SceneObject>& content, platform::Color color) {
  auto image = content->AddComponent<ui::Image>();
  image->color = color;
  return image;
}

// The screen's object, inactive until its fields are set so that it wakes with them; the content hidden.
template <class S>
Ref<S> Screen(const std::string& name, const Ref<SceneObject>& canvas, Ref<SceneObject>& content) {
  // The root is the part that wakes the screen and the content is the part that shows it. They are
  // switched separately, so a screen can be awake and still invisible.
  auto root = Rect(name, canvas);
  root->SetActive(false);
  auto screen = root->AddComponent<S>();
  // Handed back through the out parameter, replacing what the caller's variable held. S must have
  // a _content field that takes a RectTransform.
  content = Rect("Content", root);
  content->SetActive(false);
  screen->_content = content->GetComponent<ui::RectTransform>();
  return screen;
}

// A page over the run, dark enough to read white labels on.
constexpr platform::Color RUN_PAGE{0, 0, 0, 0.85f};

// Makes two sibling views under one background: the pause view, visible from the start, and the
// countdown view, hidden. The screen gets a reference to both so that it can swap them.
void FillPauseScreen(PauseScreen& screen, const Ref<SceneObject>& content) {
  Background(content, RUN_PAGE);
  // Sits on the object that already carries the Image from Background. Both tints keep the 0.85
  // alpha of RUN_PAGE, so the labels stay readable over the run in either colour.
  auto background = content->AddComponent<BackgroundColorPauseMenu>();
  background->backgroundBlue = {0.04f, 0.08f, 0.3f, 0.85f};
  background->backgroundPink = {0.3f, 0.04f, 0.2f, 0.85f};
  auto pause = Rect("PauseView", content);
  // The buttons stay clear of notches and rounded corners; the background fills the whole screen.
  pause->AddComponent<SafeArea>();
  Label("Title", pause, {0.5f, 0.88f}, "PAUSE");
  Label("ScoreCaption", pause, {0.5f, 0.78f}, "SCORE");
  // Made without text, unlike its caption, because the value is not known while building. The same
  // holds for the other value labels on these screens.
  screen._scoreText = Label("Score", pause, {0.5f, 0.74f});
  Label("CoinsCaption", pause, {0.5f, 0.68f}, "COINS");
  screen._coinsText = Label("Coins", pause, {0.5f, 0.64f});
  screen._whoPausedText = Label("WhoPaused", pause, {0.5f, 0.56f}, "Your mate paused the game");
  screen._resumeButton = MakeButton("ResumeButton", pause, {0.5f, 0.44f}, "RESUME");
  // Beside the resume button: who has asked to resume.
  screen._resumButtonLightnings =
      UiBuild::Label("ResumeLightnings", pause, {0.5f, 0.38f}, {800, 60}, "You are ready")->GetSceneObjectRef();
  screen._resumButtonClock =
      UiBuild::Label("ResumeClock", pause, {0.5f, 0.35f}, {800, 60}, "Your mate is ready")->GetSceneObjectRef();
  // Both notes start hidden, as nobody has asked to resume when the page is built.
  screen._resumButtonLightnings->SetActive(false);
  screen._resumButtonClock->SetActive(false);
  screen._settingsButton = MakeButton("SettingsButton", pause, {0.5f, 0.26f}, "SETTINGS");
  screen._leaveButton = MakeButton("LeaveButton", pause, {0.5f, 0.14f}, "LEAVE");
  screen._pauseContent = pause;

  auto resume = Rect("ResumeView", content);
  Label("Caption", resume, {0.5f, 0.62f}, "Get ready");
  screen._resumeText = Label("ResumeTimer", resume, {0.5f, 0.5f});
  // Both views occupy the middle of the page: the timer at 0.5 falls between the pause view's 0.56
  // line and its resume button at 0.44. Showing them together would overlap them.
  resume->SetActive(false);
  screen._resumeContent = resume;

  // Last, so that it draws over the pause view and takes its touches.
  auto popup = Rect("LeavePopup", content);
  // Switched off before LeavePopupManager is added, so that the component does not wake until its
  // three button fields below are set.
  popup->SetActive(false);
  Background(popup, platform::Color::Black());
  auto leave = popup->AddComponent<LeavePopupManager>();
  Label("Message", popup, {0.5f, 0.6f}, "Leave the game? Your mate will go back to the lobby too.");
  leave->_leaveOkButton = MakeButton("LeaveOkButton", popup, {0.5f, 0.42f}, "OK");
  leave->_leaveCancelButton = MakeButton("LeaveCancelButton", popup, {0.5f, 0.3f}, "CANCEL");
  leave->_leaveCloseButton = UiBuild::Button("LeaveCloseButton", popup, {0.88f, 0.92f}, {150, 150}, "X");
  screen._leavePopup = leave;
}

// Parents the whole page to one fading object instead of to the content directly. Anything added
// later must go under that object too, or it will not fade with the rest.
void FillDeathScreen(DeathScreen& screen, const Ref<SceneObject>& content, float fadeDuration) {
  // The whole page fades in over the run.
  auto fading = Rect("FadingContent", content);
  // The group and FadingScreen share this object, the root of the page, so a single fade covers
  // the background, the labels and the button.
  fading->AddComponent<ui::CanvasGroup>();
  auto fade = fading->AddComponent<FadingScreen>();
  fade->canvasFadeDuration = fadeDuration;
  screen._fadingContent = fade;
  Background(fading, RUN_PAGE);
  Label("Title", fading, {0.5f, 0.86f}, "GAME OVER");
  Label("ScoreCaption", fading, {0.5f, 0.76f}, "SCORE");
  screen._scoreText = Label("Score", fading, {0.5f, 0.72f});
  screen._bestScoreText = Label("BestScore", fading, {0.5f, 0.67f}, "NEW BEST SCORE!");
  // The text is already in place and only the object is hidden, so announcing a record needs no
  // more than activating it. The final score screen does the same.
  screen._bestScoreText->GetSceneObject().SetActive(false);
  Label("EarnedCoinsCaption", fading, {0.5f, 0.58f}, "COINS EARNED");
  screen._earnedCoinsText = Label("EarnedCoins", fading, {0.5f, 0.54f});
  Label("TotalCoinsCaption", fading, {0.5f, 0.46f}, "TOTAL COINS");
  screen._totalCoinsText = Label("TotalCoins", fading, {0.5f, 0.42f});
  screen._returnLobbyButton = MakeButton("ReturnLobbyButton", fading, {0.5f, 0.22f}, "BACK TO LOBBY");
}

// Uses opaque black instead of RUN_PAGE, so the run does not show through, and has no button of
// its own.
void FillFinalScoreScreen(FinalScoreScreen& screen, const Ref<SceneObject>& content) {
  Background(content, platform::Color::Black());
  Label("Title", content, {0.5f, 0.7f}, "FINAL SCORE");
  screen._scoreText = Label("Score", content, {0.5f, 0.6f});
  screen._bestScoreText = Label("BestScore", content, {0.5f, 0.52f}, "NEW BEST SCORE!");
  screen._bestScoreText->GetSceneObject().SetActive(false);
}

// The players' two colours as the settings' gauges and switch show them.
constexpr platform::Color SETTINGS_BLUE{0.18f, 0.53f, 1, 1};
constexpr platform::Color SETTINGS_PINK{1, 0.31f, 0.64f, 1};
constexpr platform::Color SETTINGS_TRACK{1, 1, 1, 0.25f};
// Shared by the track and the bar, so that a full bar covers its track exactly.
constexpr platform::Vector2 GAUGE_SIZE{700, 60};

// A gauge: a track taking the touches, the bar growing from its left edge, and a handle at the bar's end.
template <class G>
Ref<G> SettingsGaugeObject(const std::string& name, const Ref<SceneObject>& parent, platform::Vector2 anchor,
                           float transition) {
  auto object = Placed(name, parent, anchor, GAUGE_SIZE);
  object->AddComponent<ui::Image>()->color = SETTINGS_TRACK;
  // Anchor and pivot both lie at the left middle, which keeps that edge fixed when the bar is
  // resized: at half length it covers the left 350 of the track's 700 units. With a centred pivot
  // it would shrink from both ends.
  auto bar = Placed("Bar", object, {0, 0.5f}, GAUGE_SIZE);
  bar->GetComponent<ui::RectTransform>()->pivot = {0, 0.5f};
  auto barImage = bar->AddComponent<ui::Image>();
  // The bar and the handle both ignore raycasts. If either took them, a touch landing on it would
  // not go to the track, which is where the gauge and its collider sit.
  barImage->raycastTarget = false;
  auto handle = Placed("Handle", object, {0.5f, 0.5f}, {50, 90});
  auto handleImage = handle->AddComponent<ui::Image>();
  handleImage->raycastTarget = false;
  auto gauge = object->AddComponent<G>();
  gauge->_gaugeBarRectTransform = bar->GetComponent<ui::RectTransform>();
  gauge->_handleRectTransform = handle->GetComponent<ui::RectTransform>();
  gauge->_gaugeCollider = object->AddComponent<GaugeCollider>();
  gauge->durationTransition = transition;
  // The test is made at compile time, so a gauge type without a _sensitivityGaugeColors field
  // still compiles. Only the sensitivity gauges follow the player's colour; the volume gauges keep
  // a white bar.
  if constexpr (std::is_same_v<G, SensitivitySettingsGauge>) {
    auto colors = object->AddComponent<SensitivityGaugeColors>();
    colors->_bar = barImage;
    colors->_handle = handleImage;
    colors->_colorsConfig = {{PlayerColor::Blue, SETTINGS_BLUE, platform::Color::White()},
                             {PlayerColor::Pink, SETTINGS_PINK, platform::Color::White()}};
    gauge->_sensitivityGaugeColors = colors;
  } else {
    barImage->color = platform::Color::White();
  }
  return gauge;
}

// The object must already have its Image, because it is looked up here and not created. That is
// why the callers add the image first.
Ref<UiToggleColors> ToggleColors(const Ref<SceneObject>& object, platform::Color blue, platform::Color pink) {
  auto colors = object->AddComponent<UiToggleColors>();
  colors->_colors = {{PlayerColor::Blue, blue}, {PlayerColor::Pink, pink}};
  colors->_image = object->GetComponent<ui::Image>();
  return colors;
}

void FillSettingsScreen(SettingsUIController& screen, const Ref<SceneObject>& content,
                        const SettingsScreenConfig& config) {
  // The links are passed by position, so their order must match the members of the type that
  // Configure takes. All four are strings, and the compiler would not notice a swap.
  SettingsUtilities::Configure(
      {config.privacyPolicyUrl, config.discordUrl, config.supportMailAddress, config.contactMailAddress});
  screen._minDrivingSensitivityValue = config.minDrivingSensitivityValue;
  screen._maxDrivingSensitivityValue = config.maxDrivingSensitivityValue;
  screen._minShootingSensitivityValue = config.minShootingSensitivityValue;
  screen._maxShootingSensitivityValue = config.maxShootingSensitivityValue;
  screen._turnOffAudioOffset = config.turnOffAudioOffset;

  Background(content, RUN_PAGE);
  Label("Title", content, {0.5f, 0.92f}, "SETTINGS");
  Label("DrivingSensitivityCaption", content, {0.5f, 0.85f}, "DRIVING SENSITIVITY");
  screen._drivingSensitivityGauge = SettingsGaugeObject<SensitivitySettingsGauge>(
      "DrivingSensitivityGauge", content, {0.5f, 0.8f}, config.gaugeTransitionDuration);
  Label("ShootingSensitivityCaption", content, {0.5f, 0.74f}, "SHOOTING SENSITIVITY");
  screen._shootingSensitivityGauge = SettingsGaugeObject<SensitivitySettingsGauge>(
      "ShootingSensitivityGauge", content, {0.5f, 0.69f}, config.gaugeTransitionDuration);

  Label("InvertedAimCaption", content, {0.35f, 0.61f}, "INVERTED AIM");
  // The switch is only the display: its image and handle are made first because ToggleColors looks
  // their images up, and a separate button further down takes the presses.
  auto toggleObject = Placed("InvertedAimToggle", content, {0.72f, 0.61f}, {160, 80});
  toggleObject->AddComponent<ui::Image>();
  auto toggleHandle = Placed("Handle", toggleObject, {0.5f, 0.5f}, {70, 70});
  toggleHandle->AddComponent<ui::Image>()->raycastTarget = false;
  auto toggle = toggleObject->AddComponent<UiToggle>();
  toggle->background = ToggleColors(toggleObject, SETTINGS_BLUE, SETTINGS_PINK);
  // The handle is white for both players, so only the background behind it changes with the
  // colour.
  toggle->handle = ToggleColors(toggleHandle, platform::Color::White(), platform::Color::White());
  toggle->_animationDuration = config.toggleAnimationDuration;
  screen._invertedAimToggle = toggle;
  // Laid over the switch, so that it takes the presses.
  auto aimButton = Placed("InvertedAimButton", content, {0.72f, 0.61f}, {160, 80});
  // Zero alpha lets the switch show through, while the image still gives the button an area to be
  // pressed. Anchor and size repeat those of the switch and must be changed along with them.
  aimButton->AddComponent<ui::Image>()->color = platform::Color{0, 0, 0, 0};
  screen._invertedAimButton = aimButton->AddComponent<ui::Button>();

  // Pairs each name prefix with the controller field that its gauge goes into, so one loop builds
  // both volume rows. The prefix also names the objects and selects the caption.
  const std::pair<const char*, Ref<AudioSettingsGauge> SettingsUIController::*> volumes[] = {
      {"Music", &SettingsUIController::_musicSettingsGauge}, {"Fx", &SettingsUIController::_fxSettingsGauge}};
  // Height of the current row's caption, with the gauge 0.05 below it. Music gets 0.53 and 0.48;
  // after the step of 0.12, the effects get 0.41 and 0.36.
  float y = 0.53f;
  for (const auto& [name, field] : volumes) {
    const std::string prefix = name;
    // Any prefix other than Music falls through to the sound effects caption, so a third row would
    // need its own case here.
    Label(prefix + "VolumeCaption", content, {0.5f, y}, prefix == "Music" ? "MUSIC" : "SOUND EFFECTS");
    // Centred at 0.55 rather than 0.5 to leave room for the speaker icon at 0.12 on the left.
    auto gauge = SettingsGaugeObject<AudioSettingsGauge>(prefix + "VolumeGauge", content, {0.55f, y - 0.05f},
                                                         config.gaugeTransitionDuration);
    gauge->_speakerOnSprite = Sprite("Settings_Speaker_On");
    gauge->_speakerOffSprite = Sprite("Settings_Speaker_Off");
    auto speaker = UiBuild::Button(prefix + "SpeakerIcon", content, {0.12f, y - 0.05f}, {90, 90}, {});
    gauge->_speakerIcon = speaker->GetComponent<ui::Image>();
    // The gauge is captured by value, since the loop variable is gone by the time of a press, and
    // a press that finds no gauge does nothing. Toggling comes first because the icon is chosen
    // from the percentage read afterwards: above 0 shows the speaker as on, 0 as off.
    speaker->onClick.AddPersistentListener([gauge] {
      if (!gauge) return;
      gauge->SetGaugeFromToggle();
      gauge->ShowSpeaker(gauge->CurrentPercentage() > 0);
    });
    // Writes through the pointer to member from the table: _musicSettingsGauge on the first pass,
    // _fxSettingsGauge on the second.
    screen.*field = gauge;
    y -= 0.12f;
  }

  screen._bugReportButton = MakeButton("BugReportButton", content, {0.28f, 0.22f}, "REPORT A BUG");
  screen._sendRatingMailButton = MakeButton("SendRatingMailButton", content, {0.72f, 0.22f}, "CONTACT");
  screen._openPrivacyPolicyButton = MakeButton("OpenPrivacyPolicyButton", content, {0.28f, 0.12f}, "PRIVACY");
  screen._openDiscordButton = MakeButton("OpenDiscordButton", content, {0.72f, 0.12f}, "DISCORD");
  screen._restoreDefaultParametersButton =
      UiBuild::Button("RestoreDefaultParametersButton", content, {0.5f, 0.04f}, {400, 80}, "RESTORE DEFAULTS");
  // Wired here because the button is not stored in any field. The lambda holds a Ref made from the
  // screen, not the reference parameter, which must not be relied on once this function has
  // returned.
  UiBuild::Button("CloseButton", content, {0.9f, 0.95f}, {120, 120}, "X")
      ->onClick.AddPersistentListener([screen = Ref<SettingsUIController>::FromThis(&screen)] {
        if (screen) screen->Hide();
      });
}

// The chest's glow and quality behind it, the chest with its attempt bar, the content it opens to, and over
// everything the button that takes the taps.
void FillRewardScreen(RewardScreen& screen, const Ref<SceneObject>& content) {
  Background(content, platform::Color::Black());

  auto backgroundView = Rect("BackgroundView", content);
  // This handler draws two layers at the same spot: a glow with a fixed sprite, and over it a
  // quality image left without a sprite, since the reward's quality is unknown while building.
  auto background = backgroundView->AddComponent<RewardUIBackgroundHandler>();
  auto glow = Placed("BackgroundEffect", backgroundView, {0.5f, 0.55f}, {700, 700})->AddComponent<ui::Image>();
  glow->SetSprite(Sprite("Reward_Glow"));
  glow->raycastTarget = false;
  background->_backgroundEffect.BackgroundImage = glow;
  auto quality = Placed("BackgroundQualityImage", backgroundView, {0.5f, 0.55f}, {600, 600})->AddComponent<ui::Image>();
  quality->raycastTarget = false;
  background->_backgroundQualityImage = quality;
  // One sprite for each listed quality, keyed by the enum. A new RewardQuality value needs a row
  // here, or the map will hold no picture for it.
  for (const auto& [value, name] : std::initializer_list<std::pair<RewardQuality, const char*>>{
           {RewardQuality::Common, "Reward_Background_Common"},
           {RewardQuality::Rare, "Reward_Background_Rare"},
           {RewardQuality::Epic, "Reward_Background_Epic"},
           {RewardQuality::Mythic, "Reward_Background_Mythic"},
           {RewardQuality::Legendary, "Reward_Background_Legendary"}})
    background->_rewardQualitySprites[value] = Sprite(name);
  screen._rewardUIBackgroundHandler = background;

  auto upgradeView = Rect("UpgradeView", content);
  auto upgrade = upgradeView->AddComponent<RewardUIUpgradeHandler>();
  auto chest = Placed("Chest", upgradeView, {0.5f, 0.5f}, {400, 400});
  auto skeleton = chest->AddComponent<platform::skeleton::SkeletonAnimation>();
  // The skeleton is read from its own JSON file and handed over as shared, constant data, so the
  // chest and any other holder see the same unchanging copy.
  skeleton->SetSkeletonData(std::make_shared<const platform::skeleton::SkeletonData>(
      LoadSceneConfig<platform::skeleton::SkeletonData>(VANTREL_DATA_DIR "/chest-skeleton.json")));
  auto animation = chest->AddComponent<RewardUIAnimationHandler>();
  animation->_skeletonAnimation = skeleton;
  upgrade->_rewardUIAnimationHandler = animation;
  upgrade->_topText = Label("TopText", upgradeView, {0.5f, 0.85f});
  upgrade->_bottomText = Label("BottomText", upgradeView, {0.5f, 0.12f});
  auto bar = Placed("AttemptBar", upgradeView, {0.5f, 0.25f}, {640, 120});
  // Centres the markers on quarters of the bar: 0.125, 0.375, 0.625 and 0.875, or 80, 240, 400 and
  // 560 of its 640 units. The spacing does not depend on ATTEMPT_COUNT: a fifth marker would be
  // centred at 1.125, past the right edge. They are pushed in order, so the list index is the
  // attempt number counted from 0.
  for (int i = 0; i < static_cast<int>(RewardData::ATTEMPT_COUNT); ++i) {
    auto marker = Placed("Attempt" + std::to_string(i), bar, {0.125f + 0.25f * static_cast<float>(i), 0.5f}, {90, 90})
                      ->AddComponent<ui::Image>();
    marker->raycastTarget = false;
    upgrade->_upgradeAttemptImages.push_back(marker);
  }
  upgrade->_upgradeAttemptBar = bar;
  using State = RewardUIUpgradeHandler::UpgradeAttemptState;
  // Each state pairs a sprite with a number, and the current attempt has the largest of the three.
  // All three states are filled in before the handler wakes.
  upgrade->_stateData[State::Previous] = {Sprite("Reward_Attempt_Previous"), 0.8f};
  upgrade->_stateData[State::Current] = {Sprite("Reward_Attempt_Current"), 1.2f};
  upgrade->_stateData[State::Next] = {Sprite("Reward_Attempt_Next"), 1};
  screen._rewardUIUpgradeHandler = upgrade;

  auto openingView = Rect("OpeningView", content);
  auto opening = openingView->AddComponent<RewardUIOpeningHandler>();
  opening->_rewardMainImage =
      Placed("RewardMainImage", openingView, {0.5f, 0.55f}, {300, 300})->AddComponent<ui::Image>();
  opening->_rewardQuantityText = Label("RewardQuantityText", openingView, {0.5f, 0.35f});
  // Four corners around the main image, listed upper left, upper right, lower left, lower right;
  // the satellite list keeps this order. The loop takes its count from the array, so adding a
  // place adds an image.
  const platform::Vector2 satellitePlaces[] = {{0.25f, 0.7f}, {0.75f, 0.7f}, {0.25f, 0.42f}, {0.75f, 0.42f}};
  for (std::size_t i = 0; i < std::size(satellitePlaces); ++i)
    opening->_rewardSatelliteImages.push_back(
        Placed("Satellite" + std::to_string(i), openingView, satellitePlaces[i], {120, 120})
            ->AddComponent<ui::Image>());
  // The main and satellite images are made without sprites; this table supplies a picture for each
  // listed content type. A new type needs a row here.
  for (const auto& [type, name] : std::initializer_list<std::pair<RewardContentType, const char*>>{
           {RewardContentType::SoftCurrency, "Reward_SoftCurrency"},
           {RewardContentType::Sticker, "Reward_Sticker"},
           {RewardContentType::ReviveToken, "Reward_ReviveToken"},
           {RewardContentType::HardCurrency, "Reward_HardCurrency"}})
    opening->_rewardTypeSprites[type] = Sprite(name);
  screen._rewardUIOpeningHandler = opening;

  // Last: it draws over the rest and takes every tap.
  auto clickArea = Rect("ClickHandler", content);
  clickArea->AddComponent<ui::Image>()->color = platform::Color{0, 0, 0, 0};
  screen._clickHandler = clickArea->AddComponent<ui::Button>();
}

}  // namespace

// The tests are written as a negated condition so that NaN, which fails every comparison, is
// rejected as well. Equal limits pass and give a range of a single value.
void SettingsScreenConfig::Validate() const {
  if (!(maxDrivingSensitivityValue >= minDrivingSensitivityValue))
    throw std::invalid_argument("settings: maxDrivingSensitivityValue must not be below minDrivingSensitivityValue");
  if (!(maxShootingSensitivityValue >= minShootingSensitivityValue))
    throw std::invalid_argument("settings: maxShootingSensitivityValue must not be below minShootingSensitivityValue");
  // Zero is allowed but one is not: with an offset of 1, every volume from 0 to 1 would be at or
  // below the point that snaps to silence.
  if (!(turnOffAudioOffset >= 0 && turnOffAudioOffset < 1))
    throw std::invalid_argument("settings: turnOffAudioOffset must lie in 0..1");
  if (!(gaugeTransitionDuration > 0)) throw std::invalid_argument("settings: gaugeTransitionDuration must be above 0");
  if (!(toggleAnimationDuration > 0)) throw std::invalid_argument("settings: toggleAnimationDuration must be above 0");
}

// The nested settings are checked first, so when several values are bad the settings one is
// reported. The animator JSON is not examined here; it is parsed when the screens are built.
void AppScreensConfig::Validate() const {
  settings.Validate();
  if (!(loadingFadeTime > 0)) throw std::invalid_argument("screens: loadingFadeTime must be above 0");
  if (!(popupFadeTime > 0)) throw std::invalid_argument("screens: popupFadeTime must be above 0");
  if (!(aliceScale > 0)) throw std::invalid_argument("screens: aliceScale must be above 0");
  // Unlike the other times, zero is accepted here.
  if (!(deathScreenFadeDuration >= 0))
    throw std::invalid_argument("screens: deathScreenFadeDuration must not be negative");
}

// The configuration and the transition controller are read before any object is created, so a
// failure in either leaves no half-built canvas under the parent.
Ref<ScreensManager> BuildAppScreens(const Ref<SceneObject>& parent,
                                    const std::function<void(ScreensManager&)>& fillScreens) {
  const auto config = LoadSceneConfig<AppScreensConfig>(VANTREL_DATA_DIR "/screens.json");
  auto transitionController = std::make_shared<platform::render::AnimatorController>(
      platform::render::AnimatorController::FromJson(config.transitionAnimator));

  auto canvas = Rect("ScreensCanvas", parent);
  canvas->AddComponent<ui::Canvas>()->sortingOrder = SCREENS_CANVAS_ORDER;
  auto managerObject = SceneObject::Create("ScreensManager", canvas);
  // Stays inactive until the very end, so the manager wakes only when its screen fields are set
  // and the screens themselves have been activated.
  managerObject->SetActive(false);
  auto manager = managerObject->AddComponent<ScreensManager>();
  // Shared by all the blocks below and overwritten by each Screen call. Finish filling one screen
  // before making the next, and do not capture this variable in a listener.
  Ref<SceneObject> content;
  std::vector<Ref<SceneObject>> pending;
  // Notes the screen's object for the activation pass and passes the screen on. It returns a copy,
  // because its argument is usually a temporary that a returned reference would outlive. A screen
  // made without it would stay inactive.
  auto keep = [&pending](const auto& screen) {
    pending.push_back(screen->GetSceneObjectRef());
    return screen;
  };

  // Full-screen screens first: later siblings draw on top.
  {
    auto screen = keep(Screen<TransitionScreen>("TransitionScreen", canvas, content));
    auto root = screen->GetSceneObjectRef();
    // The curtain must not swallow touches meant for the screens around it, even though it covers
    // the full canvas.
    root->AddComponent<ui::CanvasGroup>()->blocksRaycasts = false;
    root->AddComponent<platform::render::Animator>()->SetController(transitionController);
    content->AddComponent<ui::Image>();
    auto backgroundPicker = content->AddComponent<SpriteColorPicker>();
    backgroundPicker->sprites = {{PlayerColor::Blue, Sprite("Transition_Background_Blue"), {}},
                                 {PlayerColor::Pink, Sprite("Transition_Background_Pink"), {}}};
    auto heads = Rect("Heads", content);
    auto display = heads->AddComponent<PlayersHeadsDisplay>();
    // Builds one player's bubble and head and returns them through the two reference parameters.
    // The head comes second so that it draws over the bubble, and at 250 inside 300 it leaves a
    // rim of 25 on each side.
    auto group = [&](const std::string& name, platform::Vector2 anchor, Ref<ui::Image>& bubble, Ref<ui::Image>& head) {
      auto object = Placed(name, heads, anchor, {300, 300});
      bubble = Placed("Bubble", object, {0.5f, 0.5f}, {300, 300})->AddComponent<ui::Image>();
      head = Placed("Head", object, {0.5f, 0.5f}, {250, 250})->AddComponent<ui::Image>();
      return object;
    };
    display->driverGroup = group("Driver", {0.3f, 0.5f}, display->driverBubble, display->driverHead);
    display->shooterGroup = group("Shooter", {0.7f, 0.5f}, display->shooterBubble, display->shooterHead);
    display->pinkBubble = Sprite("Bubble_Pink");
    display->blueBubble = Sprite("Bubble_Blue");
    display->alicePink = Sprite("Head_Alice_Pink");
    display->aliceBlue = Sprite("Head_Alice_Blue");
    display->bobPink = Sprite("Head_Bob_Pink");
    display->bobBlue = Sprite("Head_Bob_Blue");
    display->aliceScale = config.aliceScale;
    screen->headsDisplay = display;
    screen->animationObjects.push_back(heads);
    screen->text = Label("Caption", content, {0.5f, 0.2f});
    // The screen keeps plain addresses of these two events, so the registry current at build time
    // has to keep them in place for as long as the screen uses them.
    auto& events = platform::gameevents::GameEventRegistry::Current();
    screen->transitionScreenIntroFull = &events.GetEvent("transitionScreenIntroFull");
    screen->transitionScreenFinished = &events.GetEvent("transitionScreenFinished");
    manager->_transitionScreen = screen;
  }
  {
    auto screen = keep(Screen<DeathScreen>("DeathScreen", canvas, content));
    FillDeathScreen(*screen, content, config.deathScreenFadeDuration);
    manager->_deathScreen = screen;
  }
  {
    auto screen = keep(Screen<FinalScoreScreen>("FinalScoreScreen", canvas, content));
    FillFinalScoreScreen(*screen, content);
    manager->_finalScoreScreen = screen;
  }
  {
    auto screen = keep(Screen<PauseScreen>("PauseScreen", canvas, content));
    FillPauseScreen(*screen, content);
    manager->_pauseScreen = screen;
  }
  {
    auto screen = keep(Screen<RewardScreen>("RewardScreen", canvas, content));
    FillRewardScreen(*screen, content);
    manager->_rewardScreen = screen;
  }
  {
    auto screen = keep(Screen<ForcedUpdateScreen>("ForcedUpdateScreen", canvas, content));
    Background(content, platform::Color::Black());
    Label("Message", content, {0.5f, 0.6f}, "A new version is available. Please update the game to keep playing.");
    auto button = MakeButton("UpdateButton", content, {0.5f, 0.3f}, "UPDATE");
    // This listener is the button's only link to the screen here, as the button is not stored in a
    // field.
    button->onClick.AddPersistentListener(screen.Get(), &ForcedUpdateScreen::RedirectToStore);
    manager->_forcedUpdateScreen = screen;
  }
  // Overlays.
  {
    auto screen = keep(Screen<SettingsUIController>("SettingsUIController", canvas, content));
    FillSettingsScreen(*screen, content, config.settings);
    manager->_settingsUI = screen;
  }
  {
    auto screen = keep(Screen<CharacterSelectionScreen>("CharacterSelectionScreen", canvas, content));
    // Its back button hides every registered screen.
    screen->OnBackToLobbyButtonClicked.Subscribe(manager.Get(), &ScreensManager::HideAllScreens);
    manager->_characterSelectionScreen = screen;
  }
  // These three screens get only an empty content object here. What they show has to be added
  // through fillScreens, before the activation pass below.
  manager->_pairingScreenHandler = keep(Screen<PairingScreenHandler>("PairingScreenHandler", canvas, content));
  manager->_friendsScreen = keep(Screen<FriendsScreen>("FriendsScreen", canvas, content));
  manager->_playerJoinedPopup = keep(Screen<PlayerJoinedPopup>("PlayerJoinedPopup", canvas, content));

  // The launch background lies under the loading overlay and follows only its fade-outs.
  {
    // Not put through keep, so it is active from the moment it is built. It is created before the
    // loading screen to lie beneath it, and after the screens above to cover them.
    auto background = Rect("LaunchBackground", canvas);
    auto group = background->AddComponent<ui::CanvasGroup>();
    group->blocksRaycasts = false;
    Background(background, platform::Color::Black())->raycastTarget = false;
    auto screen = keep(Screen<LoadingScreen>("LoadingScreen", canvas, content));
    // Separate from the launch background's group, so that the overlay and the background can have
    // different opacities.
    screen->GetSceneObject().AddComponent<ui::CanvasGroup>();
    // Unlike the other screens, this one has its content visible from the start, so it appears as
    // soon as the activation pass switches its root on.
    content->SetActive(true);
    Background(content, platform::Color::Black());
    auto bar = Placed("ProgressBar", content, {0.5f, 0.3f}, {800, 40})->AddComponent<ui::Image>();
    // In filled mode the fill amount sets how much of the image is drawn. It starts at 0, in step
    // with the 0% label.
    bar->type = ui::ImageType::Filled;
    bar->SetFillAmount(0);
    screen->_fadeTime = config.loadingFadeTime;
    screen->blackBackgroundCanvasGroup = group;
    screen->_progressBarFill = bar;
    screen->_percentText = Label("Percent", content, {0.5f, 0.25f}, "0%");
    screen->_loadingStepText = Label("Step", content, {0.5f, 0.2f});
    manager->_loadingScreen = screen;
  }
  {
    auto screen = keep(Screen<ClientVersionMismatchPopup>("ClientVersionMismatchPopup", canvas, content));
    Background(content, platform::Color(0, 0, 0, 0.8f));
    screen->_incentiveText = Label("Message", content, {0.5f, 0.6f});
    // The caption is left empty and its text component goes straight into _buttonText, so the
    // popup can set the wording itself.
    screen->_mainButton = MakeButton("MainButton", content, {0.5f, 0.4f}, {}, &screen->_buttonText);
    manager->_clientVersionMismatchPopup = screen;
  }
  {
    auto screen = keep(Screen<InformationPopup>("InformationPopup", canvas, content));
    Background(content, platform::Color(0, 0, 0, 0.8f));
    screen->_mainText = Label("Message", content, {0.5f, 0.6f});
    screen->_button = MakeButton("OkButton", content, {0.5f, 0.4f}, "OK", &screen->_buttonText);
    manager->_informationPopup = screen;
  }
  {
    auto screen = keep(Screen<NetworkEventsPopup>("NetworkEventsPopup", canvas, content));
    Background(content, platform::Color(0, 0, 0, 0.8f));
    Label("Message", content, {0.5f, 0.6f}, "Connection lost. Please check your network and restart the game.");
    // Message and caption are fixed, so the popup needs no text fields; pressing OK simply calls
    // its handler.
    MakeButton("OkButton", content, {0.5f, 0.4f}, "OK")
        ->onClick.AddPersistentListener(screen.Get(), &NetworkEventsPopup::OnValidate);
    manager->_networkEventsPopup = screen;
  }
  {
    // Kept through scene loads, so a root of its own.
    auto popupCanvas = SceneObject::Create("PopupCanvas");
    // Inactive for the same reason as the screens: PopupScreen gets its group, fade time and
    // message only after it has been added.
    popupCanvas->SetActive(false);
    popupCanvas->AddComponent<ui::RectTransform>();
    popupCanvas->AddComponent<ui::Canvas>()->sortingOrder = SCREENS_CANVAS_ORDER + 1;
    const auto& root = popupCanvas;
    // Sits on the canvas object itself, with no Content child and no field in the manager. Its own
    // CanvasGroup covers the background, the message and the button together.
    auto popup = root->AddComponent<PopupScreen>();
    popup->canvasGroup = root->AddComponent<ui::CanvasGroup>();
    popup->fadeTime = config.popupFadeTime;
    Background(root, platform::Color(0, 0, 0, 0.8f));
    popup->message = Label("Message", root, {0.5f, 0.6f});
    MakeButton("OkButton", root, {0.5f, 0.4f}, "OK")
        ->onClick.AddPersistentListener(popup.Get(), &PopupScreen::OnOkPress);
    // Joins the same activation pass as the screens, so it too wakes with its fields set.
    pending.push_back(root);
  }

  // Last chance to add objects while the screens are still asleep. The test is needed because
  // calling an empty std::function throws.
  if (fillScreens) fillScreens(*manager);
  // Wakes the objects in the order they were built. The content objects keep their own state, so
  // apart from the loading overlay the registered screens stay hidden.
  for (const auto& object : pending) object->SetActive(true);
  managerObject->SetActive(true);
  return manager;
}
