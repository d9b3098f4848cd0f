/*
 * Shows an AnimationState as a tree of UI objects. SetSkeletonData builds one object per bone and
 * then the state; Update advances the state and ApplyPose copies its pose onto the objects. The
 * object list runs parallel to the skeleton's bones, so one index serves the data, the pose and
 * the objects. Without a skeleton the state is null, and the methods that use it check for that
 * first, except ApplyPose, which expects it to exist.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform::skeleton {

// Passing null removes the old bones and leaves the component without a skeleton.
void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  for (auto& bone : bones_)
    if (bone) Destroy(bone);
  bones_.clear();
  state_.reset();
  if (!data) return;
  auto& sprites = render::SpriteLibrary::Current();
  for (const SkeletonBone& bone : data->bones) {
    // The parent's object must already be in the list, so bones have to be declared after their
    // parents, the order that SkeletonData::Validate demands. A bone without a parent hangs under
    // this component's object.
    Ref<SceneObject> parent =
        bone.parent.empty() ? GetSceneObjectRef() : bones_[static_cast<std::size_t>(data->FindBone(bone.parent))];
    auto object = SceneObject::Create(bone.name, parent);
    auto rect = object->AddComponent<ui::RectTransform>();
    if (!bone.sprite.empty()) {
      // A sprite name the library does not have yet is registered, so the size on the next line
      // has a sprite to come from.
      auto sprite = sprites.Has(bone.sprite) ? sprites.Find(bone.sprite) : sprites.Register(bone.sprite);
      rect->sizeDelta = {sprite->width, sprite->height};
      auto image = object->AddComponent<ui::Image>();
      image->SetSprite(sprite);
      // Bone images take no pointers, so the drawn skeleton does not block presses meant for what
      // lies behind it.
      image->raycastTarget = false;
    }
    bones_.push_back(object);
  }
  // The pointer is moved away here, after the loop's last use of it.
  state_ = std::make_unique<AnimationState>(std::move(data));
  // With no animation set this puts the objects in the rest pose, so they do not stay at their
  // creation defaults until the next frame.
  ApplyPose();
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, const std::string& animationName, bool loop) {
  if (!state_) {
    LogError(Name() + ": SkeletonAnimation::SetAnimation without a skeleton");
    return nullptr;
  }
  auto entry = state_->SetAnimation(track, animationName, loop);
  // Applied at once so that the new animation's first pose shows without waiting for Update.
  // AddAnimation leaves the bones as they are until then.
  if (entry) ApplyPose();
  return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::AddAnimation(int track, const std::string& animationName, bool loop,
                                                            float delay) {
  if (!state_) {
    LogError(Name() + ": SkeletonAnimation::AddAnimation without a skeleton");
    return nullptr;
  }
  return state_->AddAnimation(track, animationName, loop, delay);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::GetCurrent(int track) const {
  return state_ ? state_->GetCurrent(track) : nullptr;
}

std::string SkeletonAnimation::CurrentAnimationName(int track) const {
  auto entry = GetCurrent(track);
  return entry ? entry->AnimationName() : std::string();
}

BonePose SkeletonAnimation::GetBonePose(const std::string& boneName) const {
  int index = state_ ? state_->Data().FindBone(boneName) : -1;
  if (index < 0) {
    LogError(Name() + ": SkeletonAnimation has no bone \"" + boneName + "\"");
    return {};
  }
  // Computes the full pose for this one bone, so reading many bones this way repeats the work. The
  // values come from the state, not from the bone objects.
  return state_->Pose()[static_cast<std::size_t>(index)];
}

Ref<SceneObject> SkeletonAnimation::BoneObject(const std::string& boneName) const {
  int index = state_ ? state_->Data().FindBone(boneName) : -1;
  return index < 0 ? Ref<SceneObject>() : bones_[static_cast<std::size_t>(index)];
}

void SkeletonAnimation::Update() {
  if (!state_) return;
  // A zero or negative timeScale freezes the animation, because AnimationState::Update ignores
  // steps that are not positive.
  state_->Update(GetSceneObject().GetEngine().GetTime().DeltaTime() * timeScale);
  // A completion callback may have replaced the skeleton.
  if (state_) ApplyPose();
}

// Overwrites position, scale and rotation on each call, so a change made to a bone object from
// outside lasts until the next frame.
void SkeletonAnimation::ApplyPose() {
  std::vector<BonePose> pose = state_->Pose();
  for (std::size_t i = 0; i < bones_.size() && i < pose.size(); ++i) {
    // A bone object that no longer exists is passed over, and the indices of the others still
    // match the pose.
    if (!bones_[i]) continue;
    if (auto rect = bones_[i]->GetComponent<ui::RectTransform>()) rect->anchoredPosition = pose[i].position;
    Transform& transform = bones_[i]->GetTransform();
    transform.SetLocalScale({pose[i].scale.x, pose[i].scale.y, 1});
    transform.SetLocalEulerAngles({0, 0, pose[i].rotation});
  }
}

}  // namespace platform::skeleton
