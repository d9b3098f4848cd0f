#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

// Creates its decor object once, hidden under itself, for the scene to show and hide.
class DecorGenerator : public platform::Component {
 public:
  // Editor.
  std::string decorPrefab;
  float decorHeight = -8;

  // Only the first call creates it.
  void InstanciateDecor();
  void ShowDecor();
  void HideDecor();
  const platform::Ref<platform::SceneObject>& InstancedDecor() const { return _instancedDecor; }

 private:
  bool _hasBeenGenerated = false;
  platform::Ref<platform::SceneObject> _instancedDecor;
};
