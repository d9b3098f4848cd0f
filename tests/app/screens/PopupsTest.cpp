/*
 * Checks the popups and the forced update screen: their texts, what their buttons do and how they
 * close. Most tests build a whole set of screens as a local fixture, show one popup through the
 * manager, run a frame and tap its button by path. Results are read from the popup's own fields,
 * from the addresses the application was asked to open, or from the recorded analytics.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "app/screens/PopupScreen.h"
#include "platform/engine/Application.h"

namespace {

// One combination of the two flags with the expected result. The mate is blamed only when the
// local client is current and the call comes from a pairing failure; the button depends on
// localClientIsOutdated alone.
struct VersionCase {
  bool localClientIsOutdated;
  bool fromPairingFail;
  const char* message;
  const char* button;
  bool opensStore;
};

// The parameterised cases register under the prefix "Versions/", so the plain tests below can use
// the same suite name without mixing fixture classes.
class ClientVersionMismatchPopupTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(ClientVersionMismatchPopupTest, MessageAndButtonFollowWhoIsOutdated) {
  ScreensFixture f;
  const VersionCase& c = GetParam();
  f.manager->ShowClientVersionMismatchPopup("Bo", c.localClientIsOutdated, c.fromPairingFail);
  f.Frame();
  auto& popup = *f.manager->_clientVersionMismatchPopup;
  EXPECT_EQ(popup._incentiveText->PlainText(), c.message);
  EXPECT_EQ(popup._buttonText->GetText(), c.button);

  ASSERT_TRUE(f.Tap("ClientVersionMismatchPopup/Content/MainButton"));

  const auto& urls = f.device.GetApplication().OpenedUrls();
  // rfind with position 0 matches only at the start, so this is a prefix test; the empty check
  // must come first because back() on an empty vector is undefined.
  EXPECT_EQ(!urls.empty() && urls.back().rfind("market://details?id=", 0) == 0, c.opensStore);
  // Going to the store leaves the popup up, while OK closes it.
  EXPECT_EQ(popup.IsShown(), c.opensStore);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, ClientVersionMismatchPopupTest,
    ::testing::Values(
        VersionCase{true, false, "Your app is out of date. Update it to keep playing with your mate.", "UPDATE", true},
        VersionCase{false, true, "Bo must update the app before you can play together.", "OK", false},
        VersionCase{true, true, "Your app is out of date. Update it to keep playing with your mate.", "UPDATE", true},
        VersionCase{false, false, "Your app is out of date. Update it to keep playing with your mate.", "OK", false}));

TEST(ClientVersionMismatchPopupTest, MarkupInTheMateNameIsShownAsWritten) {
  ScreensFixture f;
  f.manager->ShowClientVersionMismatchPopup("<b>Bo</b>", false, true);
  EXPECT_EQ(f.manager->_clientVersionMismatchPopup->_incentiveText->PlainText(),
            "<b>Bo</b> must update the app before you can play together.");
}

TEST(ClientVersionMismatchPopupTest, OpeningTwiceLeavesOneListener) {
  ScreensFixture f;
  f.manager->ShowClientVersionMismatchPopup("Bo", true, false);
  f.manager->ShowClientVersionMismatchPopup("Bo", false, true);
  // A listener left over from the first opening would act a second time on a single tap.
  EXPECT_EQ(f.manager->_clientVersionMismatchPopup->_mainButton->onClick.RuntimeListenerCount(), 1u);
}

TEST(InformationPopupTest, ShowsItsTextAndClosesOnItsButton) {
  ScreensFixture f;
  f.manager->ShowInformationPopup("There was an issue, please try again.");
  f.Frame();
  EXPECT_THAT(f.player.VisibleTexts(std::string(ScreensFixture::CANVAS) + "InformationPopup"),
              ::testing::Contains("There was an issue, please try again."));

  ASSERT_TRUE(f.Tap("InformationPopup/Content/OkButton"));
  EXPECT_FALSE(f.manager->_informationPopup->IsShown());

  // The class-level call reaches the same instance the manager holds, and neither way of showing
  // it sends a screen event.
  InformationPopup::ShowOld("again");
  EXPECT_TRUE(f.manager->_informationPopup->IsShown());
  EXPECT_EQ(f.manager->_informationPopup->_mainText->GetText(), "again");
  EXPECT_TRUE(f.analytics->screens.empty());
}

TEST(NetworkEventsPopupTest, ASecondPopupDestroysItselfAndTheFirstStays) {
  ScreensFixture f;
  auto first = NetworkEventsPopup::Instance();
  auto object = platform::SceneObject::Create("SecondPopup");
  auto second = object->AddComponent<NetworkEventsPopup>();
  f.Frame();

  // The reference turns false once its object is destroyed, which has happened by the end of the
  // frame.
  EXPECT_FALSE(object);
  EXPECT_TRUE(NetworkEventsPopup::Instance() == first);
}

TEST(ForcedUpdateScreenTest, ButtonOpensTheStorePage) {
  ScreensFixture f;
  f.manager->ShowForcedUpdateScreen();
  f.Frame();
  ASSERT_TRUE(f.Tap("ForcedUpdateScreen/Content/UpdateButton"));
  ASSERT_FALSE(f.device.GetApplication().OpenedUrls().empty());
  EXPECT_EQ(f.device.GetApplication().OpenedUrls().back().rfind("market://details?id=", 0), 0u);
}

TEST(PopupScreenTest, FadesInWithItsTextAndOutOnOk) {
  ScreensFixture f;
  auto popup = f.device.GetEngine().FindObjectOfType<PopupScreen>();
  ASSERT_TRUE(popup);
  popup->ShowMateLeft();
  f.Frames(40);
  EXPECT_FLOAT_EQ(popup->canvasGroup->Alpha(), 1);
  EXPECT_TRUE(popup->canvasGroup->blocksRaycasts);
  EXPECT_EQ(popup->message->GetText(), "Your mate left");

  // This popup lies outside the screens canvas, so the tap goes to the player directly instead of
  // through the fixture's Tap, which would add the canvas prefix.
  ASSERT_TRUE(f.player.Tap("PopupCanvas/OkButton"));
  f.Frames(40);
  EXPECT_FLOAT_EQ(popup->canvasGroup->Alpha(), 0);
  EXPECT_FALSE(popup->canvasGroup->interactable);
}

}  // namespace
