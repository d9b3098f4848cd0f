#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Vector2.h"

namespace platform::skeleton {

// A bone's local pose: position in its parent's units, rotation in degrees about the screen axis.
struct BonePose {
  Vector2 position;
  float rotation = 0;
  Vector2 scale{1, 1};
};

struct SkeletonBone {
  std::string name;
  // Empty for a root; otherwise a bone declared before this one.
  std::string parent;
  float x = 0;
  float y = 0;
  float rotation = 0;
  float scaleX = 1;
  float scaleY = 1;
  // The sprite the bone is drawn with; none when empty.
  std::string sprite;

  template <class V>
  void Members(V& v) {
    v("name", name);
    v("parent", parent);
    v("x", x);
    v("y", y);
    v("rotation", rotation);
    v("scaleX", scaleX);
    v("scaleY", scaleY);
    v("sprite", sprite);
  }
};

struct AngleKey {
  float time = 0;
  float angle = 0;

  template <class V>
  void Members(V& v) {
    v("time", time);
    v("angle", angle);
  }
};

struct VectorKey {
  float time = 0;
  float x = 0;
  float y = 0;

  template <class V>
  void Members(V& v) {
    v("time", time);
    v("x", x);
    v("y", y);
  }
};

// Keys of one bone, in time order: the rotation and translation add to the rest pose, the scale multiplies it.
struct BoneTimeline {
  std::string bone;
  std::vector<AngleKey> rotate;
  std::vector<VectorKey> translate;
  std::vector<VectorKey> scale;

  template <class V>
  void Members(V& v) {
    v("bone", bone);
    v("rotate", rotate);
    v("translate", translate);
    v("scale", scale);
  }
};

struct SkeletonClip {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;

  template <class V>
  void Members(V& v) {
    v("name", name);
    v("duration", duration);
    v("bones", bones);
  }
};

// A skeleton asset: bones with their rest pose and the named animations that move them.
struct SkeletonData {
  std::string name;
  std::vector<SkeletonBone> bones;
  std::vector<SkeletonClip> animations;

  template <class V>
  void Members(V& v) {
    v("name", name);
    v("bones", bones);
    v("animations", animations);
  }

  // Throws std::invalid_argument: unnamed or repeated bones, a parent not declared before its child,
  // repeated animation names, a duration not above 0, keys on unknown bones, out of order or outside the duration.
  void Validate() const;

  // The bone's index, or -1.
  int FindBone(const std::string& boneName) const;
  // Null when there is no such animation.
  const SkeletonClip* FindAnimation(const std::string& animationName) const;
  // Every bone's local pose at a time of an animation (clamped to its duration); bones it does not key rest.
  std::vector<BonePose> Sample(const SkeletonClip& clip, float time) const;
  std::vector<BonePose> RestPose() const;
};

}  // namespace platform::skeleton
