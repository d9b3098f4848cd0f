#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace platform {

class SceneObject;

enum class LoadSceneMode { Single, Additive };

// A loaded scene: a named set of root objects.
class Scene {
 public:
  Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

  const std::string& Name() const { return name_; }
  int Handle() const { return handle_; }
  bool IsLoaded() const { return loaded_; }
  const std::vector<std::shared_ptr<SceneObject>>& Roots() const { return roots_; }
  // The first active object with this tag, in hierarchy order.
  Ref<SceneObject> FindWithTag(const std::string& tag) const;

 private:
  friend class Engine;
  friend class SceneObject;
  std::string name_;
  int handle_;
  bool loaded_ = false;
  std::vector<std::shared_ptr<SceneObject>> roots_;
};

}  // namespace platform
