#pragma once

#include <vector>

#include "app/ui/ColorPickerData.h"
#include "platform/engine/Component.h"

// Gives the text on its object the colour of the local player's entry, once on its first frame.
class TextColorPicker : public platform::Component {
 public:
  std::vector<TextColorData> list;

  void Start() override;
};
