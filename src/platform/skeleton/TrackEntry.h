#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform::skeleton {

// One animation played on a track: now, or queued after the one before it.
class TrackEntry {
 public:
  TrackEntry(const SkeletonClip& clip, bool loop, float delay) : clip_(&clip), loop_(loop), delay_(delay) {}

  const std::string& AnimationName() const { return clip_->name; }
  const SkeletonClip& Clip() const { return *clip_; }
  bool Loop() const { return loop_; }
  // Seconds after the previous entry's end (for a looping one, the end of its current pass) that this one starts.
  float Delay() const { return delay_; }
  // Seconds played, looping passes included.
  float TrackTime() const { return trackTime_; }
  // The time shown: within the duration, folded for a looping entry.
  float AnimationTime() const;
  bool IsComplete() const { return complete_; }

  // Raised once when a non-looping entry reaches its end; not when it is replaced before.
  Event<> Complete;

 private:
  friend class AnimationState;
  const SkeletonClip* clip_;
  bool loop_;
  float delay_;
  float trackTime_ = 0;
  bool complete_ = false;
  // For a queued entry: its predecessor's track time at which it starts.
  float startAt_ = 0;
};

}  // namespace platform::skeleton
