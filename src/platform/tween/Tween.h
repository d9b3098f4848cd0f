#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Color.h"
#include "platform/engine/Math.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Ease.h"

namespace platform {
class Object;
class Transform;
}  // namespace platform

namespace platform::tween {

enum class LoopType { Restart, Yoyo };
// Loops given as -1 or as 2147483647 repeat forever.
inline constexpr int INFINITE_LOOPS = -1;

namespace detail {

// One tween or sequence. Positions are seconds from creation, the delay included.
struct Node {
  virtual ~Node() = default;

  float duration = 0;  // one loop
  float delay = 0;
  int loops = 1;  // INFINITE_LOOPS or at least 1
  LoopType loopType = LoopType::Restart;
  Ease ease = DEFAULT_EASE;
  float overshoot = DEFAULT_OVERSHOOT;
  float period = 0;
  bool independent = false;

  double position = 0;
  int currentLoop = 0;
  bool started = false;
  bool killed = false;
  bool complete = false;
  bool nested = false;

  const void* targetId = nullptr;
  std::weak_ptr<const Object> targetLife;
  bool hasTarget = false;

  std::function<void()> onUpdate;
  std::function<void()> onComplete;

  // Delay plus every loop; infinite for infinite loops.
  double FullDuration() const;
  bool TargetGone() const;
  // Moves to a position and shows it; true when this move reached the natural end.
  bool Goto(double target);

  virtual void Startup() {}
  // Shows a time of the current loop, in [0, duration], already folded for yoyo passes.
  virtual void Render(double shown) = 0;
  // Called before the first render of a new loop (sequences finish and rewind their children).
  virtual void OnLoopChange(bool /*previousBackward*/, bool /*restart*/) {}
  virtual void KillTree() { killed = true; }
  virtual void KillMatching(const void* /*id*/) {}
  // Drops every callback, so captured handles do not keep each other alive.
  virtual void Release();
};

struct ValueNode : Node {
  std::function<void()> startup;
  std::function<void(float eased)> apply;

  void Startup() override;
  void Render(double shown) override;
  void Release() override;
};

// Registers a value tween with the current device's tween manager.
std::shared_ptr<ValueNode> CreateValueNode(float duration, std::function<void()> startup,
                                           std::function<void(float eased)> apply);

inline float LerpValue(float a, float b, float t) {
  return math::LerpUnclamped(a, b, t);
}
inline Vector2 LerpValue(Vector2 a, Vector2 b, float t) {
  return Vector2::LerpUnclamped(a, b, t);
}
inline Vector3 LerpValue(Vector3 a, Vector3 b, float t) {
  return Vector3::LerpUnclamped(a, b, t);
}
inline Color LerpValue(Color a, Color b, float t) {
  return Color::LerpUnclamped(a, b, t);
}

}  // namespace detail

// Handle of a running tween or sequence; copies share the tween. An empty handle is no tween.
// Setters return the handle, for chaining.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::Node> node) : node_(std::move(node)) {}

  // Created, not killed, not at its natural end, and its target (if any) not destroyed.
  bool IsActive() const;
  bool IsComplete() const { return node_ && node_->complete; }
  explicit operator bool() const { return node_ != nullptr; }

  // overshootOrAmplitude and period as for Evaluate.
  Tween SetEase(Ease ease, float overshootOrAmplitude = DEFAULT_OVERSHOOT, float period = 0);
  // Seconds before the first loop starts (once, not per loop).
  Tween SetDelay(float seconds);
  // loops: 1 or more, INFINITE_LOOPS or 2147483647 for forever; anything else is logged and counts as 1.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: advances on unscaled time, ignoring the time scale.
  Tween SetUpdate(bool independentOfTimeScale);
  // Kill by target stops it; it is dropped silently once the target is destroyed.
  Tween SetTarget(const Object& target);
  Tween SetTarget(const Transform& target);
  Tween OnUpdate(std::function<void()> callback);
  // Runs once at the natural end; never for a killed tween or for infinite loops.
  Tween OnComplete(std::function<void()> callback);
  // Stops at once where it is; no callback runs. Harmless on an ended tween.
  void Kill();

  float Duration() const { return node_ ? node_->duration : 0; }
  double Elapsed() const { return node_ ? node_->position : 0; }
  bool IsIndependentUpdate() const { return node_ && node_->independent; }
  const std::shared_ptr<detail::Node>& GetNode() const { return node_; }

 protected:
  std::shared_ptr<detail::Node> node_;
};

// Tweens a float, Vector2, Vector3 or Color from its value when the tween starts (after its
// delay) to end, through a getter and a setter.
template <class Getter, class Setter, class T>
Tween To(Getter getter, Setter setter, T end, float duration) {
  auto start = std::make_shared<T>();
  return Tween(detail::CreateValueNode(
      duration, [getter, start] { *start = static_cast<T>(getter()); },
      [setter, start, end](float eased) { setter(detail::LerpValue(*start, end, eased)); }));
}

// Tweens only the alpha of a colour, keeping its other channels as they are at the start.
template <class Getter, class Setter>
Tween ToAlpha(Getter getter, Setter setter, float alpha, float duration) {
  auto start = std::make_shared<Color>();
  return Tween(detail::CreateValueNode(
      duration, [getter, start] { *start = getter(); },
      [setter, start, alpha](float eased) {
        Color c = *start;
        c.a = math::LerpUnclamped(start->a, alpha, eased);
        setter(c);
      }));
}

// The punch offset at eased fraction u: punch × (1 − u) × sin(2π·vibrato·u), its negative lobes
// scaled by elasticity (0..1). Starts and ends at zero.
Vector3 PunchOffset(Vector3 punch, float u, int vibrato, float elasticity);

// Shakes a vector around its start value and comes back to it.
template <class Getter, class Setter>
Tween Punch(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1) {
  auto start = std::make_shared<Vector3>();
  return Tween(detail::CreateValueNode(
      duration, [getter, start] { *start = getter(); },
      [setter, start, punch, vibrato, elasticity](float eased) {
        setter(*start + PunchOffset(punch, eased, vibrato, elasticity));
      }));
}

}  // namespace platform::tween
