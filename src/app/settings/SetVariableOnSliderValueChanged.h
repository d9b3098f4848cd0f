#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/gameevents/GameVariable.h"
#include "platform/ui/Slider.h"

// Binds a slider to a shared float variable and, when a key is given, to the stored value under it.
class SetVariableOnSliderValueChanged : public platform::Component {
 public:
  platform::gameevents::FloatVariable* variable = nullptr;
  std::string playerPref;                                // empty: nothing is stored
  platform::Ref<platform::ui::Slider> _sliderComponent;  // the slider on this object when not set

  void Start() override;
  // Bound to the slider's change.
  void OnValueChanged(float value);

 private:
  // False until the first frame has set the slider, so that this move writes nothing back.
  bool _active = false;
};
