#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

// Runs its click listeners when a person clicks it while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  // Clicks from code: runs the listeners when active and interactable, as a press would.
  void Press();
};

}  // namespace platform::ui
