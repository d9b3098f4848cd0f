/*
 * Covers the simulated operating system services: escaping of addresses, share sheet, store page,
 * launch intent, review flow and picture downloads. Calls act on the device that is current, and
 * the tests read back what that device recorded. Review requests and downloads are asynchronous: a
 * call returns an operation whose result or error is filled in as frames run. The review client
 * follows a script, so each failure can be produced at will.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/EngineTestSupport.h"
#include "platform/os/OsServices.h"
#include "platform/os/ReviewClient.h"
#include "platform/os/UrlEscaping.h"
#include "platform/os/WebImages.h"

namespace platform::os {
namespace {

TEST(UrlEscapingTest, EscapesAndDecodesByTheUrlRules) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  // A space is written as a plus, so a real plus has to become %2B or decoding would turn it into
  // a space. Escaping works on UTF-8 bytes, which is why é gives two escapes.
  const Case cases[] = {
      {"abc-XYZ_0.9~", "abc-XYZ_0.9~"}, {"a b", "a+b"}, {"a+b&c=d?", "a%2Bb%26c%3Dd%3F"},
      {"été", "%C3%A9t%C3%A9"},         {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UrlEscape(c.text), c.escaped) << c.text;
    EXPECT_EQ(PercentDecode(c.escaped), c.text) << c.escaped;
  }
  // A percent sign without two hex digits behind it is kept as written instead of being refused.
  EXPECT_EQ(PercentDecode("100%"), "100%");
  EXPECT_EQ(PercentDecode("%zz%4"), "%zz%4");
  EXPECT_EQ(PercentDecode("%2a%2A"), "**");
}

TEST(UrlEscapingTest, MailLinksEscapeSpacesAsPercentTwenty) {
  // In mail links a plus is an ordinary character, so spaces need %20 here, unlike in UrlEscape.
  EXPECT_EQ(MailToLink("support@vantrel.example", "Anonymous ID, for debug purposes: AB12", ""),
            "mailto:support@vantrel.example?subject=Anonymous%20ID%2C%20for%20debug%20purposes%3A%20AB12&body=");
  // The @ between name and host stays, but a question mark in the address is escaped, since it
  // would otherwise start the subject and body fields.
  EXPECT_EQ(MailToLink("a b@x?y", "", "l1\nl2"), "mailto:a%20b@x%3Fy?subject=&body=l1%0Al2");
}

class OsServicesTest : public ::testing::Test {
 protected:
  void Frame() { fixture.Frame(); }

  platform::testing::DeviceFixture fixture;
  OsServices& os = OsServices::Current();
};

TEST_F(OsServicesTest, ShareSheetAndStorePageAreRecorded) {
  os.Share({"Partager le code", "", "Voici le code"});
  ASSERT_EQ(os.Shares().size(), 1u);
  EXPECT_EQ(os.Shares()[0].title, "Partager le code");
  EXPECT_TRUE(os.OpenStorePage());
  EXPECT_EQ(fixture.device.GetApplication().OpenedUrls().back(), "market://details?id=com.vantrel.game");

  Device anonymous(DeviceConfig{.name = "anonymous", .identifier = ""});
  // Current() now returns the services of the second device, while os still refers to the
  // fixture's. The refusal and its log entry therefore belong to the second device.
  Device::Scope scope(anonymous);
  EXPECT_FALSE(OsServices::Current().OpenStorePage());
  EXPECT_TRUE(anonymous.GetApplication().OpenedUrls().empty());
  EXPECT_EQ(anonymous.GetLog().Count(LogType::Error), 1);
}

TEST_F(OsServicesTest, LaunchIntentExtrasAreRemovableUnlessTheHostRefuses) {
  const std::string LINK_DATA = "link.data";
  os.SetLaunchIntent("vantrel://invite?code=AB12", {{LINK_DATA, "x"}, {"other", "y"}});
  EXPECT_EQ(os.AbsoluteUrl(), "vantrel://invite?code=AB12");
  os.RemoveLaunchIntentExtra(LINK_DATA);
  // Removing an extra that is not there is allowed and changes nothing: two extras minus
  // "link.data" leaves one.
  os.RemoveLaunchIntentExtra("absent");
  EXPECT_EQ(os.LaunchIntentExtras().size(), 1u);
  os.SetIntentEditsFail(true);
  // A refused edit throws and leaves the extras as they were.
  EXPECT_THROW(os.RemoveLaunchIntentExtra("other"), OsServiceError);
  EXPECT_EQ(os.LaunchIntentExtras().size(), 1u);

  std::vector<std::string> links;
  os.OnDeepLinkActivated.Subscribe([&](const std::string& url) { links.push_back(url); });
  // The event fires during this call, without a frame, and the new link replaces the one from the
  // launch.
  os.OpenLinkWhileRunning("vantrel://invite?code=CD34");
  EXPECT_EQ(links, std::vector<std::string>{"vantrel://invite?code=CD34"});
  EXPECT_EQ(os.AbsoluteUrl(), "vantrel://invite?code=CD34");
}

TEST_F(OsServicesTest, ReviewFlowAnswersAsScriptedAfterItsFrames) {
  ReviewClient& review = ReviewClient::Current();
  // With two frames scripted, an operation is still open after the first frame and done after the
  // second.
  review.SetScript({.frames = 2});
  auto request = review.RequestReviewFlow();
  Frame();
  EXPECT_FALSE(request.IsDone());
  EXPECT_EQ(request.Result(), nullptr);
  Frame();
  ASSERT_TRUE(request.IsDone());
  ASSERT_NE(request.Result(), nullptr);
  // Copied out because the same token is launched twice below.
  ReviewToken token = *request.Result();
  auto launch = review.LaunchReviewFlow(token);
  Frame();
  Frame();
  ASSERT_NE(launch.Result(), nullptr);
  EXPECT_EQ(review.CompletedReviews(), 1);

  // A token is good for one launch: the script still allows success, yet the second launch fails
  // and the count of completed reviews stays at 1.
  auto reused = review.LaunchReviewFlow(token);
  Frame();
  Frame();
  EXPECT_EQ(*reused.Error(), ReviewErrorCode::ErrorLaunchingFlow);

  struct Case {
    ReviewScript script;
    ReviewErrorCode expected;
  };
  // Zero frames means that the operation is already finished when it is returned, so the loop
  // below runs no frames.
  const Case failures[] = {
      {{.requestResult = ReviewErrorCode::ErrorRequestingFlow, .frames = 0}, ReviewErrorCode::ErrorRequestingFlow},
      {{.requestResult = ReviewErrorCode::PlayStoreNotFound, .frames = 0}, ReviewErrorCode::PlayStoreNotFound},
  };
  for (const auto& c : failures) {
    review.SetScript(c.script);
    auto failed = review.RequestReviewFlow();
    ASSERT_NE(failed.Error(), nullptr);
    EXPECT_EQ(*failed.Error(), c.expected);
  }
  // Only the launch is scripted to fail; the request succeeds and supplies the token that the next
  // line dereferences.
  review.SetScript({.launchResult = ReviewErrorCode::ErrorLaunchingFlow, .frames = 0});
  auto fresh = review.RequestReviewFlow();
  EXPECT_EQ(*review.LaunchReviewFlow(*fresh.Result()).Error(), ReviewErrorCode::ErrorLaunchingFlow);
  EXPECT_EQ(review.CompletedReviews(), 1);
}

class WebImagesTest : public OsServicesTest {
 protected:
  // Binary mode keeps line-feed bytes from being translated on platforms that do so, which would
  // damage the picture's signature.
  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    auto file = std::filesystem::path(::testing::TempDir()) / (std::to_string(::getpid()) + "-" + name);
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  // A PNG signature and header chunk: 3 × 2 pixels, colour type 6 (RGBA).
  static std::string Png() {
    std::string png = "\x89PNG\r\n\x1a\n";
    // The length is passed explicitly because the literal contains zero bytes, and a plain C
    // string would end at the first one.
    png += std::string("\0\0\0\x0dIHDR", 8);
    png += std::string("\0\0\0\x03\0\0\0\x02\x08\x06\0\0\0", 13);
    // The data stops here without any pixels, so the download can only take size and format from
    // the header.
    png += std::string(4, '\0');
    return png;
  }

  WebImages& images = WebImages::Current();
};

TEST_F(WebImagesTest, ServedPicturesArriveAndEverythingElseFailsCleanly) {
  images.Serve("https://cdn.example/car.png", Write("car.png", Png()));
  images.Serve("https://cdn.example/notes.png", Write("notes.png", "not a picture at all, not at all"));
  images.Serve("https://cdn.example/gone.png", "/nonexistent/gone.png");
  auto car = images.Download("https://cdn.example/car.png");
  EXPECT_FALSE(car.IsDone());
  Frame();
  ASSERT_NE(car.Result(), nullptr);
  EXPECT_EQ(car.Result()->width, 3);
  EXPECT_EQ(car.Result()->height, 2);
  EXPECT_EQ(car.Result()->format, "RGBA32");

  struct Case {
    const char* url;
    const char* error;
  };
  // The first address was never served, the second leads to a file that is not a picture, and the
  // third to a file that does not exist. Serve accepted that last one; the error appears on
  // download.
  const Case failures[] = {
      {"https://cdn.example/missing.png", "404"},
      {"https://cdn.example/notes.png", "not a PNG"},
      {"https://cdn.example/gone.png", "Cannot read"},
  };
  for (const auto& c : failures) {
    auto download = images.Download(c.url);
    Frame();
    ASSERT_NE(download.Error(), nullptr) << c.url;
    EXPECT_NE(download.Error()->find(c.error), std::string::npos) << *download.Error();
  }
  // The picture is still being served, so the failure comes from reachability alone.
  os.SetInternetReachability(NetworkReachability::NotReachable);
  auto offline = images.Download("https://cdn.example/car.png");
  Frame();
  EXPECT_EQ(*offline.Error(), "Cannot connect to destination host");
}

}  // namespace
}  // namespace platform::os
