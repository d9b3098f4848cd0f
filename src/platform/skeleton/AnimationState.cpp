/*
 * Keeps a clock per track and turns those clocks into one pose for the skeleton. SetAnimation and
 * AddAnimation fill a track's current entry and queue, Update moves the clocks and hands over to
 * queued entries, and Pose layers the tracks' samples without changing any state. A queued entry's
 * start time is measured on the clock of the entry before it, so it is worked out when the entry
 * reaches the front of the queue.
 */
#include "platform/skeleton/AnimationState.h"

#include <cmath>
#include <stdexcept>

#include "platform/engine/Logger.h"

namespace platform::skeleton {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  if (!data_) throw std::invalid_argument("AnimationState: no skeleton data");
}

// Both checks come before the resize, so a refused call leaves the tracks as they were. Asking for
// track 3 first also creates tracks 0 to 2 with no current entry, which the other methods have to
// skip.
std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int track, const std::string& animationName, bool loop,
                                                      float delay, const char* operation) {
  if (track < 0) {
    LogError(std::string("AnimationState::") + operation + ": no track " + std::to_string(track));
    return nullptr;
  }
  const SkeletonClip* clip = data_->FindAnimation(animationName);
  if (clip == nullptr) {
    LogError(std::string("AnimationState::") + operation + ": skeleton \"" + data_->name + "\" has no animation \"" +
             animationName + "\"");
    return nullptr;
  }
  if (tracks_.size() <= static_cast<std::size_t>(track)) tracks_.resize(static_cast<std::size_t>(track) + 1);
  return std::make_shared<TrackEntry>(*clip, loop, delay);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& animationName, bool loop) {
  auto entry = MakeEntry(track, animationName, loop, 0, "SetAnimation");
  if (!entry) return nullptr;
  Track& slot = tracks_[static_cast<std::size_t>(track)];
  // The queue goes too, because its front was timed against the entry being replaced. Replacing an
  // entry does not invoke its Complete.
  slot.queue.clear();
  slot.current = entry;
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& animationName, bool loop,
                                                         float delay) {
  auto entry = MakeEntry(track, animationName, loop, delay, "AddAnimation");
  if (!entry) return nullptr;
  Track& slot = tracks_[static_cast<std::size_t>(track)];
  // An empty track plays the entry at once, and the delay is not applied.
  if (!slot.current) {
    slot.current = entry;
    return entry;
  }
  slot.queue.push_back(entry);
  // Entries further back wait for Advance to schedule them, since their start depends on an entry
  // that is not playing yet.
  if (slot.queue.size() == 1) ScheduleFront(slot);
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<std::size_t>(track)].current;
}

void AnimationState::ClearTracks() {
  tracks_.clear();
}

// The front entry starts when the current one ends: a non-looping one at its duration, a looping one at
// the end of the pass it is in.
void AnimationState::ScheduleFront(Track& track) {
  const TrackEntry& current = *track.current;
  float duration = current.clip_->duration;
  // For a looping clip of 2 s at track time 5, floor(2.5) + 1 is 3, so the pass ends at 6. At
  // exactly 4 a new pass has begun and the end is again 6. The division needs the positive
  // duration that SkeletonData::Validate checks.
  float end = current.loop_ ? (std::floor(current.trackTime_ / duration) + 1) * duration : duration;
  TrackEntry& next = *track.queue.front();
  // A negative delay starts the next entry before the end, possibly at a time already passed.
  next.startAt_ = end + next.delay_;
}

void AnimationState::Advance(Track& track, float deltaSeconds, std::vector<std::shared_ptr<TrackEntry>>& completed) {
  if (!track.current) return;
  auto markComplete = [&completed](const std::shared_ptr<TrackEntry>& entry) {
    if (!entry->loop_ && !entry->complete_ && entry->trackTime_ >= entry->clip_->duration) {
      entry->complete_ = true;
      completed.push_back(entry);
    }
  };
  track.current->trackTime_ += deltaSeconds;
  // Runs before the hand-over, while the old entry is still current. An entry cut off before its
  // duration by a negative delay does not complete.
  markComplete(track.current);
  // One large step may pass through several entries. With non-looping clips of 1 s and 0.5 s, no
  // delays and a step of 1.75 from 0, the second takes over at 0.75, completes, and the third
  // starts at 0.25.
  while (!track.queue.empty() && track.current->trackTime_ >= track.queue.front()->startAt_) {
    auto next = track.queue.front();
    track.queue.pop_front();
    next->trackTime_ = track.current->trackTime_ - next->startAt_;
    track.current = next;
    markComplete(next);
    if (!track.queue.empty()) ScheduleFront(track);
  }
}

void AnimationState::Update(float deltaSeconds) {
  // Written as a negation so that NaN is turned away along with zero and negative steps.
  if (!(deltaSeconds > 0)) return;
  std::vector<std::shared_ptr<TrackEntry>> completed;
  for (Track& track : tracks_) Advance(track, deltaSeconds, completed);
  // Callbacks may change the tracks or destroy this object, so they run last and the loop reads
  // nothing but the local list, whose shared pointers keep the entries alive.
  for (const auto& entry : completed) entry->Complete.Invoke();
}

std::vector<BonePose> AnimationState::Pose() const {
  std::vector<BonePose> pose = data_->RestPose();
  for (const Track& track : tracks_) {
    if (!track.current) continue;
    const SkeletonClip& clip = track.current->Clip();
    std::vector<BonePose> sampled = data_->Sample(clip, track.current->AnimationTime());
    for (const BoneTimeline& timeline : clip.bones) {
      int index = data_->FindBone(timeline.bone);
      // The whole bone pose is replaced, not just the keyed channels. If track 0 turns a bone and
      // track 1 keys its scale alone, the bone's rotation goes back to rest, since each sample
      // starts from the rest pose.
      if (index >= 0) pose[static_cast<std::size_t>(index)] = sampled[static_cast<std::size_t>(index)];
    }
  }
  return pose;
}

}  // namespace platform::skeleton
