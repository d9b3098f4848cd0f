/*
 * Drives a tutorial manager that has no model and checks that starting it, reporting a destroyed
 * enemy and reading the step each log an error of their own, while the step reads None and no
 * coaching is raised.
 */
#include <string>

#include "run/RunStateDuo.h"
#include "run/TutorialManager.h"

namespace run::testing {
namespace {

// A tutorial whose model never binds (no room) logs each failure, reads None and does not advance.
TEST(TutorialManagerTest, WithoutAModelItLogsReadsNoneAndStaysPut) {
  RunStateDuo duo(false);
  const auto tuto =
      duo.On(0, [] { return platform::SceneObject::Create("Tutorial")->AddComponent<TutorialManager>(); });
  int coached = 0;
  duo.On(0, [&] {
    // Subscribed before StartTutorial, so that coaching raised during that very call would be
    // counted as well.
    tuto->OnDriverGetReadyEvent.Subscribe([&](const TutorialManager::AnimationComplete&) { ++coached; });
    tuto->StartTutorial(true, true);
    tuto->OnEnnemyDestroyed();
  });
  EXPECT_EQ(duo.On(0, [&] { return tuto->GetPlayerCurrentStep(true); }), TutorialStepsEnum::None);
  EXPECT_EQ(coached, 0) << "no step entered, no coaching";
  for (const char* line : {"TutorialManager::SetLocalPlayerCurrentStep : model is null",
                           "TutorialManager::GetLocalPlayerCurrentStep : model is null",
                           "TutorialManager::OnEnnemyDestroyed : model was null"})
    EXPECT_TRUE(duo.Log(0).Contains(platform::LogType::Error, line)) << line;
}

}  // namespace
}  // namespace run::testing
