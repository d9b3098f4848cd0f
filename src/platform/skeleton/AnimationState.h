#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/TrackEntry.h"

namespace platform::skeleton {

// Which animations of a skeleton play, track by track: each track plays one entry and keeps a queue of
// entries to follow it. Later tracks are applied over earlier ones. An ended non-looping entry holds its
// last pose until something follows it.
class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  // Replaces what the track plays and drops its queue. An unknown name or a negative track is logged and
  // changes nothing (null is returned).
  std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& animationName, bool loop);
  // Queues an entry after the track's last one; played at once when the track is empty.
  std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& animationName, bool loop, float delay);
  // Null when the track plays nothing.
  std::shared_ptr<TrackEntry> GetCurrent(int track) const;
  void ClearTracks();

  // Advances every track; completion callbacks run after the tracks have moved on.
  void Update(float deltaSeconds);
  // Every bone's local pose now.
  std::vector<BonePose> Pose() const;

  const SkeletonData& Data() const { return *data_; }

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::deque<std::shared_ptr<TrackEntry>> queue;
  };
  std::shared_ptr<TrackEntry> MakeEntry(int track, const std::string& animationName, bool loop, float delay,
                                        const char* operation);
  static void ScheduleFront(Track& track);
  void Advance(Track& track, float deltaSeconds, std::vector<std::shared_ptr<TrackEntry>>& completed);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
};

}  // namespace platform::skeleton
