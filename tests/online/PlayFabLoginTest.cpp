/*
 * Runs guest sign-in on one simulated device against the embedded backend, then checks the
 * settings store, the static identities and the log. SignIn drives a login to its end and returns
 * the entity id, or an empty string on failure. The stored login id decides which account comes
 * back, while the stored display name is what other code shows, so the tests read both. Anything
 * that touches device state goes through f.On(0, ...).
 */
#include <gtest/gtest.h>

#include <cstring>

#include "OnlineTestSupport.h"
#include "online/LocalSettingsHelper.h"
#include "online/UserDataManager.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/prefs/Prefs.h"

namespace online::testing {
namespace {

std::string Pref(OnlineFixture& f, const char* key) {
  return f.On(0, [&] { return platform::Prefs::Current().GetString(key); });
}

TEST(PlayFabLoginTest, AFirstStartSignsInAsAGuestWithAPrivateIdAndAShortShownName) {
  OnlineFixture f(OnlineFixture::Config(1));
  const std::string entity = f.SignIn(0);
  ASSERT_FALSE(entity.empty());
  EXPECT_EQ(entity, f.On(0, [] { return std::string(PlayFabLogin::PlayfabId); }));

  const std::string loginId = Pref(f, LocalSettingsHelper::GUEST_PLAYER_ID);
  const std::string shown = Pref(f, LocalSettingsHelper::GUEST_DISPLAY_NAME);
  EXPECT_EQ(loginId.size(), 64u);
  EXPECT_EQ(loginId.find("Guest"), std::string::npos);
  ASSERT_EQ(shown.size(), 10u);
  EXPECT_EQ(shown.rfind("Guest#", 0), 0u);
  // "Guest#" takes six of the ten characters, so substr(6) leaves four, and each has to come from
  // the name alphabet.
  for (char c : shown.substr(6)) EXPECT_NE(std::strchr(PlayFabLogin::GUEST_NAME_ALPHABET, c), nullptr) << c;
  EXPECT_EQ(f.On(0, [] { return std::string(UserDataManager::displayName); }), shown);
  // The secret never reaches the log.
  for (const auto& entry : f.Log(0).Entries()) EXPECT_EQ(entry.message.find(loginId), std::string::npos);
}

TEST(PlayFabLoginTest, ASecondStartKeepsTheGuestAccountAndItsName) {
  OnlineFixture f(OnlineFixture::Config(1));
  const std::string first = f.SignIn(0);
  const std::string shown = Pref(f, LocalSettingsHelper::GUEST_DISPLAY_NAME);
  // A new process: the identities are gone, the settings store stays.
  f.On(0, [] {
    // The test process lives on, so both statics are cleared by hand. With the entity key still
    // set, SignIn would answer from memory and prove nothing about the stored id.
    PlayFabLogin::playerEntityKey->reset();
    UserDataManager::displayName = "";
  });
  EXPECT_EQ(f.SignIn(0), first);
  EXPECT_EQ(Pref(f, LocalSettingsHelper::GUEST_DISPLAY_NAME), shown);
  EXPECT_EQ(f.On(0, [] { return std::string(UserDataManager::displayName); }), shown);
}

TEST(PlayFabLoginTest, AnInstallWithAnOldShortGuestIdKeepsItsAccount) {
  OnlineFixture f(OnlineFixture::Config(1));
  // Saved before the sign-in, so the login finds an id and makes no 64-character one. The old id
  // then also serves as the shown name.
  f.On(0, [] { LocalSettingsHelper::SaveGuestPlayerId("Guest#AB23"); });
  EXPECT_FALSE(f.SignIn(0).empty());
  EXPECT_EQ(Pref(f, LocalSettingsHelper::GUEST_PLAYER_ID), "Guest#AB23");
  EXPECT_EQ(Pref(f, LocalSettingsHelper::GUEST_DISPLAY_NAME), "Guest#AB23");
}

TEST(PlayFabLoginTest, InitWhileSignedInAnswersAtOnceWithoutARequest) {
  OnlineFixture f(OnlineFixture::Config(1));
  const std::string first = f.SignIn(0);
  // Switched on after the first sign-in, so an empty log speaks for the second one alone.
  f.harness.Backend().Server().SetCallLogEnabled(true);
  EXPECT_EQ(f.SignIn(0), first);
  EXPECT_TRUE(f.harness.Backend().Server().CallLog().empty());
}

TEST(PlayFabLoginTest, AnOverriddenIdIsUsedAndNothingIsStored) {
  OnlineFixture f(OnlineFixture::Config(1));
  // Has to be set before SignIn. The override also becomes the shown name, while the guest id
  // preference stays empty.
  f.On(0, [&] { f.Login(0)->_overridenPlayerId = "tester-account-0001"; });
  EXPECT_FALSE(f.SignIn(0).empty());
  EXPECT_EQ(Pref(f, LocalSettingsHelper::GUEST_PLAYER_ID), "");
  EXPECT_EQ(f.On(0, [] { return std::string(UserDataManager::displayName); }), "tester-account-0001");
}

TEST(PlayFabLoginTest, ARefusedGuestLoginEndsWithFailure) {
  OnlineFixture f(OnlineFixture::Config(1));
  f.harness.Backend().Server().InjectFailure({.call = "LoginWithCustomID"});
  EXPECT_EQ(f.SignIn(0), "");
  EXPECT_TRUE(f.Log(0).Contains(platform::LogType::Error, "PlayFabLogin::OnFinish : Could not connect to Playfab"));
  EXPECT_FALSE(f.On(0, [] { return PlayFabLogin::playerEntityKey->has_value(); }));
}

}  // namespace
}  // namespace online::testing
