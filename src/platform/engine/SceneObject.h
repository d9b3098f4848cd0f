#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace platform {

class Component;
class Engine;
class Scene;

// A node of the scene hierarchy: name, tag, layer, active flag, transform and components
// in a fixed order. Children are kept in sibling order.
class SceneObject : public Object {
 public:
  ~SceneObject() override;

  // Creates an object on the current device, at the root of the active scene or under a parent.
  static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = {});

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  Scene* GetScene() const;
  Engine& GetEngine() const { return *engine_; }

  template <class T, class... Args>
  Ref<T> AddComponent(Args&&... args);
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  // Self first, then children in hierarchy order.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  // Self, then each parent up to the root.
  template <class T>
  Ref<T> GetComponentInParent() const;

  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }
  const std::vector<std::shared_ptr<SceneObject>>& Children() const { return children_; }
  SceneObject* Parent() const { return parent_; }
  Ref<SceneObject> ParentRef() const;
  // The child with this name, or a path of names separated by "/".
  Ref<SceneObject> FindChild(const std::string& path) const;
  // Full path from the scene root, names separated by "/".
  std::string Path() const;

  // Re-parents; with worldPositionStays the world pose is kept. A null parent moves to the scene root.
  void SetParent(const Ref<SceneObject>& parent, bool worldPositionStays = true);
  int SiblingIndex() const;
  void SetAsLastSibling();

 private:
  friend class Engine;
  friend class Component;
  friend class Transform;
  SceneObject(Engine& engine, std::string name);

  void AttachComponent(std::shared_ptr<Component> component);
  template <class T>
  void CollectInChildren(std::vector<Ref<T>>& out, bool includeInactive, bool firstOnly) const;

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool pendingDestroy_ = false;
  Transform transform_;
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::shared_ptr<Component>> components_;
  std::vector<std::shared_ptr<SceneObject>> children_;
};

}  // namespace platform

#include "platform/engine/Component.h"

namespace platform {

template <class T, class... Args>
Ref<T> SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from platform::Component");
  auto component = std::make_shared<T>(std::forward<Args>(args)...);
  AttachComponent(component);
  return Ref<T>(std::move(component));
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
  for (const auto& component : components_) {
    if (auto typed = std::dynamic_pointer_cast<T>(component)) return Ref<T>(std::move(typed));
  }
  return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
  std::vector<Ref<T>> out;
  for (const auto& component : components_) {
    if (auto typed = std::dynamic_pointer_cast<T>(component)) out.emplace_back(std::move(typed));
  }
  return out;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<Ref<T>>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !ActiveInHierarchy()) return;
  for (const auto& component : components_) {
    if (auto typed = std::dynamic_pointer_cast<T>(component)) {
      out.emplace_back(std::move(typed));
      if (firstOnly) return;
    }
  }
  for (const auto& child : children_) {
    if (firstOnly && !out.empty()) return;
    child->CollectInChildren(out, includeInactive, firstOnly);
  }
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<Ref<T>> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? Ref<T>() : out.front();
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<Ref<T>> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent() const {
  for (const SceneObject* object = this; object != nullptr; object = object->parent_) {
    if (auto found = object->GetComponent<T>()) return found;
  }
  return {};
}

}  // namespace platform
