#include "combat/AutomaticRifle.h"

void AutomaticRifle::Init(const platform::Ref<platform::SceneObject>& projectilesRoot) {
  _projectilesRoot = projectilesRoot;
}
