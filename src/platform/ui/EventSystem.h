#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector2.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerEvents.h"

namespace platform::ui {

class Graphic;

// What is under a screen point: a UI element, or else the object of a collider seen by the main camera.
struct PointerHit {
  Ref<SceneObject> object;
  Ref<render::Camera> camera;  // the event camera: none for overlay canvases
  bool isUi = false;
  Vector3 worldPosition;
};

// Routes pointers to what is under them, per device. The top-most UI element that takes pointers wins:
// canvases by sorting order, then hierarchy order, later siblings on top; canvas groups that do not block
// and masks that exclude the point let it through. Behind the UI, colliders seen by the main camera take
// it. Each event goes to the nearest object, from the hit up through its parents, that handles it.
// Pointer calls come from the host (or a scripted player) between frames; they also feed the input layer.
class EventSystem {
 public:
  static EventSystem& Current();

  // How far (pixels) a pointer moves before a drag begins.
  float pixelDragThreshold = 10;

  void PointerDown(Vector2 position, int pointerId = 0);
  void PointerMove(Vector2 position, int pointerId = 0);
  void PointerUp(Vector2 position, int pointerId = 0);
  // Down and up at one point.
  void Tap(Vector2 position, int pointerId = 0);

  // The hit at a point, without sending anything; empty object when nothing takes pointers there.
  PointerHit RaycastAt(Vector2 position) const;
  // Every UI element that takes pointers at a point, top-most first.
  std::vector<Ref<Graphic>> RaycastUi(Vector2 position) const;
  bool IsPointerDown(int pointerId = 0) const { return pointers_.count(pointerId) != 0; }

  // The selected object (a focused input field, the last pressed widget); selecting tells the old and new.
  const Ref<SceneObject>& Selected() const { return selected_; }
  void SetSelected(Ref<SceneObject> object);

  // The nearest object from `from` up through its parents with an enabled component of kind H; null when none.
  template <class H>
  static SceneObject* FindHandler(SceneObject* from);

 private:
  void Enter(PointerEventData& data, const Ref<SceneObject>& target);
  template <class H, class F>
  void Execute(SceneObject* object, const char* callback, F&& call);

  std::map<int, PointerEventData> pointers_;
  Ref<SceneObject> selected_;
};

template <class H>
SceneObject* EventSystem::FindHandler(SceneObject* from) {
  for (SceneObject* object = from; object != nullptr; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (dynamic_cast<H*>(component.get()) != nullptr && component->IsActiveAndEnabled()) return object;
    }
  }
  return nullptr;
}

}  // namespace platform::ui
