/*
 * Turns object paths into presses on the event system, and reads scene components back as plain
 * values. Tap, Hold and Drag share one route: Aim finds the object, ScreenPointOf places it on the
 * screen, a raycast records what lies on top there, and FreeFinger picks the finger that presses.
 * Finger state lives in the event system and the input layer, not in this class, so Hold and
 * Release are tied together by the touches still down. The reading methods answer a missing object
 * with an empty or false result and write no log line.
 */
#include "platform/sim/ScriptedPlayer.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/camerarig/CameraBrain.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PlayableDirector.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform::sim {
namespace {

// An object counts as inside itself, and null is inside nothing. Aim relies on the walk up the
// parents: a label within a button may take the pointer, and the button still counts as reached.
bool Inside(const SceneObject* object, const SceneObject& ancestor) {
  for (; object != nullptr; object = object->Parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

}  // namespace

Ref<SceneObject> ScriptedPlayer::FindElement(const std::string& path) {
  return device_.GetEngine().Find(path);
}

// Leaves point untouched when it returns false. An object with a RectTransform never needs a main
// camera; without one, the main camera has to project a world position.
bool ScriptedPlayer::ScreenPointOf(const SceneObject& object, Vector2& point) {
  if (auto rect = object.GetComponent<ui::RectTransform>()) {
    point = rect->ScreenRectangle().Center();
    return true;
  }
  auto camera = render::Camera::Main();
  if (!camera) return false;
  Vector3 world = object.GetTransform().Position();
  // The collider's centre is preferred because an object's origin may lie away from its body, for
  // example at its feet, where a ray could miss the collider.
  if (auto collider = object.GetComponent<physics::Collider>()) world = collider->GetBounds().center;
  Vector3 screen = camera->WorldToScreenPoint(world);
  // Zero or negative depth is at or behind the camera, where the projected x and y do not describe
  // a point the player could touch.
  if (screen.z <= 0) return false;
  point = {screen.x, screen.y};
  return true;
}

// True means there is a point to press, not that the element would get the press: a covered
// element returns true with reached false and a reason. Tap, Hold and Drag then press anyway, so
// that whatever is on top reacts as it would to a person. Opens no Device::Scope itself; its
// callers do so first.
bool ScriptedPlayer::Aim(const std::string& path, const char* caller, TapResult& result) {
  auto element = FindElement(path);
  if (!element) {
    result.reason = "no active object '" + path + "'";
    device_.GetLog().Warning(std::string(caller) + " : " + result.reason);
    return false;
  }
  result.found = true;
  if (!ScreenPointOf(*element, result.position)) {
    result.reason = "'" + path + "' is not on the screen";
    device_.GetLog().Warning(std::string(caller) + " : " + result.reason);
    return false;
  }
  // The hit is recorded before the press, since handling the press may close, move or cover the
  // element.
  result.hit = ui::EventSystem::Current().RaycastAt(result.position).object;
  result.reached = result.hit && Inside(result.hit.Get(), *element);
  if (!result.reached)
    result.reason = result.hit ? "'" + result.hit->Path() + "' is on top of '" + path + "'"
                               : "nothing takes pointers at '" + path + "'";
  return true;
}

// With fingers 0 and 1 held down this gives 2, so a tap made during a Hold gets a finger of its
// own and does not disturb the held one.
int ScriptedPlayer::FreeFinger() const {
  const auto& events = ui::EventSystem::Current();
  int finger = 0;
  while (events.IsPointerDown(finger)) ++finger;
  return finger;
}

// There is no element to look up, so found is true from the start and reached means that
// something, whatever it is, takes pointers at the point.
TapResult ScriptedPlayer::TapAt(Vector2 screenPoint) {
  Device::Scope scope(device_);
  TapResult result;
  result.found = true;
  result.position = screenPoint;
  result.hit = ui::EventSystem::Current().RaycastAt(screenPoint).object;
  // The tap is sent even when the raycast met nothing; the result then tells the caller so without
  // a log line.
  ui::EventSystem::Current().Tap(screenPoint, FreeFinger());
  result.reached = static_cast<bool>(result.hit);
  if (!result.reached) result.reason = "nothing takes pointers there";
  return result;
}

TapResult ScriptedPlayer::Tap(const std::string& path) {
  Device::Scope scope(device_);
  TapResult result;
  if (Aim(path, "ScriptedPlayer::Tap", result)) ui::EventSystem::Current().Tap(result.position, FreeFinger());
  return result;
}

TapResult ScriptedPlayer::Hold(const std::string& path) {
  Device::Scope scope(device_);
  TapResult result;
  // The chosen finger is not returned. A second Hold sees this one down and takes the next free
  // number, and Release lifts them together.
  if (Aim(path, "ScriptedPlayer::Hold", result)) ui::EventSystem::Current().PointerDown(result.position, FreeFinger());
  return result;
}

bool ScriptedPlayer::Release() {
  Device::Scope scope(device_);
  auto& events = ui::EventSystem::Current();
  bool released = false;
  for (const input::Touch& touch : input::Input::Touches()) {
    // A touch in one of these phases has no press left to lift.
    if (touch.phase == input::TouchPhase::Ended || touch.phase == input::TouchPhase::Canceled) continue;
    // The same test FreeFinger uses, so a finger lifted here is one FreeFinger would have passed
    // over.
    if (!events.IsPointerDown(touch.fingerId)) continue;
    events.PointerUp(touch.position, touch.fingerId);
    released = true;
  }
  if (!released) device_.GetLog().Warning("ScriptedPlayer::Release : no finger is down");
  return released;
}

bool ScriptedPlayer::TypeInto(const std::string& path, std::string_view text, bool submit) {
  // Tap opens and closes its own scope, so this method opens another for the rest of its work.
  TapResult tap = Tap(path);
  Device::Scope scope(device_);
  auto field = ComponentOf<ui::InputField>(path);
  // Focus decides, not the tap's reached flag; the tap's result serves to explain the failure in
  // the log line.
  if (!field || !field->IsFocused()) {
    device_.GetLog().Warning("ScriptedPlayer::TypeInto : could not focus an input field at '" + path + "'" +
                             (tap.reason.empty() ? std::string() : ": " + tap.reason));
    return false;
  }
  field->TypeText(text);
  if (submit) field->Submit();
  return true;
}

void ScriptedPlayer::DragBetween(Vector2 from, Vector2 to, int steps) {
  Device::Scope scope(device_);
  auto& events = ui::EventSystem::Current();
  // Read before the press: once PointerDown has run, FreeFinger would pass over this finger and
  // name another.
  const int finger = FreeFinger();
  // Zero or negative steps become one, which avoids a division by zero and still sends a move to
  // the end point.
  if (steps < 1) steps = 1;
  events.PointerDown(from, finger);
  // Starts at 1 because the press already stands at the start. From x 0 to x 100 in 5 steps, the
  // moves go to 20, 40, 60, 80 and 100, so the release happens where the last move ended. No frame
  // is stepped between them.
  for (int i = 1; i <= steps; ++i)
    events.PointerMove(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps)), finger);
  events.PointerUp(to, finger);
}

// The result describes the press point, before anything moved. With a press at (200, 300) and an
// offset of (0, -50), position stays (200, 300) and the finger lifts at (200, 250).
TapResult ScriptedPlayer::Drag(const std::string& path, Vector2 offset, int steps) {
  TapResult result;
  {
    // The inner block ends this scope before DragBetween opens its own.
    Device::Scope scope(device_);
    if (!Aim(path, "ScriptedPlayer::Drag", result)) return result;
  }
  DragBetween(result.position, result.position + offset, steps);
  return result;
}

void ScriptedPlayer::Tilt(Vector3 gravity) {
  Device::Scope scope(device_);
  input::Input::HostSetGravity(gravity);
}

void ScriptedPlayer::Rotate(Vector3 radiansPerSecond) {
  Device::Scope scope(device_);
  input::Input::HostSetRotationRate(radiansPerSecond);
}

void ScriptedPlayer::Shake(Vector3 acceleration) {
  Device::Scope scope(device_);
  input::Input::HostSetAcceleration(acceleration);
}

std::vector<std::string> ScriptedPlayer::VisibleTexts(const std::string& under) {
  Device::Scope scope(device_);
  std::vector<std::string> texts;
  Ref<SceneObject> root;
  if (!under.empty()) {
    root = FindElement(under);
    // A path that finds nothing must stop here: going on with a null root would collect the texts
    // of all scenes, which is what an empty path asks for.
    if (!root) return texts;
  }
  device_.GetEngine().ForEachObject([&](SceneObject& object) {
    // The object named by the path counts as inside itself, so its own text is included.
    if (!object.ActiveInHierarchy() || (root && !Inside(&object, *root))) return;
    for (auto& text : object.GetComponents<ui::Text>()) {
      if (text->IsShown() && !text->PlainText().empty()) texts.push_back(text->PlainText());
    }
  });
  return texts;
}

CameraView ScriptedPlayer::LiveCamera() {
  Device::Scope scope(device_);
  CameraView view;
  auto main = render::Camera::Main();
  auto brain = main ? main->GetComponent<camerarig::CameraBrain>() : Ref<camerarig::CameraBrain>();
  // The one exit for a missing main camera, a camera without a brain, and a brain with no live
  // camera; found stays false for all three.
  if (!brain || !brain->LiveCamera()) return view;
  const camerarig::VirtualCamera& live = *brain->LiveCamera();
  view.found = true;
  view.name = live.GetSceneObject().Name();
  // The pose is the virtual camera's own transform, with the shake reported beside it, while
  // MainCamera reads the pose of the camera that renders.
  view.position = live.GetTransform().Position();
  view.rotation = live.GetTransform().Rotation();
  view.fieldOfView = live.FieldOfView();
  view.shake = live.ShakeOffset();
  return view;
}

CameraView ScriptedPlayer::MainCamera() {
  Device::Scope scope(device_);
  CameraView view;
  auto main = render::Camera::Main();
  if (!main) return view;
  view.found = true;
  view.name = main->GetSceneObject().Name();
  view.position = main->GetTransform().Position();
  view.rotation = main->GetTransform().Rotation();
  view.fieldOfView = main->fieldOfView;
  return view;
}

std::vector<std::string> ScriptedPlayer::PlayingParticleSystems() {
  Device::Scope scope(device_);
  std::vector<std::string> paths;
  device_.GetEngine().ForEachObject([&](SceneObject& object) {
    for (auto& system : object.GetComponents<render::ParticleSystem>()) {
      if (!system->IsPlaying()) continue;
      paths.push_back(object.Path());
      // Leaves the callback for this object, so an object with two playing systems is listed once.
      return;
    }
  });
  return paths;
}

LineView ScriptedPlayer::Line(const std::string& path) {
  Device::Scope scope(device_);
  auto line = ComponentOf<render::LineRenderer>(path);
  if (!line) return {};
  return {.found = true, .points = line->Positions(), .width = line->widthMultiplier};
}

DirectorView ScriptedPlayer::Director(const std::string& path) {
  Device::Scope scope(device_);
  auto director = ComponentOf<render::PlayableDirector>(path);
  if (!director) return {};
  return {.found = true, .time = director->GetTime(), .playing = director->IsPlaying()};
}

std::vector<std::string> ScriptedPlayer::SoundsPlayed() {
  Device::Scope scope(device_);
  std::vector<std::string> events;
  // One entry per record, so a sound played three times appears three times.
  for (const auto& record : audio::AudioSystem::Current().Played()) events.push_back(record.event);
  return events;
}

std::string ScriptedPlayer::TextOf(const std::string& path) {
  Device::Scope scope(device_);
  auto element = FindElement(path);
  if (!element) return {};
  // Neither visibility nor activity is tested here, unlike in VisibleTexts, so a caller who needs
  // text the player can see has to check IsVisible as well.
  auto text = element->GetComponentInChildren<ui::Text>();
  return text ? text->PlainText() : std::string();
}

// Decides between two worlds: an object under a canvas is judged by the canvas, its groups and its
// graphics, any other by its renderer.
bool ScriptedPlayer::IsVisible(const SceneObject& object) {
  if (!object.ActiveInHierarchy()) return false;
  if (ui::Canvas* canvas = ui::Canvas::Of(object)) {
    // The group effect is tested on the object itself, so a zero alpha hides it whatever its
    // graphics report.
    if (!canvas->IsDrawn() || ui::CanvasGroup::EffectOn(object).alpha <= 0) return false;
    auto graphics = object.GetComponents<ui::Graphic>();
    // A plain container has nothing of its own to draw and counts as visible, which lets
    // VisibleChildren tell which screens are open. Where there are graphics, one shown graphic is
    // enough.
    if (graphics.empty()) return true;
    for (auto& graphic : graphics) {
      if (graphic->IsShown()) return true;
    }
    return false;
  }
  if (auto renderer = object.GetComponent<render::Renderer>()) return renderer->Enabled();
  if (auto sprite = object.GetComponent<render::SpriteRenderer>()) return sprite->IsVisible();
  // An active world object with neither kind of renderer counts as visible, like an empty
  // container.
  return true;
}

bool ScriptedPlayer::IsVisible(const std::string& path) {
  Device::Scope scope(device_);
  auto element = FindElement(path);
  return element && IsVisible(*element);
}

bool ScriptedPlayer::IsOnScreen(const std::string& path) {
  Device::Scope scope(device_);
  auto element = FindElement(path);
  if (!element || !IsVisible(*element)) return false;
  auto rect = element->GetComponent<ui::RectTransform>();
  // Without a rectangle the answer rests on visibility alone; a world object's place in the
  // camera's view is not tested.
  if (!rect) return true;
  const render::ScreenRect r = rect->ScreenRectangle();
  // Width and height may be negative, so the edges are sorted first: x 300 with width -100 spans
  // 200 to 300.
  const float left = std::min(r.x, r.x + r.width), right = std::max(r.x, r.x + r.width);
  const float bottom = std::min(r.y, r.y + r.height), top = std::max(r.y, r.y + r.height);
  // The comparisons are strict. A rectangle scaled to zero size fails, and so does one that merely
  // touches an edge, such as one whose left side is at 1080 on a screen 1080 wide.
  return right > left && top > bottom && right > 0 && left < static_cast<float>(render::Screen::Width()) && top > 0 &&
         bottom < static_cast<float>(render::Screen::Height());
}

std::vector<std::string> ScriptedPlayer::VisibleChildren(const std::string& path) {
  Device::Scope scope(device_);
  std::vector<std::string> names;
  auto element = FindElement(path);
  if (!element) return names;
  for (const auto& child : element->Children()) {
    if (IsVisible(*child)) names.push_back(child->Name());
  }
  return names;
}

bool ScriptedPlayer::IsInteractable(const std::string& path) {
  Device::Scope scope(device_);
  auto widget = ComponentOf<ui::Selectable>(path);
  return widget && widget->IsActiveAndEnabled() && widget->IsInteractable();
}

std::string ScriptedPlayer::SpriteOf(const std::string& path) {
  Device::Scope scope(device_);
  auto element = FindElement(path);
  if (!element) return {};
  // An image wins over a sprite renderer when the object has both, even if the image has an empty
  // sprite name.
  if (auto image = element->GetComponent<ui::Image>()) return image->SpriteName();
  if (auto sprite = element->GetComponent<render::SpriteRenderer>()) return sprite->SpriteName();
  return {};
}

}  // namespace platform::sim
