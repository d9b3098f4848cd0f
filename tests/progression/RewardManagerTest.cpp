/*
 * Follows a reward chest from its roll to its redemption, with one signed-in client working
 * against the embedded backend. The manager rolls a chest from tables in the title data, holds it
 * as pending while it is written to the player's data, and offers it through an event. Redeeming
 * calls a backend function that credits the coins, stores the new pity count and clears the queue.
 * Operations run on client 0 and finish only as the harness is stepped, so a test must settle
 * before it looks at the backend.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../online/OnlineTestSupport.h"
#include "platform/backend/BackendNetworkHost.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/json/Json.h"
#include "progression/InventoryManager.h"
#include "progression/PlayFabRewardDataProvider.h"
#include "progression/RewardManager.h"

namespace online::testing {
namespace {

using platform::backend::BackendErrorCode;
using platform::backend::InjectedFailure;

// Every attempt rolls Common and a Common chest holds exactly 40 coins: the roll is scripted by its tables.
constexpr const char* SCRIPTED_TABLES =
    R"({"QualityUpgradeMatrices":{"Common":{"AttemptMatrices":{"1":{"Probabilities":{"Common":1}},)"
    R"("2":{"Probabilities":{"Common":1}},"3":{"Probabilities":{"Common":1}},"4":{"Probabilities":{"Common":1}}}}},)"
    R"("ContentMatrices":{"Common":{"RewardContentEntries":{"SoftCurrency":{"Min":40,"Max":40,"Probability":1}}}}})";
// From a stored pity count of 5, four commons make 9.
constexpr const char* SCRIPTED_CHEST =
    R"({"_rewardType":"SoftCurrency","_rewardResults":["Common","Common","Common","Common"],)"
    R"("_rewardQuantity":40,"_newPityProgression":9})";

// Sign-in comes first because it yields the player id, and the tables and the pity count must be
// on the server before Initialize reads them.
struct RewardFixture : OnlineFixture {
  RewardFixture() : OnlineFixture(Config(1)) {
    player = SignIn(0);
    Server().SetTitleData("rewardProbabilities", SCRIPTED_TABLES);
    Server().StoreRawPlayerData(player, "playerRewardPityProgression", "5");
    // A redemption refreshes the inventory, which the app reads once after sign-in.
    Await(harness, On(0, [] { return InventoryManager::Instance().Init(); }));
    Initialize();
    // The handler captures this fixture and keeps both the number of offers and the last chest
    // offered.
    token = On(0, [this] {
      return RewardManager::OnRewardAvailable().Subscribe([this](const RewardData& offered) {
        ++offers;
        lastOffer = offered;
      });
    });
  }
  ~RewardFixture() {
    // The event is reached through a static function and is not owned by the fixture, so the
    // handler has to go before the members it writes to.
    On(0, [this] { RewardManager::OnRewardAvailable().Unsubscribe(token); });
  }
  platform::backend::BackendServer& Server() { return harness.Backend().Server(); }
  RewardManager& Rewards() {
    // The instance is looked up on client 0. Returning a pointer keeps the lambda's deduced return
    // type from copying the manager.
    return *On(0, [] { return &RewardManager::Instance(); });
  }
  // Reads the store again, as the next start-up does.
  void Initialize() {
    auto task =
        On(0, [] { return RewardManager::Instance().Initialize(std::make_shared<PlayFabRewardDataProvider>()); });
    Await(harness, task);
  }
  // Starts the operation and returns without waiting; what it does on the backend shows after
  // Settle or StepUntil.
  void Do(void (RewardManager::*operation)()) {
    On(0, [&] { (Rewards().*operation)(); });
  }
  void Settle() { harness.StepFor(1.0); }
  // "(none)" means the key was never written. A queue cleared by a redemption holds the text
  // "null", so the two states can be told apart.
  std::string Stored(const std::string& key) { return Server().InspectPlayerData(player, key).value_or("(none)"); }
  std::int64_t Coins() { return Server().InspectBalance(player, "Soft Currency"); }
  int Errors() { return Log(0).Count(platform::LogType::Error); }

  std::string player;
  platform::EventToken token;
  int offers = 0;
  RewardData lastOffer;
};

TEST(RewardManagerTest, AQueuedChestIsOfferedAndItsRedemptionCreditsItOnceStoresThePityAndClearsTheQueue) {
  RewardFixture f;
  f.Do(&RewardManager::AddRewardToQueue);
  // No Settle comes before this, so the offer is made from the chest in memory.
  f.Do(&RewardManager::CheckForPendingReward);
  EXPECT_EQ(f.offers, 1) << "the chest is pending before its write completes";
  EXPECT_EQ(platform::ToJsonText(f.lastOffer), SCRIPTED_CHEST);
  f.Settle();
  EXPECT_EQ(f.Stored("playerRewardQueue"), SCRIPTED_CHEST);

  f.Do(&RewardManager::AddRewardToQueue);
  f.Settle();
  EXPECT_EQ(platform::ToJsonText(*f.Rewards().PendingReward()), SCRIPTED_CHEST) << "one chest at a time";

  f.Do(&RewardManager::RedeemReward);
  // The redemption is still under way here, so both the check and the second redemption below must
  // do nothing.
  EXPECT_TRUE(f.Rewards().IsRedeeming());
  f.Do(&RewardManager::CheckForPendingReward);
  f.Do(&RewardManager::RedeemReward);
  EXPECT_EQ(f.offers, 1) << "a chest being redeemed is not offered";
  f.Settle();

  // One chest's worth; a second credit would make it 80.
  EXPECT_EQ(f.Coins(), 40);
  EXPECT_EQ(f.Stored("playerRewardPityProgression"), "9");
  EXPECT_EQ(f.Stored("playerRewardQueue"), "null");
  EXPECT_FALSE(f.Rewards().PendingReward().has_value());
  EXPECT_EQ(f.Rewards().PityProgression(), 9);
  // Must come before the redemption below, which finds no chest and logs an error.
  EXPECT_EQ(f.Errors(), 0);

  f.Do(&RewardManager::RedeemReward);
  f.Settle();
  EXPECT_EQ(f.Coins(), 40);
  EXPECT_TRUE(
      f.Log(0).Contains(platform::LogType::Error,
                        "RewardManager::CreditReward - _playerRewardData is null. This should not happen here."));
}

TEST(RewardManagerTest, APendingChestSurvivesARestartWithoutANewRoll) {
  RewardFixture f;
  // The tables in use can only roll SoftCurrency of 40, so a hard currency chest of 77 would be
  // recognisably lost if a new roll replaced it.
  const std::string stored = R"({"_rewardType":"HardCurrency","_rewardResults":["Rare","Epic","Epic","Legendary"],)"
                             R"("_rewardQuantity":77,"_newPityProgression":0})";
  f.Server().StoreRawPlayerData(f.player, "playerRewardQueue", stored);
  f.Initialize();
  f.Do(&RewardManager::AddRewardToQueue);
  f.Do(&RewardManager::CheckForPendingReward);
  f.Settle();
  EXPECT_EQ(f.offers, 1);
  EXPECT_EQ(platform::ToJsonText(f.lastOffer), stored);
  EXPECT_EQ(f.Stored("playerRewardQueue"), stored) << "neither rolled nor written again";

  // Only coins are credited; the chest is still redeemed.
  f.Do(&RewardManager::RedeemReward);
  f.Settle();
  EXPECT_EQ(f.Coins(), 0);
  EXPECT_EQ(f.Stored("playerRewardQueue"), "null");
  // The count comes from the chest's own _newPityProgression, so 0 replaces the stored 5 even
  // though no coins were credited.
  EXPECT_EQ(f.Stored("playerRewardPityProgression"), "0");
}

TEST(RewardManagerTest, AFailedQueueWriteKeepsTheChestPendingAndIsRetriedUntilStored) {
  RewardFixture f;
  // Fails the first write of the queue key only; the retry further down goes through.
  f.Server().InjectFailure(InjectedFailure{"UpdateUserData", "", "playerRewardQueue", -1,
                                           BackendErrorCode::InternalServerError, "injected failure", 1});
  f.Do(&RewardManager::AddRewardToQueue);
  // Redeemed at once, it waits for the write under way, which fails: nothing is credited.
  f.Do(&RewardManager::RedeemReward);
  f.Settle();
  EXPECT_EQ(f.Stored("playerRewardQueue"), "(none)");
  EXPECT_TRUE(f.Rewards().PendingReward().has_value());
  EXPECT_FALSE(f.Rewards().IsRedeeming());
  EXPECT_EQ(f.Coins(), 0);
  EXPECT_TRUE(f.Log(0).Contains(platform::LogType::Error, "RewardManager::CreditReward: Error crediting reward "));

  // The check does two things here: it offers the pending chest and starts the failed write again,
  // with no new AddRewardToQueue.
  f.Do(&RewardManager::CheckForPendingReward);
  EXPECT_EQ(f.offers, 1);
  f.Settle();
  EXPECT_EQ(f.Stored("playerRewardQueue"), SCRIPTED_CHEST);

  f.Do(&RewardManager::RedeemReward);
  f.Settle();
  EXPECT_EQ(f.Coins(), 40);
  EXPECT_EQ(f.Stored("playerRewardQueue"), "null");
}

TEST(RewardManagerTest, ARedemptionThatDidNotCreditKeepsTheChestPendingAndNeverCreditsTwice) {
  enum class Fault { Refused, FunctionFault, AnswerLost };
  struct Case {
    const char* what;
    Fault fault;
    std::int64_t coinsAfterFault;
  };
  // In the last case the backend has already paid the 40 coins while the client still believes
  // that the redemption failed.
  const Case cases[] = {
      {"the backend refuses the call", Fault::Refused, 0},
      {"the function faults, its writes undone", Fault::FunctionFault, 0},
      {"the answer is lost after the backend redeemed it", Fault::AnswerLost, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RewardFixture f;
    f.Do(&RewardManager::AddRewardToQueue);
    f.Settle();
    if (c.fault == Fault::Refused)
      f.Server().InjectFailure(InjectedFailure{"ExecuteFunction", "RedeemPendingReward", "", -1,
                                               BackendErrorCode::InternalServerError, "injected failure", 1});
    if (c.fault == Fault::FunctionFault) f.Server().AnswerFunctionWithError("RedeemPendingReward", "Fault", "broken");
    // The reply is held back for 60, longer than the limit of 30 below, so the redemption has to
    // end by the client giving up.
    if (c.fault == Fault::AnswerLost) f.harness.Backend().Host().SetReplyDelay("ExecuteFunction", 60);
    f.Do(&RewardManager::RedeemReward);
    f.harness.StepUntil([&] { return !f.Rewards().IsRedeeming(); }, 30, "the redemption ends");

    EXPECT_EQ(f.Coins(), c.coinsAfterFault);
    EXPECT_TRUE(f.Rewards().PendingReward().has_value());
    // The client takes the new count only from a redemption it knows to have succeeded, so it
    // still holds 5, even when the answer was lost.
    EXPECT_EQ(f.Rewards().PityProgression(), 5);
    f.Do(&RewardManager::CheckForPendingReward);
    EXPECT_EQ(f.offers, 1) << "offered again";

    // Both lasting faults are lifted here; the injected refusal was used up by the first call.
    f.Server().ClearFunctionAnswers();
    f.harness.Backend().Host().SetReplyDelay("ExecuteFunction", 0);
    f.Do(&RewardManager::RedeemReward);
    f.harness.StepUntil([&] { return !f.Rewards().IsRedeeming(); }, 30, "the second redemption ends");
    // After a refusal or a fault this call pays the 40 coins. After a lost answer it pays nothing
    // more, yet still ends as a success and clears the client's pending chest.
    EXPECT_EQ(f.Coins(), 40);
    EXPECT_FALSE(f.Rewards().PendingReward().has_value());
    EXPECT_EQ(f.Stored("playerRewardQueue"), "null");
    EXPECT_EQ(f.Stored("playerRewardPityProgression"), "9");
  }
}

TEST(RewardManagerTest, WithoutTablesNoChestIsRolled) {
  RewardFixture f;
  f.Server().SetTitleData("rewardProbabilities", R"({"QualityUpgradeMatrices":{},"ContentMatrices":{}})");
  // The fixture has already loaded working tables, so the manager must read the title data again
  // before the empty ones count.
  f.Initialize();
  f.Do(&RewardManager::AddRewardToQueue);
  f.Settle();
  EXPECT_FALSE(f.Rewards().PendingReward().has_value());
  EXPECT_EQ(f.Stored("playerRewardQueue"), "(none)");
  // A failed roll is logged under the same CreditReward text as a failed redemption, so the
  // message alone does not tell which step went wrong.
  EXPECT_TRUE(f.Log(0).Contains(platform::LogType::Error, "RewardManager::CreditReward: Error crediting reward "));
}

}  // namespace
}  // namespace online::testing
