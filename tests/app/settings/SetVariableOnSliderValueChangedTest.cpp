/*
 * Checks the component that ties a slider to a shared float variable and, when given a key, to a
 * stored preference. On the first frame the value flows from the preference or the variable to the
 * slider; after that, moving the slider writes the other way.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/settings/SetVariableOnSliderValueChanged.h"
#include "platform/gameevents/GameEventRegistry.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiTestSupport.h"

namespace {

using platform::gameevents::FloatVariable;

constexpr const char* KEY = "camera_distance";

// A full-width slider bound to a shared variable holding 0.3, with or without a stored key.
struct BoundSlider : platform::testing::UiFixture {
  FloatVariable& variable = platform::gameevents::GameEventRegistry::Current().GetVariable<FloatVariable>("distance");
  platform::Ref<platform::ui::Slider> slider;
  int changes = 0;

  explicit BoundSlider(const std::string& key) {
    variable.SetValue(0.3f);
    auto object = MakeRect("Slider", MakeCanvas("Canvas"), 0, 0, 1000, 100);
    // Kept inactive until the variable, key and listener are set, so the components do not wake
    // half wired.
    object->SetActive(false);
    slider = object->AddComponent<platform::ui::Slider>();
    auto binding = object->AddComponent<SetVariableOnSliderValueChanged>();
    binding->variable = &variable;
    binding->playerPref = key;
    slider->onValueChanged.AddPersistentListener(binding.Get(), &SetVariableOnSliderValueChanged::OnValueChanged);
    // Subscribed after the 0.3 was set, so that first write is not counted.
    variable.OnValueChanged.Subscribe([this] { ++changes; });
    object->SetActive(true);
  }
  platform::Prefs& Prefs() { return platform::Prefs::Current(); }
};

TEST(SetVariableOnSliderValueChangedTest, TheFirstFrameShowsTheStoredOrTheVariablesValueAndWritesNothingBack) {
  struct Case {
    const char* what;
    std::string key;
    bool stored;
    float shown;
  };
  const Case cases[] = {
      {"no key", "", false, 0.3f},
      {"a key never stored", KEY, false, 0.3f},
      {"a stored key", KEY, true, 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoundSlider bound(c.key);
    // Stored after activation but before the first frame, so the test passes only if the
    // preference is read on that frame.
    if (c.stored) bound.Prefs().SetFloat(KEY, 0.8f);
    bound.Frame();
    EXPECT_FLOAT_EQ(bound.slider->Value(), c.shown);
    EXPECT_FLOAT_EQ(bound.variable.Value(), c.shown);
    EXPECT_EQ(bound.changes, c.stored ? 1 : 0) << "only the stored value changed the variable";
    EXPECT_EQ(bound.Prefs().HasKey(KEY), c.stored) << "the slider's own move was not stored";
  }
}

TEST(SetVariableOnSliderValueChangedTest, MovingTheSliderSetsTheVariableAndStoresItOnlyUnderAKey) {
  for (const std::string& key : {std::string(), std::string(KEY)}) {
    SCOPED_TRACE(key);
    BoundSlider bound(key);
    bound.Frame();
    // The slider is 1000 wide, so a tap at x = 600 sets it to 600 / 1000 = 0.6.
    bound.Events().Tap({600, 50});
    EXPECT_NEAR(bound.variable.Value(), 0.6f, 1e-3f);
    EXPECT_EQ(bound.Prefs().HasKey(KEY), !key.empty());
    EXPECT_FALSE(bound.Prefs().HasKey(""));
    if (!key.empty()) {
      EXPECT_NEAR(bound.Prefs().GetFloat(KEY), 0.6f, 1e-3f);
    }
  }
}

}  // namespace
