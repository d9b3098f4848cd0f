/*
 * Sizes a bar for the maximum health, fills it with hearts and hides or shows them as health
 * changes. Awake checks the set-up and measures the template; ScaleBarByMaxHealth relies on those
 * measures and rebuilds the heart list. Both hiding methods walk that list, so before the first
 * scaling they do nothing.
 */
#include "run/earlierhud/HeartBar.h"

#include <cmath>
#include <stdexcept>

#include "platform/engine/SceneObject.h"
#include "platform/ui/RawImage.h"

void HeartBar::Awake() {
  _horizontalLayoutGroup = GetComponent<platform::ui::HorizontalLayoutGroup>();
  if (!_horizontalLayoutGroup) throw std::runtime_error("No horizontalGroupLayout in " + Name());
  _rectTransform = GetComponent<platform::ui::RectTransform>();
  if (!_rectTransform) throw std::runtime_error("No rectTransform in " + Name());
  auto templateRect = heartImage ? heartImage->GetComponent<platform::ui::RectTransform>()
                                 : platform::Ref<platform::ui::RectTransform>();
  if (!templateRect)
    throw std::runtime_error("No _rectTransform in " + (heartImage ? heartImage->Name() : std::string("null")));
  platform::SceneObject* parent = GetSceneObject().Parent();
  if (parent == nullptr) throw std::runtime_error(Name() + " should be a child of another gameObject");
  if (!parent->GetComponent<platform::ui::RectTransform>())
    throw std::runtime_error("No _rectTransform in parent of " + Name());
  _heartBarSize.y = templateRect->Height();
  // The scaler affects the width used for the bar's length only; the height and the template
  // itself keep their size.
  _heartWidth = templateRect->Width() * (widthScaler > 0 ? widthScaler : 1);
  _heartBarSize.x = _heartWidth;
}

void HeartBar::ScaleBarByMaxHealth(float heartNumber, float spacing) {
  _spacing = spacing;
  // Gaps are counted between whole hearts, widths by the fraction. For 2.5 hearts 40 wide with
  // spacing 10: two gaps make 20, the hearts 100, the bar 120.
  _heartBarSize.x = (std::ceil(heartNumber) - 1) * spacing + _heartWidth * heartNumber;
  _rectTransform->SetSizeWithCurrentAnchors(0, _heartBarSize.x);
  _rectTransform->SetSizeWithCurrentAnchors(1, _heartBarSize.y);
  // Half the width, so that a bar with a centred pivot has its left edge on the anchor.
  _rectTransform->anchoredPosition = {_heartBarSize.x / 2, 0};
  _horizontalLayoutGroup->spacing = spacing;
  // The template counts as the first heart, so 2.5 hearts need two copies (0 and 1 are below 1.5),
  // and one heart or less needs none.
  for (int added = 0; static_cast<float>(added) < heartNumber - 1; ++added) AddHeartCopy();
  // Refilled from the children, so the list follows their order, which the hiding methods take as
  // the order of the hearts. Clearing first keeps a heart from being listed twice.
  _images.clear();
  for (const auto& child : GetSceneObject().Children()) {
    if (auto heart = child->GetComponent<HeartImage>()) _images.push_back(heart);
  }
}

void HeartBar::HideHeartsUntil(float selectedHeart) {
  // With 2 selected out of three, hearts 1 and 2 are disabled and heart 3 is enabled.
  for (std::size_t index = 0; index < _images.size(); ++index)
    _images[index]->ImageEnabled(selectedHeart < static_cast<float>(index + 1));
}

void HeartBar::HideHeartsFromMax(float heartsToHideNumber, float damageTaken, float barsCount) {
  int i = 0;
  for (auto heart = _images.rbegin(); heart != _images.rend(); ++heart, ++i) {
    // Here i counts from the last heart. With two to hide, damage 6 and barsCount 4, the last
    // heart is emptied (6 >= 4), while the one before it only fades (6 < 8).
    if (static_cast<float>(i) < heartsToHideNumber) {
      (*heart)->HeartAppearance(false, damageTaken >= static_cast<float>(i + 1) * barsCount);
    } else {
      (*heart)->ShowHeart();
    }
  }
}

void HeartBar::AddHeartCopy() {
  const auto& model = heartImage->GetSceneObject();
  auto copy = platform::SceneObject::Create(model.Name(), GetSceneObjectRef());
  // Set before the heart component is added, because HeartImage::Awake saves the scale as the size
  // to return to.
  copy->GetTransform().SetLocalScale(model.GetTransform().LocalScale());
  auto modelRect = model.GetComponent<platform::ui::RectTransform>();
  auto rect = copy->AddComponent<platform::ui::RectTransform>();
  rect->anchorMin = modelRect->anchorMin;
  rect->anchorMax = modelRect->anchorMax;
  rect->pivot = modelRect->pivot;
  rect->sizeDelta = modelRect->sizeDelta;
  // The image must also precede the heart component, whose Awake throws when it finds none.
  if (auto modelImage = model.GetComponent<platform::ui::RawImage>()) {
    auto image = copy->AddComponent<platform::ui::RawImage>();
    image->texture = modelImage->texture;
    image->color = modelImage->color;
    image->raycastTarget = modelImage->raycastTarget;
    image->SetEnabled(modelImage->Enabled());
  }
  auto heart = copy->AddComponent<HeartImage>();
  heart->opacityChangeDurationInSeconds = heartImage->opacityChangeDurationInSeconds;
  heart->scaleChangeDurationInSeconds = heartImage->scaleChangeDurationInSeconds;
  heart->waitBeforeHide = heartImage->waitBeforeHide;
  heart->waitBeforeShow = heartImage->waitBeforeShow;
  heart->scaleDownFactor = heartImage->scaleDownFactor;
}
