#include <gtest/gtest.h>

#include "app/components/RateWindowBehavior.h"
#include "app/review/SystemReviewManager.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace {

class CountingReviewHelper : public ReviewHelper {
 public:
  bool initialized = false;
  int initializations = 0;
  std::vector<std::string> rated;

  void InitializeHelper() override { ++initializations; }
  void ResetHelper() override {}
  bool IsHelperInitialized() const override { return initialized; }
  void Rate(const std::string& packageNameOrID) override { rated.push_back(packageNameOrID); }

 protected:
  void RedirectUserToRatePage(const std::string&) override {}
};

struct RateWindowFixture : platform::testing::DeviceFixture {
  platform::Ref<CountingReviewHelper> helper;
  platform::Ref<platform::SceneObject> window;

  RateWindowFixture() {
    auto managerObject = platform::SceneObject::Create("Review");
    auto manager = managerObject->AddComponent<SystemReviewManager>();
    helper = managerObject->AddComponent<CountingReviewHelper>();
    manager->_reviewHelper = helper;
    manager->_appPackageNameOrID = "com.example.game";
    platform::render::Screen::SetSize(1600, 720);
    window = platform::SceneObject::Create("RateWindow");
    window->SetActive(false);
    window->AddComponent<platform::ui::RectTransform>();
    window->AddComponent<RateWindowBehavior>();
  }
};

TEST(RateWindowBehaviorTest, EachShowingPreparesTheBackEndUntilItIsReady) {
  RateWindowFixture fixture;
  fixture.window->SetActive(true);
  EXPECT_EQ(fixture.window->GetComponent<platform::ui::RectTransform>()->Width(), 1600.0f);
  EXPECT_EQ(fixture.helper->initializations, 1);
  fixture.window->SetActive(false);
  fixture.window->SetActive(true);
  EXPECT_EQ(fixture.helper->initializations, 2);
  fixture.helper->initialized = true;
  fixture.window->SetActive(false);
  fixture.window->SetActive(true);
  EXPECT_EQ(fixture.helper->initializations, 2);
}

TEST(RateWindowBehaviorTest, RateButtonRatesTheAppWithItsIdentifier) {
  RateWindowFixture fixture;
  fixture.window->SetActive(true);
  fixture.window->GetComponent<RateWindowBehavior>()->Rate();
  EXPECT_EQ(fixture.helper->rated, (std::vector<std::string>{"com.example.game"}));
}

}  // namespace
