/*
 * Checks a skeleton description, looks up its bones and clips by name, and samples a clip into one
 * local pose per bone. Sample starts from the rest pose and lays the clip's keys over it, using
 * Bracket to find the two keys around the time. Poses come in the order of the bone list, so an
 * index from FindBone fits any of them. The sampling code leans on what Validate checks: ordered
 * keys and positive durations.
 */
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/engine/Math.h"

namespace platform::skeleton {

namespace {

template <class Key>
void CheckKeys(const std::vector<Key>& keys, const SkeletonClip& clip, const std::string& bone) {
  // Starting at 0 rejects a negative first key. Equal times pass, which allows a sudden jump
  // between two values.
  float previous = 0;
  for (const Key& key : keys) {
    if (key.time < previous || key.time > clip.duration)
      throw std::invalid_argument("skeleton: animation \"" + clip.name + "\", bone \"" + bone +
                                  "\": keys must be in time order within the duration");
    previous = key.time;
  }
}

// Where time falls between two keys: their indices and the fraction from the first to the second.
template <class Key>
void Bracket(const std::vector<Key>& keys, float time, std::size_t& from, std::size_t& to, float& t) {
  // Needs at least one key. With keys at 0, 1 and 2 and time 0.5, the first later key is index 1,
  // so from is 0, to is 1 and t is 0.5.
  auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float at, const Key& key) { return at < key.time; });
  to = std::min(static_cast<std::size_t>(after - keys.begin()), keys.size() - 1);
  // Before the first key both indices are 0, and past the last both are the last, so the end
  // values are held. When two keys share a time, the later one counts from that time on.
  from = after == keys.begin() ? 0 : to - (after == keys.end() ? 0 : 1);
  float span = keys[to].time - keys[from].time;
  // The span is zero when both indices are the same key, and the test avoids dividing by it.
  t = span > 0 ? math::Clamp01((time - keys[from].time) / span) : 0;
}

float SampleAngle(const std::vector<AngleKey>& keys, float time) {
  std::size_t from = 0, to = 0;
  float t = 0;
  Bracket(keys, time, from, to, t);
  // Angles are blended as plain numbers, with no search for the shorter way round: halfway from
  // 350 to 10 is 180.
  return math::LerpUnclamped(keys[from].angle, keys[to].angle, t);
}

Vector2 SampleVector(const std::vector<VectorKey>& keys, float time) {
  std::size_t from = 0, to = 0;
  float t = 0;
  Bracket(keys, time, from, to, t);
  return Vector2::LerpUnclamped({keys[from].x, keys[from].y}, {keys[to].x, keys[to].y}, t);
}

}  // namespace

void SkeletonData::Validate() const {
  std::set<std::string> seen;
  for (const SkeletonBone& bone : bones) {
    if (bone.name.empty()) throw std::invalid_argument("skeleton: a bone has no name");
    // Tested before the bone's own name is added, so a bone that names itself as parent is refused
    // too. This order also rules out cycles.
    if (!bone.parent.empty() && !seen.contains(bone.parent))
      throw std::invalid_argument("skeleton: bone \"" + bone.name + "\" has parent \"" + bone.parent +
                                  "\", which is not a bone declared before it");
    if (!seen.insert(bone.name).second) throw std::invalid_argument("skeleton: bone \"" + bone.name + "\" repeats");
  }
  std::set<std::string> names;
  for (const SkeletonClip& clip : animations) {
    if (!names.insert(clip.name).second)
      throw std::invalid_argument("skeleton: animation \"" + clip.name + "\" repeats");
    // Also refuses NaN. The duration is a divisor in AnimationState::ScheduleFront and the upper
    // bound of the clamp in Sample.
    if (!(clip.duration > 0))
      throw std::invalid_argument("skeleton: animation \"" + clip.name + "\" must last more than 0 s");
    for (const BoneTimeline& timeline : clip.bones) {
      if (!seen.contains(timeline.bone))
        throw std::invalid_argument("skeleton: animation \"" + clip.name + "\" keys unknown bone \"" + timeline.bone +
                                    "\"");
      CheckKeys(timeline.rotate, clip, timeline.bone);
      CheckKeys(timeline.translate, clip, timeline.bone);
      CheckKeys(timeline.scale, clip, timeline.bone);
    }
  }
}

int SkeletonData::FindBone(const std::string& boneName) const {
  for (std::size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == boneName) return static_cast<int>(i);
  return -1;
}

// The pointer leads into the animations list, so it holds as long as that list is neither changed
// nor destroyed.
const SkeletonClip* SkeletonData::FindAnimation(const std::string& animationName) const {
  for (const SkeletonClip& clip : animations)
    if (clip.name == animationName) return &clip;
  return nullptr;
}

std::vector<BonePose> SkeletonData::RestPose() const {
  std::vector<BonePose> poses;
  poses.reserve(bones.size());
  for (const SkeletonBone& bone : bones) poses.push_back({{bone.x, bone.y}, bone.rotation, {bone.scaleX, bone.scaleY}});
  return poses;
}

std::vector<BonePose> SkeletonData::Sample(const SkeletonClip& clip, float time) const {
  std::vector<BonePose> poses = RestPose();
  // Times outside the clip give its first or last pose.
  float at = std::clamp(time, 0.0f, clip.duration);
  for (const BoneTimeline& timeline : clip.bones) {
    int index = FindBone(timeline.bone);
    if (index < 0) continue;
    BonePose& pose = poses[static_cast<std::size_t>(index)];
    // Rotation and translation keys are offsets from rest, and scale keys are factors. A rest
    // rotation of 30 with a key of 15 gives 45, and a rest scale of 2 with a key of 0.5 gives 1.
    // The empty checks keep unkeyed channels at rest and meet Bracket's need for a key.
    if (!timeline.rotate.empty()) pose.rotation += SampleAngle(timeline.rotate, at);
    if (!timeline.translate.empty()) pose.position += SampleVector(timeline.translate, at);
    if (!timeline.scale.empty()) pose.scale = Vector2::Scale(pose.scale, SampleVector(timeline.scale, at));
  }
  return poses;
}

}  // namespace platform::skeleton
