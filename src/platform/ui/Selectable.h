#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace platform::ui {

// Sprites a selectable's target image takes in each state.
struct SpriteState {
  render::SpritePtr highlightedSprite;
  render::SpritePtr pressedSprite;
  render::SpritePtr selectedSprite;
  render::SpritePtr disabledSprite;
};

// A widget a person can use: interactable unless it or a canvas group above says otherwise.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Its own flag and every canvas group above.
  bool IsInteractable() const;

  Ref<Graphic> targetGraphic;
  SpriteState spriteState;

  bool IsPressed() const { return pressed_; }
  bool IsHovered() const { return hovered_; }
  bool IsSelected() const { return selected_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect() override { selected_ = true; }
  void OnDeselect() override { selected_ = false; }
  void OnDisable() override;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
  bool selected_ = false;
};

}  // namespace platform::ui
