#pragma once

#include <string>
#include <vector>

#include "platform/engine/CallList.h"
#include "platform/engine/Component.h"

// Runs the calls the scene wired when an object of an allowed tag (any, with none listed) touches it.
class OnTriggerOrCollision : public platform::Component {
 public:
  // Editor.
  platform::CallList<> action;
  bool onCollision = false;
  bool onTrigger = false;
  std::vector<std::string> allowedTags;

  void OnCollisionEnter(const platform::physics::Collision& collision) override;
  void OnTriggerEnter(platform::physics::Collider& other) override;

 private:
  void Contact(const platform::SceneObject& other);
};
