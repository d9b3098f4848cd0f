/*
 * Turns raw pointer positions into handler calls on scene objects. A press raycasts, fixes which
 * objects own the press and the drag, and stores them per pointer id in pointers_; moves update
 * that record, send enter and exit, and may start a drag; the lift closes it with up, click, end
 * drag and exit where they apply. Moves and lifts therefore need an earlier PointerDown with the
 * same id and are otherwise logged and ignored. UI is tested before physics, and handlers run
 * through Execute, which logs their exceptions and goes on.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <string>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RaycastFilter.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {
namespace {

DeviceLocal<EventSystem> eventSystems;

Ref<SceneObject> RefOf(SceneObject* object) {
  return object ? Ref<SceneObject>::FromThis(object) : Ref<SceneObject>();
}

// Every filter from the element up to its root canvas must let the point through.
bool PassesFilters(const Graphic& graphic, Vector2 point, const render::Camera* camera) {
  if (!graphic.IsRaycastLocationValid(point, camera)) return false;
  // Once a group ignores its parents, groups on higher objects are skipped, while filters of other
  // kinds are still asked all the way up.
  bool ignoreGroupsAbove = false;
  for (const SceneObject* object = &graphic.GetSceneObject(); object != nullptr; object = object->Parent()) {
    bool stopGroups = false;
    for (const auto& component : object->Components()) {
      if (!component->Enabled()) continue;
      auto* filter = dynamic_cast<const RaycastFilter*>(component.get());
      if (filter == nullptr) continue;
      auto* group = dynamic_cast<const CanvasGroup*>(component.get());
      if (group != nullptr) {
        if (ignoreGroupsAbove) continue;
        // Held back until this object's components are done, so its other groups count whatever
        // their order.
        stopGroups = stopGroups || group->ignoreParentGroups;
      }
      if (!filter->IsRaycastLocationValid(point, camera)) return false;
    }
    ignoreGroupsAbove = ignoreGroupsAbove || stopGroups;
  }
  return true;
}

// drawIndex is the position in the object traversal, so graphics on one object share it.
struct Candidate {
  Ref<Graphic> graphic;
  int sortingOrder;
  std::size_t drawIndex;
};

}  // namespace

EventSystem& EventSystem::Current() {
  return *eventSystems;
}

// Calls each active and enabled component on the object that implements H. One that throws a
// std::exception is logged and the rest still run.
template <class H, class F>
void EventSystem::Execute(SceneObject* object, const char* callback, F&& call) {
  if (object == nullptr) return;
  auto components = object->Components();  // a handler may add or remove components
  for (const auto& component : components) {
    auto* handler = dynamic_cast<H*>(component.get());
    if (handler == nullptr || !component->IsActiveAndEnabled()) continue;
    try {
      call(*handler);
    } catch (const std::exception& error) {
      Device::Current().GetLog().Exception(error,
                                           component->TypeName() + "." + callback + " on '" + object->Path() + "'");
    }
  }
}

std::vector<Ref<Graphic>> EventSystem::RaycastUi(Vector2 position) const {
  std::vector<Candidate> candidates;
  std::size_t drawIndex = 0;
  CurrentEngine().ForEachObject([&](SceneObject& object) {
    ++drawIndex;
    if (!object.ActiveInHierarchy()) return;
    for (auto& graphic : object.GetComponents<Graphic>()) {
      if (!graphic->Enabled() || !graphic->raycastTarget) continue;
      Canvas* canvas = graphic->GetCanvas();
      if (canvas == nullptr || !canvas->IsDrawn()) continue;
      auto rect = object.GetComponent<RectTransform>();
      if (!rect || !rect->ScreenRectangle().Contains(position)) continue;
      // The event camera comes from the root canvas, the sorting order from the graphic's own
      // canvas.
      Canvas& root = canvas->RootCanvas();
      auto camera = root.EventCamera();
      if (!PassesFilters(*graphic, position, camera.Get())) continue;
      candidates.push_back({graphic, canvas->EffectiveSortingOrder(), drawIndex});
    }
  });
  // Top-most first: higher sorting order, then later in drawing order.
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.drawIndex > b.drawIndex;
  });
  std::vector<Ref<Graphic>> out;
  out.reserve(candidates.size());
  for (auto& candidate : candidates) out.push_back(candidate.graphic);
  return out;
}

// One UI hit is enough to hide physics objects, however near they are. An empty hit comes back
// when there is no main camera or the ray meets nothing.
PointerHit EventSystem::RaycastAt(Vector2 position) const {
  PointerHit hit;
  auto ui = RaycastUi(position);
  if (!ui.empty()) {
    hit.object = ui.front()->GetSceneObjectRef();
    hit.camera = ui.front()->GetCanvas()->RootCanvas().EventCamera();
    hit.isUi = true;
    return hit;
  }
  auto camera = render::Camera::Main();
  if (!camera) return hit;
  if (auto physical = physics::Physics::Raycast(camera->ScreenPointToRay(position))) {
    hit.object = physical->Object();
    hit.camera = camera;
    hit.worldPosition = physical->point;
  }
  return hit;
}

void EventSystem::SetSelected(Ref<SceneObject> object) {
  if (object == selected_ && static_cast<bool>(object) == static_cast<bool>(selected_)) return;
  Ref<SceneObject> previous = selected_;
  // The field changes before the callbacks, so a handler that asks for the selection gets the new
  // one, and OnSelect goes to whatever is selected after OnDeselect ran.
  selected_ = std::move(object);
  if (previous) Execute<IDeselectHandler>(previous.Get(), "OnDeselect", [](IDeselectHandler& h) { h.OnDeselect(); });
  if (selected_) Execute<ISelectHandler>(selected_.Get(), "OnSelect", [](ISelectHandler& h) { h.OnSelect(); });
}

// Compares the parent chains of the old and new target: between two buttons in one panel, the
// first gets exit and the second enter, while the panel hears nothing.
void EventSystem::Enter(PointerEventData& data, const Ref<SceneObject>& target) {
  if (data.pointerEnter == target && static_cast<bool>(target) == static_cast<bool>(data.pointerEnter)) return;
  auto chain = [](SceneObject* object) {
    std::vector<SceneObject*> objects;
    for (; object != nullptr; object = object->Parent()) objects.push_back(object);
    return objects;
  };
  std::vector<SceneObject*> oldChain = data.pointerEnter ? chain(data.pointerEnter.Get()) : std::vector<SceneObject*>{};
  std::vector<SceneObject*> newChain = target ? chain(target.Get()) : std::vector<SceneObject*>{};
  auto contains = [](const std::vector<SceneObject*>& list, SceneObject* object) {
    return std::find(list.begin(), list.end(), object) != list.end();
  };
  for (SceneObject* object : oldChain) {
    if (!contains(newChain, object))
      Execute<IPointerExitHandler>(object, "OnPointerExit", [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  }
  data.pointerEnter = target;
  // Enter runs from the outermost parent inwards, the reverse of exit.
  for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
    if (!contains(oldChain, *it))
      Execute<IPointerEnterHandler>(*it, "OnPointerEnter", [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
}

void EventSystem::PointerDown(Vector2 position, int pointerId) {
  input::Input::HostTouchDown(pointerId, position);
  // A second down for a held pointer counts as a move and keeps the first press.
  if (pointers_.count(pointerId) != 0) {
    PointerMove(position, pointerId);
    return;
  }
  PointerEventData& data = pointers_[pointerId];
  data = PointerEventData{};
  data.pointerId = pointerId;
  data.position = position;
  data.pressPosition = position;
  PointerHit hit = RaycastAt(position);
  data.pointerCurrentRaycast = hit.object;
  data.pressEventCamera = hit.camera;
  data.enterEventCamera = hit.camera;
  data.worldPosition = hit.worldPosition;
  data.eligibleForClick = true;
  Enter(data, hit.object);

  SceneObject* target = hit.object.Get();
  // Clearing comes before OnPointerDown, so a handler that selects its object there is not undone.
  if (FindHandler<ISelectHandler>(target) != selected_.Get()) SetSelected({});
  SceneObject* press = FindHandler<IPointerDownHandler>(target);
  if (press != nullptr) {
    Execute<IPointerDownHandler>(press, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  } else {
    // An object that handles only clicks still has to be remembered as pressed, or PointerUp would
    // send it no click.
    press = FindHandler<IPointerClickHandler>(target);
  }
  data.pointerPress = RefOf(press);
  data.rawPointerPress = hit.object;
  // Looked up separately from the press, so a list can take the drag while a button inside it
  // takes the press.
  data.pointerDrag = RefOf(FindHandler<IDragHandler>(target));
}

void EventSystem::PointerMove(Vector2 position, int pointerId) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) {
    Device::Current().GetLog().Warning("EventSystem::PointerMove : pointer " + std::to_string(pointerId) +
                                       " is not down; ignored");
    return;
  }
  input::Input::HostTouchMove(pointerId, position);
  PointerEventData& data = it->second;
  data.delta = position - data.position;
  data.position = position;
  PointerHit hit = RaycastAt(position);
  data.pointerCurrentRaycast = hit.object;
  data.worldPosition = hit.worldPosition;
  Enter(data, hit.object);
  if (!data.pointerDrag) return;
  if (!data.dragging) {
    // Measured from the press point, not the last move, and squared to avoid a root: with a
    // threshold of 10, a move of (6, 7) gives 85 and waits, (6, 8) gives 100 and starts.
    if ((data.pressPosition - position).SqrMagnitude() < pixelDragThreshold * pixelDragThreshold) return;
    Execute<IBeginDragHandler>(data.pointerDrag.Get(), "OnBeginDrag",
                               [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
    // A drag taken by another object than the press cancels the press: no click follows.
    if (data.pointerPress && !(data.pointerPress == data.pointerDrag)) {
      Execute<IPointerUpHandler>(data.pointerPress.Get(), "OnPointerUp",
                                 [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
      data.eligibleForClick = false;
      data.pointerPress = {};
    }
  }
  // Tested again because the handlers above may have changed it; the move that starts a drag also
  // sends OnDrag.
  if (data.pointerDrag)
    Execute<IDragHandler>(data.pointerDrag.Get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerUp(Vector2 position, int pointerId) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) {
    Device::Current().GetLog().Warning("EventSystem::PointerUp : pointer " + std::to_string(pointerId) +
                                       " is not down; ignored");
    return;
  }
  if (!(it->second.position.ExactlyEquals(position))) {
    // Brings hover, drag and the current raycast up to the lifting point first.
    PointerMove(position, pointerId);
    it = pointers_.find(pointerId);  // a drag handler may have lifted the pointer itself
    if (it == pointers_.end()) return;
  }
  input::Input::HostTouchUp(pointerId, position);
  // Copied and erased before the handlers run, so one that presses the same pointer id again
  // starts a new record.
  PointerEventData data = it->second;
  pointers_.erase(it);
  data.position = position;
  SceneObject* current = data.pointerCurrentRaycast.Get();
  if (data.pointerPress) {
    Execute<IPointerUpHandler>(data.pointerPress.Get(), "OnPointerUp",
                               [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    SceneObject* clickHandler = FindHandler<IPointerClickHandler>(current);
    // Pressing A and lifting over B gives A its OnPointerUp but no click; the press is tested
    // again since that handler may have changed it.
    if (data.eligibleForClick && data.pointerPress && clickHandler == data.pointerPress.Get()) {
      data.clickCount = 1;
      Execute<IPointerClickHandler>(clickHandler, "OnPointerClick",
                                    [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
  }
  if (data.dragging && data.pointerDrag)
    Execute<IEndDragHandler>(data.pointerDrag.Get(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  // A finger that lifts leaves whatever it was over.
  Enter(data, {});
}

// With equal positions PointerUp skips the move, so the object hit by the down decides the click.
void EventSystem::Tap(Vector2 position, int pointerId) {
  PointerDown(position, pointerId);
  PointerUp(position, pointerId);
}

}  // namespace platform::ui
