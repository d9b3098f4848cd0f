/*
 * Turns elapsed time into values: Goto maps a position in seconds, delay included, to a loop and a
 * time within it, and Render eases that time and hands it to the apply callback. CreateValueNode
 * registers the node with the manager, which keeps it running even when the caller drops the
 * handle; the chained setters then edit the shared node before the next advance. Setters do
 * nothing on an empty handle, and killing a value tween only sets a flag that the manager acts on
 * later.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/engine/Logger.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"

namespace platform::tween {

namespace detail {

double Node::FullDuration() const {
  if (loops == INFINITE_LOOPS) return std::numeric_limits<double>::infinity();
  // The delay counts once: delay 1, duration 2 and 3 loops give 7.
  return delay + static_cast<double>(duration) * loops;
}

bool Node::TargetGone() const {
  if (!hasTarget) return false;
  auto target = targetLife.lock();
  return !target || target->IsDestroyed();
}

// With delay 1, duration 2 and 3 yoyo loops, position 3.5 is 2.5 into the loops: loop 1, local
// 0.5, shown backwards as 1.5.
bool Node::Goto(double target) {
  const double full = FullDuration();
  const bool finite = loops != INFINITE_LOOPS;
  const double p = std::min(target, full);
  const double previous = position;
  position = p;
  if (p < delay) {
    // A started tween moved back before its delay (a rewinding sequence) shows its start.
    if (started && previous >= delay) {
      currentLoop = 0;
      Render(0);
    }
    return false;
  }
  if (!started) {
    started = true;
    Startup();
  }
  const double q = p - delay;
  int loop = 0;
  double local = duration;
  if (duration > 0) {
    if (finite && q >= static_cast<double>(duration) * loops) {
      // The end belongs to the last loop at its full duration; dividing would give loop 3 at time
      // 0 and show the start of a pass.
      loop = loops - 1;
    } else {
      // The cap keeps the cast within int for a tween that loops forever.
      loop = static_cast<int>(std::min(std::floor(q / duration), static_cast<double>(INT_MAX - 1)));
      local = q - static_cast<double>(loop) * duration;
    }
  }
  auto backward = [this](int index) { return loopType == LoopType::Yoyo && index % 2 == 1; };
  if (loop != currentLoop) {
    OnLoopChange(backward(currentLoop), loopType == LoopType::Restart);
    currentLoop = loop;
  }
  Render(backward(loop) ? duration - local : local);
  if (onUpdate) onUpdate();
  return finite && p >= full;
}

void Node::Release() {
  onUpdate = nullptr;
  onComplete = nullptr;
}

void ValueNode::Startup() {
  if (startup) startup();
}

void ValueNode::Render(double shown) {
  if (!apply) return;
  // Without a duration the end value shows at once.
  float t = duration > 0 ? static_cast<float>(shown / duration) : 1.0f;
  apply(Evaluate(ease, t, overshoot, period));
}

void ValueNode::Release() {
  Node::Release();
  startup = nullptr;
  apply = nullptr;
}

std::shared_ptr<ValueNode> CreateValueNode(float duration, std::function<void()> startup,
                                           std::function<void(float eased)> apply) {
  auto node = std::make_shared<ValueNode>();
  // The negated comparison also catches NaN, which fails every ordering test.
  if (!(duration >= 0) || !std::isfinite(duration)) {
    LogError("Tween : duration " + std::to_string(duration) + " is not a finite, non-negative time; using 0");
    duration = 0;
  }
  node->duration = duration;
  node->startup = std::move(startup);
  node->apply = std::move(apply);
  TweenManager::Current().Add(node);
  return node;
}

}  // namespace detail

bool Tween::IsActive() const {
  return node_ && !node_->killed && !node_->complete && !node_->TargetGone();
}

Tween Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  if (node_) {
    node_->ease = ease;
    node_->overshoot = overshootOrAmplitude;
    node_->period = period;
  }
  return *this;
}

Tween Tween::SetDelay(float seconds) {
  if (!node_) return *this;
  if (!(seconds >= 0) || !std::isfinite(seconds)) {
    LogError("Tween::SetDelay : " + std::to_string(seconds) + " is not a finite, non-negative time; using 0");
    seconds = 0;
  }
  node_->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) {
  if (!node_) return *this;
  if (loops == INT_MAX) loops = INFINITE_LOOPS;
  if (loops == 0 || loops < INFINITE_LOOPS) {
    LogError("Tween::SetLoops : " + std::to_string(loops) + " loops is not a count; playing once");
    loops = 1;
  }
  node_->loops = loops;
  node_->loopType = type;
  return *this;
}

Tween Tween::SetUpdate(bool independentOfTimeScale) {
  if (node_) node_->independent = independentOfTimeScale;
  return *this;
}

Tween Tween::SetTarget(const Object& target) {
  if (node_) {
    node_->targetId = &target;
    node_->targetLife = target.weak_from_this();
    // An object the engine does not own cannot be watched; it still serves kill by target.
    node_->hasTarget = !node_->targetLife.expired();
  }
  return *this;
}

Tween Tween::SetTarget(const Transform& target) {
  if (node_) {
    node_->targetId = &target;
    // The id is the transform's address but the lifetime watched is its scene object's, so a kill
    // has to name the transform.
    node_->targetLife = static_cast<const Object&>(target.GetSceneObject()).weak_from_this();
    node_->hasTarget = !node_->targetLife.expired();
  }
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) {
  if (node_) node_->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) {
  if (node_) node_->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill() {
  if (node_ && !node_->complete) node_->KillTree();
}

Vector3 PunchOffset(Vector3 punch, float u, int vibrato, float elasticity) {
  // Easing can carry u outside 0..1, where the factor 1 - u would grow past 1 or turn negative;
  // NaN lands here too.
  if (!(u > 0) || u >= 1) return Vector3::Zero();
  float wave = std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(vibrato) * u);
  // With vibrato 1 and elasticity 0.5, u = 0.25 gives 0.75 of the punch and u = 0.75 gives -0.125.
  if (wave < 0) wave *= math::Clamp01(elasticity);
  return punch * (wave * (1 - u));
}

}  // namespace platform::tween
