/*
 * Validates the coaching timings and builds the UI objects that the coaching animations move. Each
 * builder follows the same path: create a root under the parent, add the animation component, copy
 * its timings from the matching config group, then create the visible children and store
 * references to them in the component. The builders only wire things up and return the component;
 * starting the animation is left to the caller. They copy the config values, so a later change to
 * the config does not reach objects already built.
 */
#include "scenes/CoachingObjects.h"

#include <stdexcept>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "run/coaching/FingerAnimation.h"
#include "run/coaching/HorizontalTextAnimation.h"
#include "run/coaching/NiceAnimation.h"
#include "run/coaching/PointyFingerAnimation.h"
#include "run/coaching/ShootAnimation.h"
#include "run/coaching/TextIncentiveAnimation.h"
#include "run/coaching/TiltAnimation.h"
#include "scenes/SceneConfig.h"
#include "scenes/UiBuild.h"

namespace {

using platform::Ref;
using platform::SceneObject;
namespace ui = platform::ui;

// The negated test refuses NaN along with zero and negative values, since any comparison with NaN
// is false.
void RequirePositive(float value, const char* name) {
  if (!(value > 0)) throw std::invalid_argument(std::string(name) + " must be positive");
}

// For images that are only looked at: with raycastTarget off they do not catch touches meant for a
// control beneath them.
Ref<ui::Image> PlacedImage(const std::string& name, const Ref<SceneObject>& parent, platform::Vector2 anchor,
                           platform::Vector2 size, const std::string& sprite) {
  auto image = UiBuild::Placed(name, parent, anchor, size)->AddComponent<ui::Image>();
  image->raycastTarget = false;
  image->SetSprite(UiBuild::Sprite(sprite));
  return image;
}

}  // namespace

// Stops at the first bad value. The names in the messages are the group and the field joined by a
// dot, the same path that leads to the value in the data.
void CoachingConfig::Validate() const {
  RequirePositive(banner.horizontalDuration, "banner.horizontalDuration");
  RequirePositive(banner.thumbScaleDuration, "banner.thumbScaleDuration");
  RequirePositive(banner.thumbFadeDuration, "banner.thumbFadeDuration");
  RequirePositive(nice.verticalDuration, "nice.verticalDuration");
  RequirePositive(nice.thumbScaleDuration, "nice.thumbScaleDuration");
  RequirePositive(nice.thumbFadeDuration, "nice.thumbFadeDuration");
  RequirePositive(textIncentive.inDuration, "textIncentive.inDuration");
  RequirePositive(textIncentive.successDuration, "textIncentive.successDuration");
  RequirePositive(textIncentive.outDuration, "textIncentive.outDuration");
  RequirePositive(tilt.tiltDuration, "tilt.tiltDuration");
  RequirePositive(shoot.durationIn, "shoot.durationIn");
  RequirePositive(shoot.durationOut, "shoot.durationOut");
  // The pause may be zero, which leaves no wait between the in and out phases; the other durations
  // must be above zero.
  if (!(shoot.durationPause >= 0)) throw std::invalid_argument("shoot.durationPause must not be negative");
  RequirePositive(finger._animationDuration, "finger._animationDuration");
  // Both ends are allowed, so 0 and 1 pass while 1.01 and NaN are refused.
  if (!(finger._bobbingDistancePercent >= 0 && finger._bobbingDistancePercent <= 1))
    throw std::invalid_argument("finger._bobbingDistancePercent must be within 0..1");
}

CoachingConfig LoadCoachingConfig() {
  return LoadSceneConfig<CoachingConfig>(VANTREL_DATA_DIR "/coaching.json");
}

Ref<HorizontalTextAnimation> BuildHorizontalTextAnimation(const Ref<SceneObject>& parent,
                                                          const CoachingConfig& config) {
  auto root = UiBuild::Rect("HorizontalTextAnimation", parent);
  auto banner = root->AddComponent<HorizontalTextAnimation>();
  // A reference into the caller's config, used only inside this call; the component receives plain
  // copies of the numbers.
  const auto& timings = config.banner;
  banner->thumbAmplitude = timings.thumbAmplitude;
  banner->thumbPeriod = timings.thumbPeriod;
  banner->horizontalDuration = timings.horizontalDuration;
  banner->thumbScaleDuration = timings.thumbScaleDuration;
  banner->thumbFadeDuration = timings.thumbFadeDuration;
  // Anchors are fractions of the parent: within this container's width of 900, the thumb's 0.1
  // lies 90 units from the left edge and the text's 0.55 lies at 495.
  auto container = UiBuild::Placed("Container", root, {0.5f, 0.7f}, {900, 160});
  // The component is handed the container, so moving it carries the background, thumb and text
  // along as its children.
  banner->container = container->GetComponent<ui::RectTransform>();
  // Created before the thumb and the text, so that it is the first sibling and lies behind them.
  // Its size equals the container's and has to be changed with it.
  PlacedImage("Background", container, {0.5f, 0.5f}, {900, 160}, "Coaching_BannerBackground");
  banner->thumb = PlacedImage("Thumb", container, {0.1f, 0.5f}, {120, 120}, "Coaching_Thumb");
  banner->text = UiBuild::Label("Text", container, {0.55f, 0.5f}, {700, 120}, "");
  return banner;
}

Ref<NiceAnimation> BuildNiceAnimation(const Ref<SceneObject>& parent, const CoachingConfig& config) {
  auto root = UiBuild::Rect("NiceAnimation", parent);
  auto nice = root->AddComponent<NiceAnimation>();
  const auto& timings = config.nice;
  nice->thumbAmplitude = timings.thumbAmplitude;
  nice->thumbPeriod = timings.thumbPeriod;
  nice->verticalDuration = timings.verticalDuration;
  nice->thumbScaleDuration = timings.thumbScaleDuration;
  nice->thumbFadeDuration = timings.thumbFadeDuration;
  // The full-size root stays where it is and holds the component; this smaller child is the part
  // given to it to move.
  auto container = UiBuild::Placed("NiceContainer", root, {0.5f, 0.6f}, {500, 200});
  nice->niceContainer = container->GetComponent<ui::RectTransform>();
  // The component gets no reference to the badge, which follows the container as its child.
  PlacedImage("Badge", container, {0.5f, 0.5f}, {500, 200}, "Coaching_NiceBadge");
  nice->thumb = PlacedImage("Thumb", container, {0.85f, 0.6f}, {120, 120}, "Coaching_Thumb");
  return nice;
}

Ref<TextIncentiveAnimation> BuildTextIncentiveAnimation(const Ref<SceneObject>& parent, const CoachingConfig& config) {
  auto root = UiBuild::Placed("TextIncentiveAnimation", parent, {0.5f, 0.3f}, {900, 140});
  auto incentive = root->AddComponent<TextIncentiveAnimation>();
  const auto& timings = config.textIncentive;
  incentive->inDuration = timings.inDuration;
  incentive->successDuration = timings.successDuration;
  incentive->outDuration = timings.outDuration;
  // The two backgrounds share one place and size, and the component holds both, so it can show
  // either. The text comes after them to stay on top.
  incentive->background1 = PlacedImage("Background1", root, {0.5f, 0.5f}, {900, 140}, "Coaching_TextBackground");
  incentive->background2 = PlacedImage("Background2", root, {0.5f, 0.5f}, {900, 140}, "Coaching_TextSuccess");
  incentive->text = UiBuild::Label("Text", root, {0.5f, 0.5f}, {860, 120}, "");
  return incentive;
}

Ref<TiltAnimation> BuildTiltAnimation(const Ref<SceneObject>& parent, const CoachingConfig& config) {
  auto root = UiBuild::Rect("TiltAnimation", parent);
  auto tilt = root->AddComponent<TiltAnimation>();
  tilt->tiltDuration = config.tilt.tiltDuration;
  tilt->rotationDeg = config.tilt.rotationDeg;
  tilt->tiltOvershoot = config.tilt.tiltOvershoot;
  // The phone is a child of the root, so it can be turned without turning the object that carries
  // the component.
  auto phone = UiBuild::Placed("Phone", root, {0.5f, 0.5f}, {260, 460});
  phone->AddComponent<ui::Image>()->SetSprite(UiBuild::Sprite("Coaching_Phone"));
  tilt->phone = phone->GetComponent<ui::RectTransform>();
  // Both sprites are handed over because the phone has a single centre image, which starts with
  // the car and can be given the crosshair.
  tilt->car = UiBuild::Sprite("Coaching_Car");
  tilt->crosshair = UiBuild::Sprite("Coaching_Crosshair");
  // A child of the phone, so it tilts along with it.
  tilt->centerItem = PlacedImage("CenterItem", phone, {0.5f, 0.5f}, {120, 120}, "Coaching_Car");
  return tilt;
}

Ref<ShootAnimation> BuildShootAnimation(const Ref<SceneObject>& parent, const CoachingConfig& config) {
  auto root = UiBuild::Rect("ShootAnimation", parent);
  auto shoot = root->AddComponent<ShootAnimation>();
  shoot->durationIn = config.shoot.durationIn;
  shoot->durationPause = config.shoot.durationPause;
  shoot->durationOut = config.shoot.durationOut;
  auto phone = UiBuild::Placed("Phone", root, {0.5f, 0.5f}, {260, 460});
  phone->AddComponent<ui::Image>()->SetSprite(UiBuild::Sprite("Coaching_Phone"));
  shoot->phone = phone->GetComponent<ui::RectTransform>();
  // The circle and the shot image below share anchor and size; the shot is created second and so
  // lies over the circle.
  shoot->circle = PlacedImage("Circle", phone, {0.5f, 0.3f}, {100, 100}, "Coaching_Circle");
  shoot->blueSprite = UiBuild::Sprite("Coaching_ShootBlue");
  shoot->pinkSprite = UiBuild::Sprite("Coaching_ShootPink");
  // Starts with the blue sprite; the component holds both colours and can change this image to the
  // pink one.
  shoot->shoot = PlacedImage("Shoot", phone, {0.5f, 0.3f}, {100, 100}, "Coaching_ShootBlue");
  return shoot;
}

// The target button belongs to another part of the UI: it is only referred to here, not created or
// placed under the new objects.
Ref<FingerAnimation> BuildFingerAnimation(const Ref<SceneObject>& parent, const Ref<ui::RectTransform>& targetButton,
                                          const CoachingConfig& config) {
  auto root = UiBuild::Rect("FingerAnimation", parent);
  auto finger = root->AddComponent<FingerAnimation>();
  // The bobbing part has its own object under the root, so hiding it leaves the root and its
  // FingerAnimation active and able to show it again.
  auto bobbing = UiBuild::Rect("PointyFinger", root);
  // Hidden before its components are added, so it starts bobbing only when first shown.
  bobbing->SetActive(false);
  // Made before PointyFingerAnimation, which needs the pointer's RectTransform.
  auto pointer = UiBuild::Placed("Pointer", bobbing, {0.5f, 0.5f}, {120, 120});
  pointer->AddComponent<ui::Image>()->SetSprite(UiBuild::Sprite("Coaching_Finger"));
  auto pointy = bobbing->AddComponent<PointyFingerAnimation>();
  pointy->_pointerImage = pointer->GetComponent<ui::RectTransform>();
  pointy->_targetButton = targetButton;
  pointy->_bobbingDistancePercent = config.finger._bobbingDistancePercent;
  pointy->_animationDuration = config.finger._animationDuration;
  pointy->_excludeTargetFromDistanceCalculation = config.finger._excludeTargetFromDistanceCalculation;
  finger->_pointyFingerAnimation = pointy;
  return finger;
}
