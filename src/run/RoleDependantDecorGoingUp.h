#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Material.h"

// Tells the decor's materials whether the local player drives ("_IsDecorGoingUp" 1) or not (0).
class RoleDependantDecorGoingUp : public platform::Component {
 public:
  std::vector<platform::Ref<platform::render::Material>> materials;

  static int IsDecorGoingUp();

  void ToggleGoingUp();
};
