#pragma once

#include <vector>

#include "platform/engine/SceneObject.h"

// The scene objects that make up one lobby tab.
struct ScreenConfig {
  std::vector<platform::Ref<platform::SceneObject>> _screenElements;

  void Show() const { SetActive(true); }
  void Hide() const { SetActive(false); }
  void SetActive(bool active) const {
    for (const auto& element : _screenElements) {
      if (element) element->SetActive(active);
    }
  }
};
