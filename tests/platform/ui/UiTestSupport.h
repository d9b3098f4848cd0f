/*
 * Gives the UI tests a screen of known size, short ways to build canvases, rectangles and buttons
 * on it, and a component that records pointer events. A test makes the fixture first, then a
 * canvas, then children under it, and drives input through the current event system. Recorders can
 * share one journal, so the order of events across objects shows up in a single list.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/EngineTestSupport.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace platform::testing {

// A 1000 × 2000 screen with helpers that build canvases and rectangles in screen pixels.
struct UiFixture : DeviceFixture {
  UiFixture() { render::Screen::SetSize(1000, 2000); }

  // The canvas is created without a parent, and its rectangle gets no size here.
  Ref<SceneObject> MakeCanvas(const std::string& name, int sortingOrder = 0) {
    auto object = SceneObject::Create(name);
    object->AddComponent<ui::RectTransform>();
    object->AddComponent<ui::Canvas>()->sortingOrder = sortingOrder;
    return object;
  }

  // A child rectangle anchored bottom-left at (x, y) with a size, optionally with a raycast-target image.
  Ref<SceneObject> MakeRect(const std::string& name, const Ref<SceneObject>& parent, float x, float y, float width,
                            float height, bool image = true) {
    auto object = SceneObject::Create(name, parent);
    auto rect = object->AddComponent<ui::RectTransform>();
    // With anchors and pivot all at the bottom-left, the position is a plain offset from the
    // parent's corner and sizeDelta is the full size. A child at (5, 5) in an unscaled parent at
    // (100, 50) starts at (105, 55).
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->pivot = {0, 0};
    rect->anchoredPosition = {x, y};
    rect->sizeDelta = {width, height};
    if (image) object->AddComponent<ui::Image>();
    return object;
  }

  // The counter is held by pointer and must be valid for as long as the button can be pressed.
  Ref<ui::Button> MakeButton(const std::string& name, const Ref<SceneObject>& parent, float x, float y, float width,
                             float height, int* clicks) {
    auto object = MakeRect(name, parent, x, y, width, height);
    auto button = object->AddComponent<ui::Button>();
    // This is an ordinary code listener, so RemoveAllListeners on the button also ends the
    // counting.
    button->onClick.AddListener([clicks] { ++*clicks; });
    return button;
  }

  ui::EventSystem& Events() { return ui::EventSystem::Current(); }
};

// Writes every pointer event it receives as "<label>.<event>".
class PointerRecorder : public Component,
                        public ui::IPointerDownHandler,
                        public ui::IPointerUpHandler,
                        public ui::IPointerClickHandler,
                        public ui::IBeginDragHandler,
                        public ui::IDragHandler,
                        public ui::IEndDragHandler,
                        public ui::IPointerEnterHandler,
                        public ui::IPointerExitHandler {
 public:
  // Left null, nothing is recorded. The vector belongs to the test and must outlive the events
  // sent here.
  std::vector<std::string>* journal = nullptr;
  std::string label;
  bool takesDrag = true;

  void OnPointerDown(ui::PointerEventData&) override { Note("down"); }
  void OnPointerUp(ui::PointerEventData&) override { Note("up"); }
  void OnPointerClick(ui::PointerEventData&) override { Note("click"); }
  void OnBeginDrag(ui::PointerEventData&) override { Note("begin"); }
  void OnDrag(ui::PointerEventData&) override { Note("drag"); }
  void OnEndDrag(ui::PointerEventData&) override { Note("end"); }
  void OnPointerEnter(ui::PointerEventData&) override { Note("enter"); }
  void OnPointerExit(ui::PointerEventData&) override { Note("exit"); }

 private:
  // Entries are appended in the order of the calls, so a recorder labelled "A" adds "A.down" and
  // later "A.up".
  void Note(const char* what) {
    if (journal) journal->push_back(label + "." + what);
  }
};

}  // namespace platform::testing
