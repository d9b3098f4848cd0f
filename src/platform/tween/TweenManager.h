#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/Event.h"

namespace platform {
class Engine;
class Object;
class Time;
class Transform;
}  // namespace platform

namespace platform::tween {

namespace detail {
struct Node;
}

// The current device's running tweens, advanced after LateUpdate in creation order, each on
// scaled time or (independent of the time scale) unscaled time. A tween's first update comes
// in the frame it was created in (with that frame's time), unless it was created by a tween
// callback during the advance, then in the next frame.
class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager& Current();

  // Whether tweens created from now on ignore the time scale (false at start).
  void SetDefaultIndependentUpdate(bool independent) { defaultIndependent_ = independent; }
  bool DefaultIndependentUpdate() const { return defaultIndependent_; }

  // Stops every tween (in a sequence too) whose target is this object; no callback runs.
  // Returns how many were running.
  int KillTweensOf(const Object& target);
  int KillTweensOf(const Transform& target);
  void KillAll();
  // Running top-level tweens and sequences.
  std::size_t ActiveCount() const;
  bool IsTweening(const Object& target) const;
  bool IsTweening(const Transform& target) const;

  // Engine side: registers a new node.
  void Add(std::shared_ptr<detail::Node> node);
  // Engine side: one advance; normally run by the engine's after-late-update hook.
  void Advance();

 private:
  int Kill(const void* id);
  bool Tweening(const void* id) const;

  Engine& engine_;
  Time& time_;
  EventToken hook_;
  std::vector<std::shared_ptr<detail::Node>> active_;
  bool defaultIndependent_ = false;
};

}  // namespace platform::tween
