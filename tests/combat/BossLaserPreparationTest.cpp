/*
 * Checks the ground warning before a laser: activating the object plays one sound and runs
 * wind-up, hover and fade on game time, and deactivating it resets both shader values. Warning
 * builds the object on device 0, and the tests step the duo and read the two values as a pair.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "combat/BossLaserPreparation.h"
#include "platform/engine/Time.h"
#include "platform/render/MeshRenderer.h"
#include "run/RunDuoSupport.h"

namespace run::testing {
namespace {

using platform::render::Material;

constexpr const char* LASER_SOUND = "event:/SFX/Enemy/LaserBoss";

// A ground warning in the app of device 0: wind-up 0.2 s, hover 0.4 s, fade 0.2 s of game time.
struct Warning {
  explicit Warning(RunDuo& duo) : duo(duo) {
    duo.On(0, [&] {
      object = platform::SceneObject::Create("LaserWarning");
      // Inactive until the timings are set, so that adding the component does not start the
      // warning.
      object->SetActive(false);
      auto renderer = object->AddComponent<platform::render::MeshRenderer>();
      renderer->SetSharedMaterial(Material::Create("Warning", std::make_shared<const platform::render::Shader>()));
      auto warning = object->AddComponent<BossLaserPreparation>();
      warning->windUpTiming = 0.2f;
      warning->hoverTiming = 0.4f;
      warning->fadeOutTiming = 0.2f;
    });
  }
  void SetActive(bool active) {
    duo.On(0, [&] { object->SetActive(active); });
  }
  // The first value rises during the wind-up, the second during the hover; both are 0 at rest.
  std::pair<float, float> Values() {
    auto material = object->GetComponent<platform::render::MeshRenderer>()->SharedMaterial();
    return {material->GetFloat(BossLaserPreparation::ScaleAndAlpha),
            material->GetFloat(BossLaserPreparation::FinalScaleTransition)};
  }
  int Sounds() {
    // Counts from the start of the run, so a second activation brings it to 2.
    const auto played = duo.Player(0).SoundsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), LASER_SOUND));
  }

  // Held by reference, so the RunDuo has to be declared before the Warning and outlive it.
  RunDuo& duo;
  platform::Ref<platform::SceneObject> object;
};

TEST(BossLaserPreparationTest, EachActivationPlaysTheWarningOnGameTimeWithTheLaserSound) {
  RunDuo duo;
  Warning warning(duo);
  warning.SetActive(true);
  EXPECT_EQ(warning.Sounds(), 1);
  duo.StepFor(0.1);
  // 0.1 s of the 0.2 s wind-up gives 0.5, while the hover has not begun.
  EXPECT_NEAR(warning.Values().first, 0.5f, 0.1f);
  EXPECT_EQ(warning.Values().second, 0);
  duo.StepFor(0.3);
  EXPECT_EQ(warning.Values().first, 1);
  // At 0.4 s the wind-up is complete and 0.2 s of the 0.4 s hover has passed, again 0.5.
  EXPECT_NEAR(warning.Values().second, 0.5f, 0.1f);
  duo.On(0, [] { platform::CurrentTime().SetTimeScale(0); });
  const auto held = warning.Values();
  duo.StepFor(1);
  // Compared exactly, since a whole second of steps must not move either value.
  EXPECT_EQ(warning.Values(), held) << "game time stands";
  duo.On(0, [] { platform::CurrentTime().SetTimeScale(1); });
  duo.StepFor(0.6);
  // 0.4 s before the pause and 0.6 s after it exceed the total of 0.8 s, so the fade is done.
  EXPECT_EQ(warning.Values(), (std::pair<float, float>{0, 0}));

  warning.SetActive(false);
  warning.SetActive(true);
  EXPECT_EQ(warning.Sounds(), 2);
  duo.StepFor(0.1);
  EXPECT_NEAR(warning.Values().first, 0.5f, 0.1f) << "replayed from the start";
  warning.SetActive(false);
  // Here the warning is cut off during the wind-up, and the values still return to 0 with no frame
  // stepped in between.
  EXPECT_EQ(warning.Values(), (std::pair<float, float>{0, 0}));
}

}  // namespace
}  // namespace run::testing
