#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

// The older star button: a press opens the good-rating follow-up or the bad-rating one.
class RateStar : public platform::Component {
 public:
  bool isValidRating = false;
  platform::Ref<platform::SceneObject> goodRatingPopup;
  platform::Ref<platform::SceneObject> badRatingPopup;

  // Bound to the star's press.
  void OnPress();
};
