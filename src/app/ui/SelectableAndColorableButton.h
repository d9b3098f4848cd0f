/*
 * Declares a button part that reacts to pointer press and release through a reference to the
 * picker that draws the background. It keeps no pressed state of its own.
 */
#pragma once

#include "app/ui/MenuButtonBackgroundColorPicker.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/PointerEvents.h"

// Shows its background pressed while the pointer is down on the button.
class SelectableAndColorableButton : public platform::Component,
                                     public platform::ui::IPointerDownHandler,
                                     public platform::ui::IPointerUpHandler {
 public:
  // May stay unset; both handlers then do nothing.
  platform::Ref<MenuButtonBackgroundColorPicker> buttonBackground;

  void OnPointerDown(platform::ui::PointerEventData& eventData) override;
  void OnPointerUp(platform::ui::PointerEventData& eventData) override;
};
