/*
 * Builds the run's HUD as a tree of objects under one canvas, together with the animator
 * controllers that its buttons and coin counter need. BuildInGameUI creates the interactive,
 * display-only and coaching branches in that order and stores each widget in the
 * InGameUIController it returns. The smaller builders each make one widget, wire its components to
 * one another and copy their durations from the HudConfig. All three branches start inactive, so
 * nothing shows until other code turns them on. The order of building matters, because the finger
 * animation needs the finished switch button and later branches draw over earlier ones.
 */
#include "scenes/HudObjects.h"

#include <memory>
#include <string>

#include "app/ui/SpriteCharacterPicker.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "run/Coins.h"
#include "run/InGameUIController.h"
#include "run/ShootButton2.h"
#include "run/ShootButtonAnimationManager.h"
#include "run/SwitchButton.h"
#include "scenes/CoachingObjects.h"
#include "scenes/HudConfig.h"
#include "scenes/PortraitObjects.h"
#include "scenes/UiBuild.h"

namespace {

using platform::Ref;
using platform::SceneObject;
using platform::render::AnimatorConditionMode;
using platform::render::AnimatorController;
using platform::render::AnimatorLayer;
using platform::render::AnimatorParameterType;
namespace ui = platform::ui;

// Shared by the controller's layer and the SwitchButton that looks the layer up by name. The two
// must stay equal.
constexpr const char* SWITCH_BUTTON_LAYER = "Switch Button";

// Two looping states driven by one bool: true moves to Pressed and false moves back, so the button
// stays in Pressed for as long as the bool holds.
std::shared_ptr<const AnimatorController> ShootButtonAnimator() {
  AnimatorLayer layer;
  layer.name = "Base Layer";
  layer.states = {{.name = "Normal", .loop = true}, {.name = "Pressed", .loop = true}};
  const char* pressed = ShootButtonAnimationManager::ACTION_BUTTON_PRESSED;
  layer.transitions = {{"Normal", "Pressed", {{pressed, AnimatorConditionMode::If, 0}}},
                       {"Pressed", "Normal", {{pressed, AnimatorConditionMode::IfNot, 0}}}};
  auto controller = std::make_shared<AnimatorController>();
  controller->name = "ShootButton";
  // Both durations start at 1 here. The configured values go to the ShootButtonAnimationManager in
  // BuildShootButton and not into this controller.
  controller->parameters = {{ShootButtonAnimationManager::PRESSED_ANIM_DURATION, AnimatorParameterType::Float, 1},
                            {ShootButtonAnimationManager::UNUSABLE_ANIM_DURATION, AnimatorParameterType::Float, 1},
                            {pressed, AnimatorParameterType::Bool, 0}};
  controller->layers = {layer};
  return controller;
}

// Built like the shoot button's controller: the SHOW bool moves to PickedUp and back. Both states
// loop, so the end of a clip does not leave PickedUp; clearing the bool does.
std::shared_ptr<const AnimatorController> CoinsAnimator() {
  AnimatorLayer layer;
  layer.name = "Base Layer";
  layer.states = {{.name = "Idle", .loop = true}, {.name = "PickedUp", .loop = true}};
  layer.transitions = {{"Idle", "PickedUp", {{Coins::SHOW, AnimatorConditionMode::If, 0}}},
                       {"PickedUp", "Idle", {{Coins::SHOW, AnimatorConditionMode::IfNot, 0}}}};
  auto controller = std::make_shared<AnimatorController>();
  controller->name = "Coins";
  controller->parameters = {{Coins::SHOW, AnimatorParameterType::Bool, 0},
                            {Coins::DURATION, AnimatorParameterType::Float, 1}};
  controller->layers = {layer};
  return controller;
}

// A player's head on the switch button, in the player's colour and character.
Ref<SpriteCharacterPicker> Head(const std::string& name, const Ref<SceneObject>& button, float x, bool mate) {
  // x is the head's horizontal anchor as a fraction of the button's width, so 0.3 lies left of the
  // middle and 0.7 right of it. The image ignores touches so that they reach the button
  // underneath.
  auto image = UiBuild::Placed(name, button, {x, 0.78f}, {90, 90})->AddComponent<ui::Image>();
  image->raycastTarget = false;
  auto picker = image->GetSceneObject().AddComponent<SpriteCharacterPicker>();
  picker->mateVersion = mate;
  for (const PlayerCharacter character : {PlayerCharacter::Alice, PlayerCharacter::Bob})
    for (const PlayerColor color : {PlayerColor::Blue, PlayerColor::Pink}) {
      // Two characters times two colours give four entries. Alice in blue, for example, asks for
      // "Head_Alice_Blue".
      const std::string sprite = std::string("Head_") + (character == PlayerCharacter::Alice ? "Alice" : "Bob") +
                                 (color == PlayerColor::Blue ? "_Blue" : "_Pink");
      picker->spritesList.push_back({.color = color, .character = character, .sprite = UiBuild::Sprite(sprite)});
    }
  return picker;
}

Ref<SwitchButton> BuildSwitchButton(const Ref<SceneObject>& canvas, const HudConfig& config) {
  auto button = UiBuild::Button("SwitchButton", canvas, {0.85f, 0.5f}, {200, 200}, "Switch");
  auto object = button->GetSceneObjectRef();
  auto animator = object->AddComponent<platform::render::Animator>();
  // SwitchButtonAnimator returns a plain value, so it is copied into a shared object that the
  // animator can hold.
  animator->SetController(
      std::make_shared<const AnimatorController>(SwitchButtonAnimator(config.switchTransitionSeconds)));
  auto switchButton = object->AddComponent<SwitchButton>();
  switchButton->_buttonAnimator = animator;
  switchButton->_animatorLayerName = SWITCH_BUTTON_LAYER;
  // The local player's head goes left and the mate's right, in that order in the list.
  switchButton->playerHeads = {Head("PlayerHead", object, 0.3f, false), Head("MateHead", object, 0.7f, true)};
  // The greyscale property is declared as an Int under the name SwitchButton itself defines, so a
  // change of that name there carries over to the shader.
  auto shader = std::make_shared<const platform::render::Shader>(platform::render::Shader{
      "Qyr/SwitchButtonElements", {{SwitchButton::GREYSCALE, platform::render::ShaderPropertyType::Int}}});
  switchButton->switchButtonElementsMaterial = platform::render::Material::Create("SwitchButtonElements", shader);
  return switchButton;
}

// The animation manager stands between the button and the animator: it gets the animator and the
// durations, and ShootButton2 just gets the manager.
Ref<ShootButton2> BuildShootButton(const Ref<SceneObject>& canvas, const HudConfig& config) {
  auto object = UiBuild::Placed("ShootButton", canvas, {0.85f, 0.2f}, {260, 260});
  object->AddComponent<ui::Image>();
  UiBuild::Label("Label", object, {0.5f, 0.5f}, {260, 260}, "Shoot");
  auto animator = object->AddComponent<platform::render::Animator>();
  animator->SetController(ShootButtonAnimator());
  auto animations = object->AddComponent<ShootButtonAnimationManager>();
  animations->buttonsAnimator = animator;
  animations->pressedAnimationTiming = config.shootPressedAnimationTiming;
  animations->unusableAnimDuration = config.shootUnusableAnimDuration;
  auto shoot = object->AddComponent<ShootButton2>();
  shoot->shootButtonAnimationManager = animations;
  return shoot;
}

// Receives a controller of its own on each call, as CoinsAnimator makes a new one.
Ref<Coins> BuildCoins(const Ref<SceneObject>& canvas, const HudConfig& config) {
  auto object = UiBuild::Placed("Coins", canvas, {0.15f, 0.93f}, {360, 120});
  auto coins = object->AddComponent<Coins>();
  coins->_animationSpeed = config.coinsAnimationSpeed;
  coins->_animator = object->AddComponent<platform::render::Animator>();
  coins->_animator->SetController(CoinsAnimator());
  coins->_coinsText = UiBuild::Label("CoinsText", object, {0.5f, 0.5f}, {360, 120}, "0");
  return coins;
}

}  // namespace

// The controller has no parameters, so its transitions can fire just by exit time. Any other
// change of state has to be requested directly on the animator by state name.
AnimatorController SwitchButtonAnimator(float transitionSeconds) {
  AnimatorLayer layer;
  layer.name = SWITCH_BUTTON_LAYER;
  layer.defaultState = SwitchButton::DriverIdle;
  const auto resting = [](const char* name) { return platform::render::AnimatorState{.name = name, .loop = true}; };
  // Unlike the resting states, these are given a length and no loop flag. With 0.4 seconds
  // configured, a failed request shows for 0.4 seconds and then gives way to ShooterIdle.
  const auto oneOff = [&](const char* name) {
    return platform::render::AnimatorState{.name = name, .length = transitionSeconds};
  };
  layer.states = {resting(SwitchButton::DriverIdle),
                  resting(SwitchButton::DriverSwitchHighlight),
                  oneOff(SwitchButton::HintingToSwitchTransition),
                  resting(SwitchButton::SwitchRequestWaitingIdle),
                  resting(SwitchButton::SwitchHighlightIdle),
                  resting(SwitchButton::ShooterIdle),
                  oneOff(SwitchButton::SwitchRequestHighlightTransition),
                  resting(SwitchButton::SwitchRequestWithoutHighlight),
                  oneOff(SwitchButton::SwitchRequestFailed),
                  oneOff(SwitchButton::BothSwitchAccepted)};
  // BothSwitchAccepted is a one-off state without a transition, so the animator stays in it until
  // code plays another state. A new one-off state needs an entry here if it should move on by
  // itself.
  layer.transitions = {
      {.from = SwitchButton::HintingToSwitchTransition, .to = SwitchButton::SwitchHighlightIdle, .hasExitTime = true},
      {.from = SwitchButton::SwitchRequestHighlightTransition,
       .to = SwitchButton::SwitchRequestWaitingIdle,
       .hasExitTime = true},
      {.from = SwitchButton::SwitchRequestFailed, .to = SwitchButton::ShooterIdle, .hasExitTime = true}};
  AnimatorController controller;
  controller.name = "SwitchButton";
  controller.layers = {layer};
  return controller;
}

Ref<InGameUIController> BuildInGameUI(const Ref<SceneObject>& root, const HudConfig& config) {
  auto hud = UiBuild::Rect("InGameUI", root);
  hud->AddComponent<ui::Canvas>();
  auto controller = hud->AddComponent<InGameUIController>();

  auto interactive = UiBuild::Rect("InteractiveCanvas", hud);
  // Turned off before its children are added, so their components do not wake while their fields
  // are still being set.
  interactive->SetActive(false);
  controller->_interactiveCanvas = interactive;
  controller->_interactiveCanvasGroup = interactive->AddComponent<ui::CanvasGroup>();
  // Inert until play starts.
  controller->_interactiveCanvasGroup->interactable = false;
  controller->_pauseButton = UiBuild::Button("PauseButton", interactive, {0.92f, 0.93f}, {140, 140}, "II");
  // Must exist before the coaching layer is built, because the finger animation takes this
  // button's RectTransform as its target.
  controller->_switchButton = BuildSwitchButton(interactive, config);
  controller->_shootButton = BuildShootButton(interactive, config);

  auto displayOnly = UiBuild::Rect("NonInteractiveCanvases", hud);
  displayOnly->SetActive(false);
  controller->_nonInteractiveCanvases = displayOnly;
  controller->_scoreText = UiBuild::Label("ScoreText", displayOnly, {0.5f, 0.93f}, {360, 120}, "0");
  controller->_coinsDisplay = BuildCoins(displayOnly, config);
  controller->_profileIconManager = BuildProfileIcons(displayOnly, {0.8f, 0.83f});

  // Last, so that it draws over the rest of the HUD.
  auto coaching = UiBuild::Rect("TutorialAnimations", hud);
  // Since the layer is inactive, the loop at the end has to pass true to GetComponentsInChildren,
  // or it would skip these graphics. That loop also has to stay behind the last Build call, so
  // that it reaches the graphics of every animation.
  coaching->SetActive(false);
  controller->_tutorialAnimationsContainer = coaching;
  const CoachingConfig coachingConfig = LoadCoachingConfig();
  controller->_tutoHorizontalTextAnimation = BuildHorizontalTextAnimation(coaching, coachingConfig);
  controller->_tutoNiceAnimation = BuildNiceAnimation(coaching, coachingConfig);
  controller->_tutoTextIncentiveAnimation = BuildTextIncentiveAnimation(coaching, coachingConfig);
  controller->_tutoTiltAnimation = BuildTiltAnimation(coaching, coachingConfig);
  controller->_tutoShootAnimation = BuildShootAnimation(coaching, coachingConfig);
  // It points the driver at the switch button to accept the switch.
  controller->_tutoFingerAnimation =
      BuildFingerAnimation(coaching, controller->_switchButton->GetComponent<ui::RectTransform>(), coachingConfig);
  // The coaching only shows: every touch goes through to the buttons below.
  for (const auto& graphic : coaching->GetComponentsInChildren<ui::Graphic>(true)) graphic->raycastTarget = false;
  return controller;
}
