#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/skeleton/AnimationState.h"

namespace platform::skeleton {

// Plays a skeleton's animations in a canvas: one child object per bone, nested as the bones are, drawn
// with the bone's sprite and moved to the sampled pose every frame on scaled time.
class SkeletonAnimation : public Component {
 public:
  // Makes the bone objects under this object and a fresh animation state.
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  bool HasSkeleton() const { return state_ != nullptr; }

  // As AnimationState's; without a skeleton they are logged and return null.
  std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& animationName, bool loop);
  std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& animationName, bool loop, float delay);
  std::shared_ptr<TrackEntry> GetCurrent(int track) const;
  // The animation a track shows; empty when none.
  std::string CurrentAnimationName(int track) const;

  // A bone's local pose now; the default pose for an unknown bone (logged).
  BonePose GetBonePose(const std::string& boneName) const;
  // Null for an unknown bone.
  Ref<SceneObject> BoneObject(const std::string& boneName) const;

  // Multiplies the frame time.
  float timeScale = 1;

  void Update() override;

 private:
  void ApplyPose();

  std::unique_ptr<AnimationState> state_;
  std::vector<Ref<SceneObject>> bones_;
};

}  // namespace platform::skeleton
