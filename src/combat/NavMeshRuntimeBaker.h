#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Task.h"

// The road is not walked by navigation agents yet: the bake has nothing to do and is done at once.
class NavMeshRuntimeBaker : public platform::Component {
 public:
  platform::Task<void> Bake();
};
