#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "run/earlierhud/HeartImage.h"

// A row of hearts sized to the maximum health, laid out by the horizontal layout group on its object. The
// template is the first heart; the others are copies of it added under the bar.
class HeartBar : public platform::Component {
 public:
  platform::Ref<HeartImage> heartImage;
  float widthScaler = 1;  // of the template's width; not positive counts as 1

  // Throws with the first failing check of its set-up.
  void Awake() override;

  // heartNumber may be fractional: the last heart is then drawn narrower by the layout's width.
  void ScaleBarByMaxHealth(float heartNumber, float spacing);
  // Enables the hearts after the selected one (1-based positions).
  void HideHeartsUntil(float selectedHeart);
  // Hides the last heartsToHideNumber hearts, marking as emptied those the damage has used up.
  void HideHeartsFromMax(float heartsToHideNumber, float damageTaken, float barsCount);

  const std::vector<platform::Ref<HeartImage>>& Images() const { return _images; }
  float HeartWidth() const { return _heartWidth; }

 private:
  // A copy of the template's rectangle, raw image and heart settings under the bar.
  void AddHeartCopy();

  std::vector<platform::Ref<HeartImage>> _images;
  platform::Ref<platform::ui::HorizontalLayoutGroup> _horizontalLayoutGroup;
  platform::Ref<platform::ui::RectTransform> _rectTransform;
  platform::Vector2 _heartBarSize{1, 1};
  float _heartWidth = 0;
  float _spacing = 0;
};
