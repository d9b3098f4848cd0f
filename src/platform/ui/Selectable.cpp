/*
 * Tracks the pressed and hovered state of a widget from pointer events and makes a pressed widget
 * the selected one, provided it is active and interactable.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace platform::ui {

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::EffectOn(GetSceneObject()).interactable;
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  pressed_ = true;
  EventSystem::Current().SetSelected(GetSceneObjectRef());
}

// Released without checking interactability, so a widget switched off during a press does not stay
// pressed.
void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
  pressed_ = false;
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
  hovered_ = true;
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
  hovered_ = false;
}

// Both flags are cleared here so that a widget enabled again starts neither pressed nor hovered.
void Selectable::OnDisable() {
  pressed_ = false;
  hovered_ = false;
}

}  // namespace platform::ui
