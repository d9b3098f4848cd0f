/*
 * Shows the rate window and checks that showing it prepares the review flow and that its button
 * starts the rating. The window works through the review manager created in the fixture, so that
 * manager gets its first frame before the window is ever active. Scripted answers from the review
 * client decide whether a token or an error comes back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/components/RateWindowBehavior.h"
#include "app/review/SystemReviewManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Device.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/os/ReviewClient.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace {

namespace os = platform::os;

// A phone with its review manager past its first frame, the store answering as scripted, and a hidden rate
// window.
struct RateWindowFixture : platform::testing::DeviceFixture {
  platform::Ref<platform::SceneObject> window;

  explicit RateWindowFixture(os::ReviewScript script = {}) {
    os::ReviewClient::Current().SetScript(script);
    platform::Application& app = device.GetApplication();
    // Replaces the identifier while keeping version and platform, as the store address is built
    // from it.
    app = platform::Application(app.Version(), "com.example.game", app.Platform());
    platform::SceneObject::Create("Review")->AddComponent<SystemReviewManager>();
    platform::render::Screen::SetSize(1600, 720);
    window = platform::SceneObject::Create("RateWindow");
    window->SetActive(false);
    window->AddComponent<platform::ui::RectTransform>();
    window->AddComponent<RateWindowBehavior>();
    Frame();
  }
  void Show() {
    // Switching off first makes each call a new activation, even when the window is already
    // showing.
    window->SetActive(false);
    window->SetActive(true);
  }
  int Requests() { return os::ReviewClient::Current().Requests(); }
};

TEST(RateWindowBehaviorTest, EachShowingPreparesTheBackEndUntilItIsReady) {
  RateWindowFixture fixture({os::ReviewErrorCode::NoError, os::ReviewErrorCode::NoError, 3});
  fixture.Show();
  EXPECT_EQ(fixture.window->GetComponent<platform::ui::RectTransform>()->Width(), 1600.0f);
  EXPECT_EQ(fixture.Requests(), 1);
  // No frame has run since the first showing, so its request is still unanswered and another is
  // made. After the five frames the token has arrived and the count stays at 2.
  fixture.Show();
  EXPECT_EQ(fixture.Requests(), 2) << "no token yet";
  for (int i = 0; i < 5; ++i) fixture.Frame();
  fixture.Show();
  EXPECT_EQ(fixture.Requests(), 2) << "the token is held";
}

TEST(RateWindowBehaviorTest, RateButtonRatesTheAppWithItsIdentifier) {
  // A device without the store: the rating goes to the store page.
  RateWindowFixture fixture({os::ReviewErrorCode::PlayStoreNotFound});
  fixture.Show();
  // Lets the scripted failure arrive before the button is pressed.
  for (int i = 0; i < 3; ++i) fixture.Frame();
  fixture.window->GetComponent<RateWindowBehavior>()->Rate();
  fixture.Frame();
  EXPECT_EQ(fixture.device.GetApplication().OpenedUrls(),
            (std::vector<std::string>{"market://details?id=com.example.game"}));
}

}  // namespace
