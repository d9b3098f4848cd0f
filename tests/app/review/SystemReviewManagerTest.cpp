/*
 * Tests the in-app review flow on a simulated signed-in phone, from preparing a token to launching
 * the flow or opening the store page instead. The route depends on the prepared result, on
 * reachability and on the user's staleInAppRating counter, which a completed flow raises and which
 * sends later ratings to the store. Calls run on the phone through On, and the harness is then
 * stepped so that asynchronous answers can arrive. Preparing therefore comes first, then stepping,
 * then rating.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/review/SystemReviewManager.h"
#include "online/OnlineTestSupport.h"
#include "online/UserDataManager.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/engine/Application.h"
#include "platform/engine/Device.h"
#include "platform/engine/SceneObject.h"
#include "platform/os/OsServices.h"
#include "platform/os/ReviewClient.h"

namespace online::testing {
namespace {

namespace os = platform::os;
using platform::Ref;

constexpr const char* STORE_PAGE = "market://details?id=com.vantrel.game";

// A signed-in phone with its record loaded and a review manager past its first frame.
struct ReviewPhone : OnlineFixture {
  explicit ReviewPhone(os::ReviewScript script = {}, int staleAtStart = 0,
                       const std::string& identifier = "com.vantrel.game")
      : OnlineFixture(Config(1)) {
    id = SignIn(0);
    // The record has to be loaded before the next block writes to userData.
    auto loaded = On(0, [] { return UserDataManager::Init(); });
    EXPECT_TRUE(Await(harness, loaded));
    On(0, [&] {
      UserDataManager::userData->staleInAppRating = staleAtStart;
      // Script, counter and identifier are in place before the manager exists, so its first frame
      // already sees them.
      os::ReviewClient::Current().SetScript(script);
      platform::Application& app = platform::Device::Current().GetApplication();
      app = platform::Application(app.Version(), identifier, app.Platform());
      manager = platform::SceneObject::Create("SystemReviewManager")->AddComponent<SystemReviewManager>();
    });
    harness.Step();
  }

  void Prepare() {
    On(0, [&] { manager->InitializeRating(); });
    harness.StepFor(0.2);
  }
  void Rate() {
    On(0, [&] { manager->RateApp(); });
    harness.StepFor(0.5);
  }
  std::vector<std::string> Opened() {
    return On(0, [] { return platform::Device::Current().GetApplication().OpenedUrls(); });
  }
  os::ReviewClient& Client() {
    // Passes a pointer out of the device call and dereferences it here, so callers reach the
    // phone's client itself.
    return *On(0, [] { return &os::ReviewClient::Current(); });
  }
  // Reads the server's record, not the phone's copy, so it shows whether a raised counter was
  // really saved.
  int StoredCounter() { return static_cast<int>(harness.Backend().Server().InspectRecord(id).staleInAppRating); }

  std::string id;
  Ref<SystemReviewManager> manager;
};

TEST(SystemReviewManagerTest, DecisionTable) {
  struct Case {
    const char* name;
    os::ReviewScript script;
    bool online;
    int staleAtStart;
    int staleLoadedLater;
    int launches;
    bool storePage;
    int counter;
    const char* error;
  };
  const os::ReviewErrorCode OK = os::ReviewErrorCode::NoError;
  // The rows separate failures that look alike. A failure while preparing leads to the store page
  // with no launch. At launch, a missing store also opens the page, but ErrorLaunchingFlow just
  // logs an error. Of all the rows, the completed flow alone raises the counter.
  const Case cases[] = {
      {"in-app flow completes", {OK, OK}, true, 0, 0, 1, false, 1, nullptr},
      {"preparing failed",
       {os::ReviewErrorCode::ErrorRequestingFlow, OK},
       true,
       0,
       0,
       0,
       true,
       0,
       "ErrorRequestingFlow"},
      {"offline with a token", {OK, OK}, false, 0, 0, 0, true, 0, nullptr},
      {"launching failed",
       {OK, os::ReviewErrorCode::ErrorLaunchingFlow},
       true,
       0,
       0,
       1,
       false,
       0,
       "Failed to rate: ErrorLaunchingFlow"},
      {"store not found at launch", {OK, os::ReviewErrorCode::PlayStoreNotFound}, true, 0, 0, 1, true, 0, nullptr},
      {"rated before, record at creation", {OK, OK}, true, 1, 1, 0, true, 0, nullptr},
      {"rated before, record loaded after creation", {OK, OK}, true, 0, 1, 0, true, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReviewPhone phone(c.script, c.staleAtStart);
    phone.Prepare();
    phone.On(0, [&] {
      // Ready means that the route is settled, not that a token is held: it is true even after
      // preparing failed.
      EXPECT_TRUE(phone.manager->IsReviewHelperInitialized());
      // Written after preparing and before rating. In the last row this turns 0 into 1 while a
      // token is already held, and the store page must still win.
      UserDataManager::userData->staleInAppRating = c.staleLoadedLater;
      os::OsServices::Current().SetInternetReachability(c.online ? os::NetworkReachability::ReachableViaLocalAreaNetwork
                                                                 : os::NetworkReachability::NotReachable);
    });
    phone.Rate();
    EXPECT_EQ(phone.Client().Launches(), c.launches);
    EXPECT_EQ(phone.Opened(), c.storePage ? std::vector<std::string>{STORE_PAGE} : std::vector<std::string>{});
    // The counter column is the rise, not the total: the completed flow ends at 0 + 1 = 1, and a
    // user who rated before stays at 1 + 0 = 1.
    EXPECT_EQ(phone.On(0, [] { return UserDataManager::userData->staleInAppRating; }), c.staleLoadedLater + c.counter);
    if (c.error) EXPECT_TRUE(phone.Log(0).Contains(platform::LogType::Error, c.error));
  }
}

TEST(SystemReviewManagerTest, ACompletedFlowRaisesTheStoredCounterOnceAndSendsLaterRatingsToTheStore) {
  ReviewPhone phone;
  phone.Prepare();
  phone.Rate();
  // Gives the raised counter time to reach the server before it is read.
  phone.harness.StepFor(1);
  EXPECT_EQ(phone.StoredCounter(), 1);
  EXPECT_TRUE(phone.On(0, [&] { return phone.manager->IsReviewHelperInitialized(); })) << "the store page is due";

  phone.Prepare();
  phone.Rate();
  phone.harness.StepFor(1);
  EXPECT_EQ(phone.Client().Requests(), 1) << "the store page is due: no new token";
  EXPECT_EQ(phone.Client().Launches(), 1);
  EXPECT_EQ(phone.Opened(), std::vector<std::string>{STORE_PAGE});
  EXPECT_EQ(phone.StoredCounter(), 1);
}

TEST(SystemReviewManagerTest, PreparingTwiceKeepsTheFirstToken) {
  ReviewPhone phone;
  phone.Prepare();
  phone.Prepare();
  // The second call finds a token already held and sends no new request.
  EXPECT_EQ(phone.Client().Requests(), 1);
}

TEST(SystemReviewManagerTest, ASecondManagerRemovesItsOwnObject) {
  ReviewPhone phone;
  auto second = phone.On(0, [] {
    // Keeps a reference to the object rather than the component, to prove that the whole object
    // goes.
    return platform::SceneObject::Create("Copy")->AddComponent<SystemReviewManager>()->GetSceneObjectRef();
  });
  phone.harness.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(phone.On(0, [] { return SystemReviewManager::Instance(); }), phone.manager);
}

TEST(SystemReviewManagerTest, AnEmptyApplicationIdentifierOpensNothing) {
  // The rating itself goes through the store page once preparing failed.
  ReviewPhone phone({os::ReviewErrorCode::ErrorRequestingFlow, os::ReviewErrorCode::NoError}, 0, "");
  phone.Prepare();
  phone.Rate();
  // With no identifier there is no page address to build, so the rating ends in a logged error and
  // no URL.
  EXPECT_TRUE(phone.Opened().empty());
  EXPECT_TRUE(phone.Log(0).Contains(platform::LogType::Error,
                                    "Failed to rate: Could not retrieve package Name for redirection."));
}

}  // namespace
}  // namespace online::testing
