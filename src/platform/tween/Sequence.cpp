/*
 * Builds timelines of tweens and callbacks and plays them in either direction. Placing methods add
 * items and stretch the duration, and are refused once the sequence has started. Render then
 * compares the new time with the last one shown and hands each item to Show, which fires callbacks
 * that were crossed and moves tweens to their local time. Items are kept in the order they were
 * placed, not sorted by time.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Logger.h"
#include "platform/tween/TweenManager.h"

namespace platform::tween {

namespace detail {

void SequenceNode::Show(Item& item, double shown, bool forward, double previous) {
  if (item.callback) {
    // The previous time is excluded and the new one included, so steps 1.0 to 1.5 to 2.0 fire a
    // callback at 1.5 once.
    bool crossed = forward ? (previous < item.at && item.at <= shown) : (shown <= item.at && item.at < previous);
    if (crossed) item.callback();
    return;
  }
  Node& child = *item.tween;
  if (child.killed) return;
  if (child.TargetGone()) {
    child.KillTree();
    return;
  }
  if (shown < item.at) {
    // Going backward past its start, a child returns to its start value; one not yet started is
    // left alone.
    if (!forward && child.started && child.position > 0) child.Goto(0);
    return;
  }
  // Capped so a large step lands on the end: a 1 s child placed at 2 is sent to 1 when 5 is shown.
  double local = std::min(shown - item.at, child.FullDuration());
  if (child.started && local == child.position) return;
  bool reached = child.Goto(local);
  if (reached && forward && !child.complete) {
    child.complete = true;
    if (child.onComplete) child.onComplete();
  }
}

void SequenceNode::Render(double shown) {
  const double previous = lastShown;
  const bool forward = shown >= previous;
  lastShown = shown;
  if (forward) {
    for (std::size_t i = 0; i < items.size(); ++i) Show(items[i], shown, true, previous);
  } else {
    // Reversed so that, of two tweens on one property, the earlier one writes last and keeps its
    // value when playback moves back into it.
    for (std::size_t i = items.size(); i-- > 0;) Show(items[i], shown, false, previous);
  }
}

void SequenceNode::Rewind() {
  for (std::size_t i = items.size(); i-- > 0;) {
    auto& child = items[i].tween;
    if (!child || child->killed) continue;
    if (child->started) child->Goto(0);
    // Lets the next pass complete the child again; the -1 below does the same for callbacks at 0.
    child->complete = false;
  }
  lastShown = -1;
}

void SequenceNode::OnLoopChange(bool previousBackward, bool restart) {
  // Finish the pass that ended, so its callbacks and end values are not skipped.
  Render(previousBackward ? 0 : duration);
  if (restart) Rewind();
}

void SequenceNode::KillTree() {
  Node::KillTree();
  for (auto& item : items) {
    if (item.tween) item.tween->KillTree();
  }
}

void SequenceNode::KillMatching(const void* id) {
  for (auto& item : items) {
    if (!item.tween) continue;
    // A match ends the child with all it contains; otherwise the search goes on inside it.
    if (item.tween->targetId == id) {
      item.tween->KillTree();
    } else {
      item.tween->KillMatching(id);
    }
  }
}

void SequenceNode::Release() {
  Node::Release();
  for (auto& item : items) {
    if (item.tween) item.tween->Release();
  }
  items.clear();
}

}  // namespace detail

Sequence MakeSequence() {
  auto node = std::make_shared<detail::SequenceNode>();
  node->ease = Ease::Linear;
  TweenManager::Current().Add(node);
  return Sequence(node);
}

detail::SequenceNode* Sequence::Node() const {
  return static_cast<detail::SequenceNode*>(node_.get());
}

bool Sequence::Place(double at, const Tween& tween, const char* operation) {
  auto* sequence = Node();
  const auto& child = tween.GetNode();
  std::string where = std::string("Sequence::") + operation + " : ";
  if (!sequence || !child) {
    LogError(where + "an empty sequence or tween");
    return false;
  }
  if (sequence->started || sequence->killed || sequence->complete) {
    LogError(where + "the sequence has already started; nothing is placed");
    return false;
  }
  if (child.get() == sequence || child->started || child->nested || child->killed || child->complete) {
    LogError(where + "the tween has started, ended or belongs to a sequence; it is not placed");
    return false;
  }
  if (child->loops == INFINITE_LOOPS) {
    LogError(where + "a tween with infinite loops cannot be placed in a sequence");
    return false;
  }
  if (!(at >= 0) || !std::isfinite(at)) {
    LogError(where + "time " + std::to_string(at) + " is not a finite, non-negative time");
    return false;
  }
  child->nested = true;
  sequence->items.push_back({at, child, {}});
  sequence->lastStart = at;
  // A 3 s child at 1 stretches a 2 s sequence to 4. Its length is read just here, so a nested
  // sequence must be filled before it is placed.
  sequence->duration = static_cast<float>(std::max<double>(sequence->duration, at + child->FullDuration()));
  return true;
}

Sequence Sequence::Append(const Tween& tween) {
  if (Node()) Place(Node()->duration, tween, "Append");
  return *this;
}

Sequence Sequence::Join(const Tween& tween) {
  if (Node()) Place(Node()->lastStart, tween, "Join");
  return *this;
}

Sequence Sequence::Insert(double at, const Tween& tween) {
  Place(at, tween, "Insert");
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
  auto* sequence = Node();
  if (!sequence || sequence->started) {
    LogError("Sequence::AppendInterval : the sequence is empty or has already started");
    return *this;
  }
  if (!(seconds >= 0) || !std::isfinite(seconds)) {
    LogError("Sequence::AppendInterval : " + std::to_string(seconds) + " is not a finite, non-negative time");
    return *this;
  }
  // lastStart is untouched: after a 2 s tween at 0 and a 1 s interval, Append starts at 3 but Join
  // at 0.
  sequence->duration += seconds;
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) {
  return Node() ? InsertCallback(Node()->duration, std::move(callback)) : *this;
}

Sequence Sequence::InsertCallback(double at, std::function<void()> callback) {
  auto* sequence = Node();
  // An empty callback must be refused, since Show would take such an item for a tween and
  // dereference null.
  if (!sequence || sequence->started || !callback || !(at >= 0) || !std::isfinite(at)) {
    LogError("Sequence::InsertCallback : the sequence has started, or the callback or time is not usable");
    return *this;
  }
  sequence->items.push_back({at, nullptr, std::move(callback)});
  sequence->duration = static_cast<float>(std::max<double>(sequence->duration, at));
  return *this;
}

}  // namespace platform::tween
