#include "platform/sim/ScriptedPlayer.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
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

bool ScriptedPlayer::ScreenPointOf(const SceneObject& object, Vector2& point) {
  if (auto rect = object.GetComponent<ui::RectTransform>()) {
    point = rect->ScreenRectangle().Center();
    return true;
  }
  auto camera = render::Camera::Main();
  if (!camera) return false;
  Vector3 world = object.GetTransform().Position();
  if (auto collider = object.GetComponent<physics::Collider>()) world = collider->GetBounds().center;
  Vector3 screen = camera->WorldToScreenPoint(world);
  if (screen.z <= 0) return false;
  point = {screen.x, screen.y};
  return true;
}

TapResult ScriptedPlayer::TapAt(Vector2 screenPoint) {
  Device::Scope scope(device_);
  TapResult result;
  result.found = true;
  result.position = screenPoint;
  result.hit = ui::EventSystem::Current().RaycastAt(screenPoint).object;
  ui::EventSystem::Current().Tap(screenPoint);
  result.reached = static_cast<bool>(result.hit);
  if (!result.reached) result.reason = "nothing takes pointers there";
  return result;
}

TapResult ScriptedPlayer::Tap(const std::string& path) {
  Device::Scope scope(device_);
  TapResult result;
  auto element = FindElement(path);
  if (!element) {
    result.reason = "no active object '" + path + "'";
    device_.GetLog().Warning("ScriptedPlayer::Tap : " + result.reason);
    return result;
  }
  result.found = true;
  if (!ScreenPointOf(*element, result.position)) {
    result.reason = "'" + path + "' is not on the screen";
    device_.GetLog().Warning("ScriptedPlayer::Tap : " + result.reason);
    return result;
  }
  result.hit = ui::EventSystem::Current().RaycastAt(result.position).object;
  result.reached = result.hit && Inside(result.hit.Get(), *element);
  if (!result.reached)
    result.reason = result.hit ? "'" + result.hit->Path() + "' is on top of '" + path + "'"
                               : "nothing takes pointers at '" + path + "'";
  ui::EventSystem::Current().Tap(result.position);
  return result;
}

bool ScriptedPlayer::TypeInto(const std::string& path, std::string_view text, bool submit) {
  TapResult tap = Tap(path);
  Device::Scope scope(device_);
  auto element = FindElement(path);
  auto field = element ? element->GetComponent<ui::InputField>() : Ref<ui::InputField>();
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
  if (steps < 1) steps = 1;
  events.PointerDown(from);
  for (int i = 1; i <= steps; ++i)
    events.PointerMove(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps)));
  events.PointerUp(to);
}

TapResult ScriptedPlayer::Drag(const std::string& path, Vector2 offset, int steps) {
  TapResult result;
  {
    Device::Scope scope(device_);
    auto element = FindElement(path);
    if (!element) {
      result.reason = "no active object '" + path + "'";
      device_.GetLog().Warning("ScriptedPlayer::Drag : " + result.reason);
      return result;
    }
    result.found = true;
    if (!ScreenPointOf(*element, result.position)) {
      result.reason = "'" + path + "' is not on the screen";
      return result;
    }
    result.hit = ui::EventSystem::Current().RaycastAt(result.position).object;
    result.reached = result.hit && Inside(result.hit.Get(), *element);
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
    if (!root) return texts;
  }
  device_.GetEngine().ForEachObject([&](SceneObject& object) {
    if (!object.ActiveInHierarchy() || (root && !Inside(&object, *root))) return;
    for (auto& text : object.GetComponents<ui::Text>()) {
      if (text->IsShown() && !text->PlainText().empty()) texts.push_back(text->PlainText());
    }
  });
  return texts;
}

std::vector<std::string> ScriptedPlayer::SoundsPlayed() {
  Device::Scope scope(device_);
  std::vector<std::string> events;
  for (const auto& record : audio::AudioSystem::Current().Played()) events.push_back(record.event);
  return events;
}

std::string ScriptedPlayer::TextOf(const std::string& path) {
  Device::Scope scope(device_);
  auto element = FindElement(path);
  if (!element) return {};
  auto text = element->GetComponentInChildren<ui::Text>();
  return text ? text->PlainText() : std::string();
}

bool ScriptedPlayer::IsVisible(const SceneObject& object) {
  if (!object.ActiveInHierarchy()) return false;
  if (ui::Canvas* canvas = ui::Canvas::Of(object)) {
    if (!canvas->IsDrawn() || ui::CanvasGroup::EffectOn(object).alpha <= 0) return false;
    auto graphics = object.GetComponents<ui::Graphic>();
    if (graphics.empty()) return true;
    for (auto& graphic : graphics) {
      if (graphic->IsShown()) return true;
    }
    return false;
  }
  if (auto renderer = object.GetComponent<render::Renderer>()) return renderer->Enabled();
  if (auto sprite = object.GetComponent<render::SpriteRenderer>()) return sprite->IsVisible();
  return true;
}

bool ScriptedPlayer::IsVisible(const std::string& path) {
  Device::Scope scope(device_);
  auto element = FindElement(path);
  return element && IsVisible(*element);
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
  auto element = FindElement(path);
  auto widget = element ? element->GetComponent<ui::Selectable>() : Ref<ui::Selectable>();
  return widget && widget->IsActiveAndEnabled() && widget->IsInteractable();
}

std::string ScriptedPlayer::SpriteOf(const std::string& path) {
  Device::Scope scope(device_);
  auto element = FindElement(path);
  if (!element) return {};
  if (auto image = element->GetComponent<ui::Image>()) return image->SpriteName();
  if (auto sprite = element->GetComponent<render::SpriteRenderer>()) return sprite->SpriteName();
  return {};
}

}  // namespace platform::sim
