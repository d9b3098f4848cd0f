/*
 * Draws a tab in its active or passive form. Awake finds the image and rectangle, Start applies
 * the preset state, and later changes go through SetTabActive.
 */
#include "app/ui/SpriteTabSwapper.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

void SpriteTabSwapper::Awake() {
  _image = GetComponent<platform::ui::Image>();
  _rect = GetComponent<platform::ui::RectTransform>();
}

void SpriteTabSwapper::Start() {
  SetTabActive(activeState);
}

void SpriteTabSwapper::SetTabActive(bool isActive) {
  // Without an image nothing changes, activeState and the title's scale included.
  if (!_image) return;
  _image->SetSprite(isActive ? active : passive);
  activeState = isActive;
  if (scaleChange && _rect) _rect->GetTransform().SetLocalScale(isActive ? activeScale : inactiveScale);
  if (colorChange) _image->color = isActive ? activeColor : inactiveColor;
  if (tabTitle) tabTitle->GetTransform().SetLocalScale(isActive ? tabTitleActiveScale : tabTitleInactiveScale);
}

void SpriteTabSwapper::ToggleTab() {
  SetTabActive(!activeState);
}
