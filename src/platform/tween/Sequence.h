#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace platform::tween {

namespace detail {

// A timeline of tweens and callbacks. Its children are driven only by it: each takes its start
// value when the sequence first reaches it, and a restart loop rewinds them in reverse order.
struct SequenceNode : Node {
  struct Item {
    double at = 0;
    std::shared_ptr<Node> tween;
    std::function<void()> callback;
  };
  std::vector<Item> items;
  double lastStart = 0;   // where the last appended or inserted tween starts (for Join)
  double lastShown = -1;  // -1 before the first render of a forward pass, so callbacks at 0 fire

  void Render(double shown) override;
  void OnLoopChange(bool previousBackward, bool restart) override;
  void KillTree() override;
  void KillMatching(const void* id) override;
  void Release() override;

  void Show(Item& item, double shown, bool forward, double previous);
  void Rewind();
};

}  // namespace detail

// Handle of a sequence: tweens and callbacks placed on one timeline, played as one tween
// (loops, delay, time scale and callbacks as for any tween; its ease defaults to Linear).
// A tween placed in a sequence stops being updated on its own. Placing anything once the
// sequence has started, or placing a tween that has started or belongs to another sequence,
// is logged and ignored.
class Sequence : public Tween {
 public:
  Sequence() = default;

  // After everything placed so far.
  Sequence Append(const Tween& tween);
  // At the same time as the last appended, joined or inserted tween.
  Sequence Join(const Tween& tween);
  // At a time from the sequence's start.
  Sequence Insert(double at, const Tween& tween);
  // Seconds of nothing at the end.
  Sequence AppendInterval(float seconds);
  // A callback at the end of what is placed so far.
  Sequence AppendCallback(std::function<void()> callback);
  Sequence InsertCallback(double at, std::function<void()> callback);

 private:
  friend Sequence MakeSequence();
  explicit Sequence(std::shared_ptr<detail::SequenceNode> node) : Tween(std::move(node)) {}
  detail::SequenceNode* Node() const;
  bool Place(double at, const Tween& tween, const char* operation);
};

// A new, empty sequence, registered with the current device's tween manager.
Sequence MakeSequence();

}  // namespace platform::tween
