/*
 * Maintains the tree of scene objects and answers questions about it, such as effective activity,
 * owning scene, path and sibling order. Shared pointers in children_ and in a scene's roots_ lead
 * downward, while parent_ is a raw pointer leading up, ending in null at a root. Work that goes
 * beyond the tree's own links, such as attaching components or reacting to a changed active state,
 * is handed to the engine.
 */
#include "platform/engine/SceneObject.h"

#include <algorithm>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"

namespace platform {

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
  Engine& engine = CurrentEngine();
  // A destroyed parent reads as false, so the new object is then requested without a parent.
  return Ref<SceneObject>(engine.NewObject(std::move(name), parent ? parent.Get() : nullptr));
}

bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* object = this; object != nullptr; object = object->parent_) {
    // One inactive ancestor is enough to make the whole branch below it inactive.
    if (!object->activeSelf_) return false;
  }
  return true;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (!IsDestroyed()) engine_->ReconcileTree(*this);
}

Scene* SceneObject::GetScene() const {
  const SceneObject* root = this;
  while (root->parent_) root = root->parent_;
  // The scene is read from the topmost ancestor because SetParent writes scene_ on the object it
  // moves and not on that object's descendants.
  return root->scene_;
}

void SceneObject::AttachComponent(std::shared_ptr<Component> component) {
  if (IsDestroyed()) throw std::logic_error("SceneObject::AddComponent : '" + name_ + "' is destroyed");
  engine_->Attach(*this, std::move(component));
}

Ref<SceneObject> SceneObject::ParentRef() const {
  if (!parent_) return {};
  return Ref<SceneObject>(std::static_pointer_cast<SceneObject>(parent_->shared_from_this()));
}

Ref<SceneObject> SceneObject::FindChild(const std::string& path) const {
  const SceneObject* current = this;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    // Each path segment is matched against direct children only, and the first child with that
    // name wins: "a/b" finds a here, then b beneath it. Inactive children match too.
    std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const SceneObject* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->name_ == name) {
        next = child.get();
        break;
      }
    }
    if (!next) return {};
    current = next;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // In a const method shared_from_this gives a pointer to const, so the cast is needed to return
  // an ordinary Ref that shares the existing ownership.
  return Ref<SceneObject>(std::static_pointer_cast<SceneObject>(
      std::const_pointer_cast<Object>(static_cast<const Object*>(current)->shared_from_this())));
}

std::string SceneObject::Path() const {
  std::string path = name_;
  // The path grows from the leaf upward: "c", then "b/c", then "a/b/c".
  for (const SceneObject* object = parent_; object != nullptr; object = object->parent_)
    path = object->name_ + "/" + path;
  return path;
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, bool worldPositionStays) {
  if (IsDestroyed()) return;
  SceneObject* newParent = parent ? parent.Get() : nullptr;
  // The walk starts at the new parent itself, so an object cannot be put under itself or a
  // descendant. Such a cycle would make the loops that follow parent_ run forever.
  for (SceneObject* p = newParent; p != nullptr; p = p->parent_) {
    if (p == this) throw std::invalid_argument("SceneObject::SetParent : '" + name_ + "' cannot be its own ancestor");
  }
  // A parentless object that has no scene yet goes on, so that it can be added to one as a root.
  if (newParent == parent_ && (newParent || scene_)) return;
  // The world pose, activity and scene depend on the parent chain and must be read before the
  // object is unlinked.
  Vector3 position = transform_.Position();
  Quaternion rotation = transform_.Rotation();
  Vector3 lossy = transform_.LossyScale();
  bool wasActive = ActiveInHierarchy();
  // This reference keeps the object alive while it is in neither the old list nor the new one.
  auto self = std::static_pointer_cast<SceneObject>(shared_from_this());
  Scene* scene = GetScene();
  engine_->RemoveFromParent(*this);
  if (newParent) {
    parent_ = newParent;
    scene_ = newParent->GetScene();
    newParent->children_.push_back(self);
  } else {
    engine_->AddRoot(scene ? *scene : engine_->SceneFor(nullptr), self);
  }
  if (worldPositionStays) {
    transform_.SetPosition(position);
    transform_.SetRotation(rotation);
    Vector3 parentScale = newParent ? newParent->GetTransform().LossyScale() : Vector3(1, 1, 1);
    // The local scale is the old world scale divided by the new parent's: 6 under a parent of 2
    // becomes 3. An axis on which the parent's scale is 0 gets 0 instead of a division by zero.
    transform_.SetLocalScale(Vector3(parentScale.x != 0 ? lossy.x / parentScale.x : 0,
                                     parentScale.y != 0 ? lossy.y / parentScale.y : 0,
                                     parentScale.z != 0 ? lossy.z / parentScale.z : 0));
  }
  // The comparison has to come after relinking, since the new ancestors may change the effective
  // state even though activeSelf_ stays the same.
  if (wasActive != ActiveInHierarchy()) engine_->ReconcileTree(*this);
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& s) { return s.get() == this; });
  // An object missing from its list gives −1.
  return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

void SceneObject::SetAsLastSibling() {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& s) { return s.get() == this; });
  if (it == siblings.end()) return;
  // The copy holds the object while erase drops the list's own pointer. Moving A in [A, B, C]
  // gives [B, C, A].
  auto self = *it;
  siblings.erase(it);
  siblings.push_back(std::move(self));
}

}  // namespace platform
