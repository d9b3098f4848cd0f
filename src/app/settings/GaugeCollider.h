/*
 * Turns pointer callbacks into two events that a gauge subscribes to, so the touch area can sit on
 * another object than the gauge itself.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/PointerEvents.h"

// The touch surface of a settings gauge: reports presses and drag steps, ignores releases.
class GaugeCollider : public platform::Component,
                      public platform::ui::IPointerDownHandler,
                      public platform::ui::IPointerUpHandler,
                      public platform::ui::IDragHandler {
 public:
  platform::Event<platform::ui::PointerEventData&> OnPointerDownEvent;
  platform::Event<platform::ui::PointerEventData&> OnDragEvent;

  void OnPointerDown(platform::ui::PointerEventData& eventData) override { OnPointerDownEvent.Invoke(eventData); }
  // A release brings no new value: the press and the drag steps before it have already been
  // reported.
  void OnPointerUp(platform::ui::PointerEventData& /*eventData*/) override {}
  void OnDrag(platform::ui::PointerEventData& eventData) override { OnDragEvent.Invoke(eventData); }
};
