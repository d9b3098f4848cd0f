#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Device.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace platform::sim {

// What a tap met.
struct TapResult {
  bool found = false;    // the element exists and is active
  bool reached = false;  // the pointer landed on the element (or something inside it)
  Ref<SceneObject> hit;  // what took the pointer at that point, if anything
  Vector2 position;
  std::string reason;  // why it was not reached

  explicit operator bool() const { return reached; }
};

// Acts on one device as a person would: taps, types, drags and tilts through the same pointer routing and
// input layer the game reads, and reads back what the screen shows. Each call runs in the device's scope,
// between frames; the host steps frames.
class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(Device& device) : device_(device) {}

  Device& GetDevice() { return device_; }

  // Taps the centre of an element found by its object path ("Canvas/Popup/OkButton") or name. UI elements
  // are tapped at the centre of their rectangle; other objects where the main camera sees their collider
  // or position. Whatever is on top at that point takes the tap.
  TapResult Tap(const std::string& path);
  TapResult TapAt(Vector2 screenPoint);
  // Focuses the input field by a tap, types the text, and submits it when asked. False, with a log line,
  // when the field could not be focused.
  bool TypeInto(const std::string& path, std::string_view text, bool submit = false);
  // Presses on the element, moves by the offset (pixels) in equal steps, and releases.
  TapResult Drag(const std::string& path, Vector2 offset, int steps = 5);
  void DragBetween(Vector2 from, Vector2 to, int steps = 5);
  // Device held so that gravity reads this (in g); rotation rate in rad/s; acceleration in g.
  void Tilt(Vector3 gravity);
  void Rotate(Vector3 radiansPerSecond);
  void Shake(Vector3 acceleration);

  // The plain texts a person sees, in drawing order (empty ones left out); inside one element when a path
  // is given (nothing when it is not found).
  std::vector<std::string> VisibleTexts(const std::string& under = {});
  // The plain text of the element's text, or of the first text inside it; empty when none.
  std::string TextOf(const std::string& path);
  // Active and, inside a canvas, drawn and not fully transparent; a renderer or sprite renderer on a
  // world object must be enabled.
  bool IsVisible(const std::string& path);
  // The names of an element's direct children that are visible, in order: which screens of a container show.
  std::vector<std::string> VisibleChildren(const std::string& path);
  // Whether the element's widget would react to a press: active, enabled and interactable, canvas groups
  // included. False when it has no widget.
  bool IsInteractable(const std::string& path);
  // The sprite name of the element's image or sprite renderer; empty when none.
  std::string SpriteOf(const std::string& path);

  // The sound events heard since the device started (or the last ones the record keeps), oldest first;
  // nothing is heard before the banks load.
  std::vector<std::string> SoundsPlayed();

  // Where a tap on the element would land; false when it cannot be placed on the screen.
  bool ScreenPointOf(const SceneObject& object, Vector2& point);

 private:
  Ref<SceneObject> FindElement(const std::string& path);
  bool IsVisible(const SceneObject& object);

  Device& device_;
};

}  // namespace platform::sim
