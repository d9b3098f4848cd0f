#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Device.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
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

// A camera as the player's screen shows it.
struct CameraView {
  bool found = false;
  std::string name;  // of the camera's object
  Vector3 position;
  Quaternion rotation;
  float fieldOfView = 0;  // vertical, degrees
  Vector3 shake;          // a virtual camera's impulse offset now; zero for the main camera
};

// A line renderer's points (world space) and width multiplier.
struct LineView {
  bool found = false;
  std::vector<Vector3> points;
  float width = 0;
};

// Where a director stands on its timeline.
struct DirectorView {
  bool found = false;
  double time = 0;  // seconds
  bool playing = false;
};

// Acts on one device as a person would: taps, holds, types, drags and tilts through the same pointer routing
// and input layer the game reads, and reads back what the screen shows. Each call runs in the device's scope,
// between frames; the host steps frames. Taps and drags use a finger that is not holding anything down.
class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(Device& device) : device_(device) {}

  Device& GetDevice() { return device_; }

  // Taps the centre of an element found by its object path ("Canvas/Popup/OkButton") or name. UI elements
  // are tapped at the centre of their rectangle; other objects where the main camera sees their collider
  // or position. Whatever is on top at that point takes the tap.
  TapResult Tap(const std::string& path);
  TapResult TapAt(Vector2 screenPoint);
  // Presses a finger on the element as Tap aims, and keeps it down across frames until Release.
  TapResult Hold(const std::string& path);
  // Lifts every finger held down, where it is; false, with a log line, when none was.
  bool Release();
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
  // Shown, and with some of its rectangle on the screen: not slid off an edge nor scaled to nothing.
  bool IsOnScreen(const std::string& path);
  // The names of an element's direct children that are visible, in order: which screens of a container show.
  std::vector<std::string> VisibleChildren(const std::string& path);
  // Whether the element's widget would react to a press: active, enabled and interactable, canvas groups
  // included. False when it has no widget.
  bool IsInteractable(const std::string& path);
  // The sprite name of the element's image or sprite renderer; empty when none.
  std::string SpriteOf(const std::string& path);

  // The virtual camera the main camera's brain made live at its last update, with its shake now; not found
  // when there is none.
  CameraView LiveCamera();
  // The main camera's pose and field of view, shake included.
  CameraView MainCamera();
  // The paths of the particle systems playing now, in hierarchy order over the loaded scenes.
  std::vector<std::string> PlayingParticleSystems();
  // The line renderer of an element.
  LineView Line(const std::string& path);
  // The playable director of an element.
  DirectorView Director(const std::string& path);

  // The sound events heard since the device started (or the last ones the record keeps), oldest first;
  // nothing is heard before the banks load.
  std::vector<std::string> SoundsPlayed();

  // Where a tap on the element would land; false when it cannot be placed on the screen.
  bool ScreenPointOf(const SceneObject& object, Vector2& point);

 private:
  Ref<SceneObject> FindElement(const std::string& path);
  // The element's component of kind T; empty when either is missing.
  template <class T>
  Ref<T> ComponentOf(const std::string& path) {
    auto element = FindElement(path);
    return element ? element->GetComponent<T>() : Ref<T>();
  }
  // Finds the element and where a tap on it lands (what is on top there, reached or not); false, with a
  // log line naming the caller, when it is missing or off the screen.
  bool Aim(const std::string& path, const char* caller, TapResult& result);
  // The lowest finger not down.
  int FreeFinger() const;
  bool IsVisible(const SceneObject& object);

  Device& device_;
};

}  // namespace platform::sim
