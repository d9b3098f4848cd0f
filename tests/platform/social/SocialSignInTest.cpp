/*
 * Drives the sign-in object returned by SocialSignIn::Current() against an Android games service
 * built in the test. An outcome chosen beforehand reaches the Authenticate callback at the next
 * frame, so a DeviceFixture exists first and its Frame() stands between request and result.
 */
#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/social/AndroidGamesService.h"
#include "platform/social/IphoneGamesService.h"
#include "platform/social/SocialSignIn.h"

namespace platform::social {
namespace {

TEST(SocialSignIn, AuthenticationOutcomesArriveOnTheNextFrame) {
  struct Case {
    const char* what;
    bool hasAccount;
    SignInOutcome outcome;
    bool status;
  };
  const Case cases[] = {
      {"signed in", true, SignInOutcome::Success, true},
      {"refused", true, SignInOutcome::Refused, false},
      {"cancelled", true, SignInOutcome::Cancelled, false},
      {"no platform account", false, SignInOutcome::Success, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::DeviceFixture fixture;
    AndroidGamesService android;
    android.AddAccount("acc", "Ana");
    auto& signIn = SocialSignIn::Current();
    // Without an account the request fails even though the chosen outcome is Success.
    if (c.hasAccount) signIn.UseAndroidGames(android, "acc");
    signIn.SetOutcome(c.outcome);
    std::optional<bool> status;
    signIn.Authenticate([&](bool ok, const std::string&) { status = ok; });
    // Still empty here, which shows that the callback did not run inside Authenticate.
    EXPECT_FALSE(status);
    fixture.Frame();
    // An empty optional does not equal false, so the failing cases also require that the callback
    // ran.
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(signIn.LocalUserName(), c.status ? "Ana" : "");
    EXPECT_EQ(signIn.GetServerAuthCode().empty(), !c.status);
  }
}

TEST(SocialSignIn, GuestIdsAreLongPrivateAndUnrepeated) {
  std::string a = MakeGuestCustomId(), b = MakeGuestCustomId();
  EXPECT_EQ(a.size(), 64u);
  EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(a, b);
}

TEST(SocialSignIn, AndroidSetupCanBeMadeToFail) {
  testing::DeviceFixture fixture;
  EXPECT_NO_THROW(SocialSignIn::Current().InitializeAndroidGames());
  SocialSignIn::Current().SetAndroidSetupFails(true);
  EXPECT_THROW(SocialSignIn::Current().InitializeAndroidGames(), std::runtime_error);
}

}  // namespace
}  // namespace platform::social
