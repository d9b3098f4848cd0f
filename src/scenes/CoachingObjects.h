/*
 * Holds the tuning of the six coaching animations and declares the functions that load it and
 * build the animated objects. The expected path is LoadCoachingConfig once, then the builders with
 * that config, then Init on the components they return. Every group lists its fields through a
 * Members template, so one visitor can walk the whole config by name.
 */
#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

// Forward declarations are enough to name these types in a Ref; code that uses a returned
// component needs that component's own header.
class FingerAnimation;
class HorizontalTextAnimation;
class NiceAnimation;
class ShootAnimation;
class TextIncentiveAnimation;
class TiltAnimation;

// The editor values of the tutorial's coaching animations (data/coaching.json). Durations in seconds; periods
// are fractions of their scaling's duration.
struct CoachingConfig {
  // The period follows the scaling time: 0.3 of a thumbScaleDuration of 1 s is 0.3 s, and with 2 s
  // it would be 0.6 s.
  struct Banner {
    float thumbAmplitude = 1;
    float thumbPeriod = 0.3f;
    float horizontalDuration = 0.5f;
    float thumbScaleDuration = 1;
    float thumbFadeDuration = 0.3f;

    // The strings are the keys of the data, so renaming one without changing the file separates
    // the field from its value. A new field has to be added here too, or the visitor does not see
    // it.
    template <class V>
    void Members(V& visit) {
      visit("thumbAmplitude", thumbAmplitude);
      visit("thumbPeriod", thumbPeriod);
      visit("horizontalDuration", horizontalDuration);
      visit("thumbScaleDuration", thumbScaleDuration);
      visit("thumbFadeDuration", thumbFadeDuration);
    }
  };
  // Same thumb values as the banner, but the container's movement is timed by verticalDuration.
  // The two groups are separate, so tuning one leaves the other as it is.
  struct Nice {
    float thumbAmplitude = 1;
    float thumbPeriod = 0.3f;
    float verticalDuration = 0.5f;
    float thumbScaleDuration = 1;
    float thumbFadeDuration = 0.3f;

    template <class V>
    void Members(V& visit) {
      visit("thumbAmplitude", thumbAmplitude);
      visit("thumbPeriod", thumbPeriod);
      visit("verticalDuration", verticalDuration);
      visit("thumbScaleDuration", thumbScaleDuration);
      visit("thumbFadeDuration", thumbFadeDuration);
    }
  };
  // The three phases are timed apart, and Validate requires each of them to be above zero.
  struct TextIncentive {
    float inDuration = 0.4f;
    float successDuration = 0.4f;
    float outDuration = 0.3f;

    template <class V>
    void Members(V& visit) {
      visit("inDuration", inDuration);
      visit("successDuration", successDuration);
      visit("outDuration", outDuration);
    }
  };
  struct Tilt {
    float tiltDuration = 0.6f;
    // In degrees, and not limited by Validate.
    float rotationDeg = 15;
    float tiltOvershoot = 1.70158f;

    template <class V>
    void Members(V& visit) {
      visit("tiltDuration", tiltDuration);
      visit("rotationDeg", rotationDeg);
      visit("tiltOvershoot", tiltOvershoot);
    }
  };
  // With the defaults, in, pause and out add up to 0.3 + 0.5 + 0.6 = 1.4 s.
  struct Shoot {
    float durationIn = 0.3f;
    float durationPause = 0.5f;
    float durationOut = 0.6f;

    template <class V>
    void Members(V& visit) {
      visit("durationIn", durationIn);
      visit("durationPause", durationPause);
      visit("durationOut", durationOut);
    }
  };
  struct Finger {
    // A fraction despite its name: 0.5 means half, and Validate refuses 50.
    float _bobbingDistancePercent = 0.5f;
    float _animationDuration = 1;
    bool _excludeTargetFromDistanceCalculation = true;

    template <class V>
    void Members(V& visit) {
      visit("_bobbingDistancePercent", _bobbingDistancePercent);
      visit("_animationDuration", _animationDuration);
      visit("_excludeTargetFromDistanceCalculation", _excludeTargetFromDistanceCalculation);
    }
  };

  // These names are also the outer keys of the data and the first half of the names in Validate's
  // messages, such as "tilt.tiltDuration".
  Banner banner;
  Nice nice;
  TextIncentive textIncentive;
  Tilt tilt;
  Shoot shoot;
  Finger finger;

  // Hands over whole groups, so the visitor has to go into each group's own Members to reach the
  // numbers.
  template <class V>
  void Members(V& visit) {
    visit("banner", banner);
    visit("nice", nice);
    visit("textIncentive", textIncentive);
    visit("tilt", tilt);
    visit("shoot", shoot);
    visit("finger", finger);
  }
  // Throws std::invalid_argument naming the bad value.
  void Validate() const;
};

// data/coaching.json, or the defaults (with an error logged) when it is missing or invalid.
CoachingConfig LoadCoachingConfig();

// Each builder creates the component on an object of its own name under the parent, filling it, with the
// elements it animates as children, at rest (Init not called yet).
platform::Ref<HorizontalTextAnimation> BuildHorizontalTextAnimation(const platform::Ref<platform::SceneObject>& parent,
                                                                    const CoachingConfig& config);
platform::Ref<NiceAnimation> BuildNiceAnimation(const platform::Ref<platform::SceneObject>& parent,
                                                const CoachingConfig& config);
// Its root is a strip of fixed size placed low in the parent, while the other builders' roots are
// made to fill it.
platform::Ref<TextIncentiveAnimation> BuildTextIncentiveAnimation(const platform::Ref<platform::SceneObject>& parent,
                                                                  const CoachingConfig& config);
platform::Ref<TiltAnimation> BuildTiltAnimation(const platform::Ref<platform::SceneObject>& parent,
                                                const CoachingConfig& config);
platform::Ref<ShootAnimation> BuildShootAnimation(const platform::Ref<platform::SceneObject>& parent,
                                                  const CoachingConfig& config);
// The finger points at the target button; its bobbing object starts hidden.
platform::Ref<FingerAnimation> BuildFingerAnimation(const platform::Ref<platform::SceneObject>& parent,
                                                    const platform::Ref<platform::ui::RectTransform>& targetButton,
                                                    const CoachingConfig& config);
