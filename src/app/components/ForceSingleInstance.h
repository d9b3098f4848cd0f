#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/DeviceLocal.h"

// Keeps one live copy of a persistent object: a later object whose component has the concrete type of a
// live kept one destroys itself when it wakes (the copy a scene reload brings back).
class ForceSingleInstance : public platform::Component {
 public:
  platform::Ref<platform::Component> component;

  // The components kept, one per type; destroyed entries are pruned as objects wake.
  static std::vector<platform::Ref<platform::Component>>& Instances() { return *_instances; }

  void Awake() override;

 private:
  static inline platform::DeviceLocal<std::vector<platform::Ref<platform::Component>>> _instances;
};
