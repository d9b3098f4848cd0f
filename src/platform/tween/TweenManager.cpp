/*
 * Advances the registered tweens each time the engine raises OnAfterLateUpdate, through the hook
 * the constructor subscribes. Kills and completion only mark nodes with flags, and the sweep at
 * the end of Advance is what removes them, so the list can hold ended nodes in between. That is
 * why the queries test the flags and not just presence.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/engine/Device.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"

namespace platform::tween {

namespace {
DeviceLocal<TweenManager> current;
}  // namespace

TweenManager::TweenManager() : engine_(Device::Current().GetEngine()), time_(Device::Current().GetTime()) {
  hook_ = engine_.OnAfterLateUpdate.Subscribe([this] { Advance(); });
}

TweenManager::~TweenManager() {
  // The hook captures this, so it must go before the manager does.
  engine_.OnAfterLateUpdate.Unsubscribe(hook_);
  for (auto& node : active_) node->Release();
}

TweenManager& TweenManager::Current() {
  return *current;
}

void TweenManager::Add(std::shared_ptr<detail::Node> node) {
  // Runs before the caller can chain SetUpdate, which therefore overrides the default.
  node->independent = defaultIndependent_;
  active_.push_back(std::move(node));
}

void TweenManager::Advance() {
  const double scaled = time_.ScaledDelta();
  const double unscaled = time_.UnscaledDeltaTime();
  // Callbacks may add tweens and so grow active_; the copy keeps the iteration valid and holds the
  // nodes alive.
  auto snapshot = active_;
  for (auto& node : snapshot) {
    if (node->killed || node->complete || node->nested) continue;
    if (node->TargetGone()) {
      node->KillTree();
      continue;
    }
    bool reached = false;
    try {
      reached = node->Goto(node->position + (node->independent ? unscaled : scaled));
    } catch (const std::exception& error) {
      // reached stays false, so the tween remains listed and is tried again on the next advance.
      LogException(error, "Tween : update");
    }
    if (!reached || node->killed) continue;
    node->complete = true;
    // Moving the callback out makes it run once, and complete is already set when it does.
    if (auto callback = std::move(node->onComplete)) {
      try {
        callback();
      } catch (const std::exception& error) {
        LogException(error, "Tween : on complete");
      }
    }
  }
  std::erase_if(active_, [](const std::shared_ptr<detail::Node>& node) {
    if (node->nested) return true;
    if (!node->killed && !node->complete) return false;
    node->Release();
    return true;
  });
}

int TweenManager::Kill(const void* id) {
  int killed = 0;
  for (auto& node : active_) {
    if (node->killed || node->complete || node->nested) continue;
    if (node->targetId == id) {
      node->KillTree();
      ++killed;
    } else {
      // Passes the id on for nested matches; these do not enter the returned count.
      node->KillMatching(id);
    }
  }
  return killed;
}

int TweenManager::KillTweensOf(const Object& target) {
  return Kill(&target);
}

int TweenManager::KillTweensOf(const Transform& target) {
  return Kill(&target);
}

void TweenManager::KillAll() {
  for (auto& node : active_) node->KillTree();
}

std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(std::count_if(active_.begin(), active_.end(), [](const auto& node) {
    return !node->killed && !node->complete && !node->nested;
  }));
}

bool TweenManager::Tweening(const void* id) const {
  return std::any_of(active_.begin(), active_.end(),
                     [id](const auto& node) { return !node->killed && !node->complete && node->targetId == id; });
}

bool TweenManager::IsTweening(const Object& target) const {
  return Tweening(&target);
}

bool TweenManager::IsTweening(const Transform& target) const {
  return Tweening(&target);
}

}  // namespace platform::tween
