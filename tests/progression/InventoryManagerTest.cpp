/*
 * Runs the inventory manager and the economy calls below it against an embedded backend, and
 * checks balances, ownership, prices, log texts and the number of backend calls. The manager
 * answers from a cache: Init fills it, and a change on the server shows after the next refresh.
 * Tests therefore initialise first, change the server or inject a failure, refresh, and then read.
 * Code that touches the manager is run for device 0 through the fixture, and asynchronous calls
 * are awaited there as well.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "online/OnlineTestSupport.h"
#include "platform/backend/BackendData.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendStore.h"
#include "platform/backend/EmbeddedBackend.h"
#include "progression/InventoryManager.h"

namespace {

using online::testing::Await;
using platform::Json;
using platform::LogType;
using platform::backend::BackendErrorCode;

// One signed-in device on the embedded backend with the seeded catalog (ten items, two of them currencies).
struct Economy : online::testing::OnlineFixture {
  Economy() : OnlineFixture(Config(1)) {
    playerId = SignIn(0);
    // Calls counts entries of this log, so it has to be on before a test acts. It is switched on
    // after the sign-in, which is not what the tests measure.
    Server().SetCallLogEnabled(true);
  }
  platform::backend::BackendServer& Server() { return harness.Backend().Server(); }
  // Starts the asynchronous call as device 0, then waits until its task has finished and returns
  // the result. Use On directly for calls that answer at once.
  template <class F>
  auto Run(F&& start) {
    auto task = On(0, std::forward<F>(start));
    return Await(harness, task);
  }
  // The reference is found on device 0, but calls made through it still have to go through On.
  InventoryManager& Inventory() {
    return *On(0, [] { return &InventoryManager::Instance(); });
  }
  void Init() {
    Run([] { return InventoryManager::Instance().Init(); });
  }
  // The first call changes the server and the second brings the cache up to date. Without a prior
  // Init the coins still reach the server, but the refresh just logs an error.
  void Credit(int coins) {
    EXPECT_TRUE(Run([coins] { return PlayFabInventoryUtils::AddSoftCurrency(coins); }));
    Run([] { return InventoryManager::Instance().RefreshInventory(); });
  }
  int Calls(const std::string& call) {
    int count = 0;
    for (const auto& entry : Server().CallLog()) count += entry.call == call;
    return count;
  }
  bool Logged(LogType type, const std::string& text) { return Log(0).Contains(type, text); }
  std::string playerId;
};

TEST(InventoryManagerTest, AFirstStartOwnsTheFirstCarWithNoCoinsAndKnowsThePrices) {
  Economy f;
  f.Init();
  InventoryManager& inventory = f.Inventory();
  EXPECT_EQ(f.On(0, [&] { return inventory.GetSoftCurrencyAmount(); }), 0);
  EXPECT_TRUE(f.On(0, [&] { return inventory.DoesPlayerOwnItem("Car_01"); }));
  EXPECT_FALSE(f.On(0, [&] { return inventory.DoesPlayerOwnItem("Car_02"); }));

  struct Case {
    const char* car;
    std::optional<CurrencyType> currency;
    int amount;
  } cases[] = {{"Car_02", CurrencyType::SoftCurrency, 1500},
               {"Car_05", CurrencyType::HardCurrency, 50},
               {"Car_08", std::nullopt, 0},
               {"Car_99", std::nullopt, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.car);
    const std::optional<CostModel> cost = f.On(0, [&] { return inventory.GetItemCost(c.car); });
    // Must stop the test on a mismatch, because the expected currency is dereferenced below
    // whenever a cost came back.
    ASSERT_EQ(cost.has_value(), c.currency.has_value());
    if (cost) {
      EXPECT_EQ(cost->CostCurrencyType(), *c.currency);
      EXPECT_EQ(cost->Amount(), c.amount);
    }
  }
  EXPECT_TRUE(
      f.Logged(LogType::Error,
               "InventoryManager::GetCatalogItemFromFriendlyId : there is no catalog item with this id: Car_99"));

  const std::string car02 = platform::backend::BackendData::ItemIdFor("Car_02");
  const auto item = f.On(0, [&] { return inventory.GetCatalogItemById(car02); });
  ASSERT_TRUE(item.has_value());
  EXPECT_EQ(PlayFabInventoryUtils::GetFriendlyId(*item), "Car_02");
  // This lookup takes the backend's item id, so a friendly id finds nothing even though the car
  // exists.
  EXPECT_FALSE(f.On(0, [&] { return inventory.GetCatalogItemById("Car_02").has_value(); }));
}

TEST(InventoryManagerTest, ASecondInitOnlyWarns) {
  Economy f;
  f.Init();
  f.Init();
  EXPECT_TRUE(f.Logged(LogType::Warning, "InventoryManager::Init : already initialized, is there a logic issue?"));
  // One read of each kind after two Inits shows that the second returned before asking the backend
  // for anything.
  EXPECT_EQ(f.Calls("SearchItems"), 1);
  EXPECT_EQ(f.Calls("GetInventoryItems"), 1);
}

TEST(InventoryManagerTest, ReadsBeforeInitAnswerFromTheEmptyCache) {
  Economy f;
  EXPECT_FALSE(f.On(0, [] { return InventoryManager::Instance().DoesPlayerOwnItem("Car_01"); }));
  EXPECT_EQ(f.On(0, [] { return InventoryManager::Instance().GetItemAmount("Soft Currency"); }), 0);
  f.Run([] { return InventoryManager::Instance().RefreshInventory(); });
  // The refresh has to stop before the backend is asked; an error in the log alone would not show
  // that.
  EXPECT_EQ(f.Calls("GetInventoryItems"), 0);
  for (const char* text : {"InventoryManager::DoesPlayerOwnItem : InventoryManager has not been initialized yet.",
                           "InventoryManager::GetItemAmount : InventoryManager has not been initialized yet.",
                           "InventoryManager::RefreshInventory : InventoryManager has not been initialized yet."})
    EXPECT_TRUE(f.Logged(LogType::Error, text)) << text;
}

// The price may equal the balance: 1500 covers 1500 but not 1501. A missing price counts as
// affordable, and each currency is compared with its own balance, so 1500 soft coins do not pay
// for one hard one.
TEST(InventoryManagerTest, TheBalanceCoversAPriceUpToItsAmount) {
  Economy f;
  f.Init();
  f.Credit(1500);
  struct Case {
    const char* name;
    std::optional<CurrencyType> currency;  // none: no price
    int amount;
    bool affordable;
  } cases[] = {{"no price", std::nullopt, 0, true},
               {"free", CurrencyType::SoftCurrency, 0, true},
               {"exactly the balance", CurrencyType::SoftCurrency, 1500, true},
               {"one coin short", CurrencyType::SoftCurrency, 1501, false},
               {"hard currency not held", CurrencyType::HardCurrency, 1, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(f.On(0,
                   [&] {
                     std::optional<CostModel> cost;
                     // The cost is built inside the device call because building it can log: the
                     // amount 0 in the free case produces the error checked at the end, and is
                     // still affordable.
                     if (c.currency) cost.emplace(*c.currency, c.amount);
                     return InventoryManager::Instance().HasCost(cost);
                   }),
              c.affordable)
        << c.name;
  }
  EXPECT_TRUE(f.Logged(LogType::Error, "Cost::Cost : amount <= 0"));
}

TEST(InventoryManagerTest, ACreditShowsInTheBalanceAtTheNextRefresh) {
  Economy f;
  f.Init();
  EXPECT_TRUE(f.Run([] { return PlayFabInventoryUtils::AddSoftCurrency(120); }));
  EXPECT_TRUE(f.Logged(LogType::Log, "PlayFabInventoryUtils::AddSoftCurrency(120) call success"));
  // The server already holds the 120 coins, but the cache still answers 0 until it is refreshed.
  EXPECT_EQ(f.On(0, [] { return InventoryManager::Instance().GetSoftCurrencyAmount(); }), 0);
  int updates = 0;
  f.On(0, [&] { InventoryManager::Instance().OnInventoryUpdatedEvent.Subscribe([&] { ++updates; }); });
  f.Run([] { return InventoryManager::Instance().RefreshInventory(); });
  EXPECT_EQ(f.On(0, [] { return InventoryManager::Instance().GetSoftCurrencyAmount(); }), 120);
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(f.Logged(LogType::Log, "Item: Soft Currency; Quantity:120; Type:'currency'; Id:'"));
}

// Success is decided by the absence of an error, not by the presence of a result: an answer
// without one still counts as credited. A refused call and an error reported by the function
// itself both give false.
TEST(InventoryManagerTest, ACurrencyCallSucceedsOnlyWhenTheFunctionRan) {
  struct Case {
    const char* name;
    void (*arrange)(platform::backend::BackendServer&);
    bool credited;
    const char* logged;
  } cases[] = {
      {"credited", [](auto&) {}, true, "PlayFabInventoryUtils::AddSoftCurrency(5) call success"},
      {"answered without a result", [](auto& s) { s.AnswerFunctionWithoutResult("AddSoftCurrency"); }, true,
       "PlayFabInventoryUtils::AddSoftCurrency(5) call success"},
      {"refused", [](auto& s) { s.InjectFailure({.call = "ExecuteFunction", .functionName = "AddSoftCurrency"}); },
       false, "PlayFabInventoryUtils::AddSoftCurrency call error: injected failure"},
      // A fault inside the function credited nothing: reporting it as a success would hide it.
      {"faulted inside", [](auto& s) { s.AnswerFunctionWithError("AddSoftCurrency", "Boom", "broken"); }, false,
       "PlayFabInventoryUtils::AddSoftCurrency call error: broken"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Economy f;
    // The backend is arranged before the call, on a fixture made for this case, so a prepared
    // answer cannot reach the next one.
    c.arrange(f.Server());
    EXPECT_EQ(f.Run([] { return PlayFabInventoryUtils::AddSoftCurrency(5); }), c.credited);
    EXPECT_TRUE(f.Logged(c.credited ? LogType::Log : LogType::Error, c.logged));
  }
}

// A refused call comes back as false with a logged error and not as an exception. The expected
// texts end at the colon, so the backend's own reason is left open.
TEST(InventoryManagerTest, TheClosedEconomyCallsAnswerFalse) {
  Economy f;
  EXPECT_FALSE(f.Run([] { return PlayFabInventoryUtils::AddHardCurrency(5); }));
  EXPECT_TRUE(f.Logged(LogType::Error, "PlayFabInventoryUtils::AddHardCurrency call error: "));
  EXPECT_FALSE(f.Run([] { return PlayFabInventoryUtils::AddItemToInventory("Car_02", 1, ""); }));
  EXPECT_TRUE(
      f.Logged(LogType::Error, "PlayFabInventoryUtils::AddItemToInventory : Failed to add 1 of Car_02 to inventory: "));
}

TEST(InventoryManagerTest, APurchaseAtTheFirstPriceOwnsTheItem) {
  struct Case {
    const char* name;
    const char* car;
    int coins;
    bool bought;
    LogType type;
    std::string logged;
    // Tells where a purchase is stopped. One coin short still makes one call and is refused by the
    // backend; a missing price or an unknown car is stopped beforehand, with none.
    int purchaseCalls;
  } cases[] = {
      {"exactly the price", "Car_02", 1500, true, LogType::Log,
       "InventoryManager::PurchaseItemAsync : successfuly purchased Car_02", 1},
      {"one coin short", "Car_02", 1499, false, LogType::Error,
       "Failed to purchase " + platform::backend::BackendData::ItemIdFor("Car_02") +
           ": the balance does not cover the price",
       1},
      {"no price", "Car_08", 1500, false, LogType::Error,
       "PlayFabInventoryUtils::PurchaseItem : cannot purchase an item with no price: " +
           platform::backend::BackendData::ItemIdFor("Car_08"),
       0},
      {"not in the catalog", "Car_99", 1500, false, LogType::Error,
       "InventoryManager::GetCatalogItemFromFriendlyId : there is no catalog item with this id: Car_99", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Economy f;
    f.Init();
    f.Credit(c.coins);
    // Init and Credit have already read the inventory, so the later check compares with this count
    // instead of a fixed number.
    const int refreshes = f.Calls("GetInventoryItems");
    EXPECT_EQ(f.Run([&] { return InventoryManager::Instance().PurchaseItemAsync(c.car, 1); }), c.bought);
    EXPECT_TRUE(f.Logged(c.type, c.logged));
    EXPECT_EQ(f.Calls("PurchaseInventoryItems"), c.purchaseCalls);
    // A successful purchase must refresh the cache exactly once, which is why the car and the new
    // balance show straight away. A failed one reads nothing.
    EXPECT_EQ(f.Calls("GetInventoryItems"), refreshes + (c.bought ? 1 : 0));
    EXPECT_EQ(f.On(0, [&] { return InventoryManager::Instance().DoesPlayerOwnItem(c.car); }), c.bought);
    // The price uses up the balance, 1500 - 1500 = 0, and a failed purchase leaves the coins as
    // they were, for example 1499.
    EXPECT_EQ(f.On(0, [] { return InventoryManager::Instance().GetSoftCurrencyAmount(); }), c.bought ? 0 : c.coins);
  }
}

TEST(InventoryManagerTest, APriceInAnItemThatIsNoCurrencyIsAnError) {
  Economy f;
  // The catalog is changed before Init because Init reads it into the cache; a later change would
  // not be seen by GetItemCost.
  f.Server().WithStore([](platform::backend::BackendStore& store) {
    platform::backend::BackendStore::Query price(store, "UPDATE catalog SET prices = ?1 WHERE friendly_id = 'Car_08'");
    // A list of prices, each itself a list of amounts: here one price of 5 units of Car_01, a real
    // catalog item that is not a currency.
    price.Args(Json::array({Json::array(
                               {Json{{"ItemId", platform::backend::BackendData::ItemIdFor("Car_01")}, {"Amount", 5}}})})
                   .dump());
    price.Run();
  });
  f.Init();
  // The exception passes through On to the caller, unlike an item with no price, which gives an
  // empty cost.
  EXPECT_THROW(f.On(0, [] { return InventoryManager::Instance().GetItemCost("Car_08"); }), std::out_of_range);
}

TEST(InventoryManagerTest, AFriendlyIdIsTheFirstAlternateIdElseTheId) {
  struct Case {
    const char* name;
    Json item;
    const char* friendlyId;
    bool warned;
  } cases[] = {
      {"first alternate id", Json{{"Id", "a1"}, {"AlternateIds", {{{"Type", "FriendlyId"}, {"Value", "Car_01"}}}}},
       "Car_01", false},
      {"no alternate id", Json{{"Id", "a2"}}, "a2", true},
      {"empty list", Json{{"Id", "a3"}, {"AlternateIds", Json::array()}}, "a3", true},
      {"blank value", Json{{"Id", "a4"}, {"AlternateIds", {{{"Type", "FriendlyId"}, {"Value", " \t"}}}}}, "a4", true},
  };
  // One fixture serves all cases. That works because the warning contains the item's id and the
  // ids differ, so a warning from one case cannot match another.
  Economy f;
  for (const auto& c : cases) {
    EXPECT_EQ(f.On(0, [&] { return PlayFabInventoryUtils::GetFriendlyId(c.item); }), c.friendlyId) << c.name;
    EXPECT_EQ(f.Logged(LogType::Warning, std::string("PlayFabInventoryUtils::GetFriendlyId : a CatalogItem (") +
                                             c.item["Id"].get<std::string>() + ") has no friendly id"),
              c.warned)
        << c.name;
  }
}

// The items read before the failure are returned with complete set to false. The catalog's ten
// items at three per page come as 3, 3, 3 and 1, so a failure on the second page leaves 3; the
// inventory at one per page leaves 1.
TEST(InventoryManagerTest, APagedReadEndsAtAFailedPageWithThePagesBefore) {
  struct Case {
    const char* name;
    const char* call;
    // Pages count from 0. A negative number means that no failure is injected.
    int failedPage;
    std::size_t items;
    bool complete;
    const char* logged;
  } cases[] = {
      {"catalog whole", "SearchItems", -2, 10, true, nullptr},
      {"catalog, second page fails", "SearchItems", 1, 3, false,
       "PlayFabInventoryUtils::SearchPlayFabItemsAsync : InternalServerError: injected failure"},
      {"catalog, first page fails", "SearchItems", 0, 0, false,
       "PlayFabInventoryUtils::SearchPlayFabItemsAsync : InternalServerError: injected failure"},
      {"inventory whole", "GetInventoryItems", -2, 3, true, nullptr},
      {"inventory, second page fails", "GetInventoryItems", 1, 1, false,
       "PlayFabInventoryUtils::GetPlayFabInventoryAsync : InternalServerError: injected failure"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Economy f;
    // Gives the inventory a stack of coins so that it spans several pages. The manager is not
    // initialised here, as the reads below go straight to the backend calls.
    f.Credit(10);
    if (c.failedPage >= 0) f.Server().InjectFailure({.call = c.call, .page = c.failedPage});
    const bool catalog = std::string(c.call) == "SearchItems";
    const int perPage = catalog ? 3 : 1;
    const PagedItems read = f.Run([&] {
      return catalog ? PlayFabInventoryUtils::FetchPlayFabCatalog(perPage, "")
                     : PlayFabInventoryUtils::FetchPlayFabPlayerInventory(perPage, "");
    });
    EXPECT_EQ(read.items.size(), c.items);
    EXPECT_EQ(read.complete, c.complete);
    if (c.logged) EXPECT_TRUE(f.Logged(LogType::Error, c.logged));
  }
}

// A failed page used to leave only the pages read so far: owned cars showed as buyable, the balance as 0.
TEST(InventoryManagerTest, AFailedInventoryReadKeepsTheLastCompleteInventory) {
  Economy f;
  f.Init();
  f.Credit(700);
  // Fails the very next inventory read and no later one. It is set after Init and Credit, so a
  // complete inventory with 700 coins is already cached.
  f.Server().InjectFailure({.call = "GetInventoryItems", .page = 0, .times = 1});
  int updates = 0;
  f.On(0, [&] { InventoryManager::Instance().OnInventoryUpdatedEvent.Subscribe([&] { ++updates; }); });
  f.Run([] { return InventoryManager::Instance().RefreshInventory(); });
  // Listeners are told even though the read failed, and what they then read is the old complete
  // inventory.
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(f.On(0, [] { return InventoryManager::Instance().GetSoftCurrencyAmount(); }), 700);
  EXPECT_TRUE(f.On(0, [] { return InventoryManager::Instance().DoesPlayerOwnItem("Car_01"); }));
  EXPECT_TRUE(f.Logged(LogType::Error,
                       "InventoryManager::RefreshInventory : the inventory read failed after 0 items, "
                       "keeping the last complete inventory"));
}

// The catalog is read once; a part of it would leave owned items unknown until the app restarts.
TEST(InventoryManagerTest, AFailedCatalogReadIsReadAgainAtTheNextRefresh) {
  Economy f;
  // Init reads it twice: once itself, once in its refresh.
  f.Server().InjectFailure({.call = "SearchItems", .page = 0, .times = 2});
  f.Init();
  EXPECT_TRUE(f.Logged(LogType::Error,
                       "InventoryManager::ReadCatalog : the catalog read failed after 0 items, "
                       "keeping the last complete catalog (0 items)"));
  // Without a catalog the car cannot be recognised, so the answer is false although the player
  // owns it.
  EXPECT_FALSE(f.On(0, [] { return InventoryManager::Instance().DoesPlayerOwnItem("Car_01"); }));
  f.Run([] { return InventoryManager::Instance().RefreshInventory(); });
  // Two failed reads during Init plus one good read in this refresh.
  EXPECT_EQ(f.Calls("SearchItems"), 3);
  EXPECT_TRUE(f.On(0, [] { return InventoryManager::Instance().DoesPlayerOwnItem("Car_01"); }));
  EXPECT_TRUE(f.On(0, [] { return InventoryManager::Instance().GetItemCost("Car_02").has_value(); }));
  f.Run([] { return InventoryManager::Instance().RefreshInventory(); });
  // Still three: once a complete catalog is cached, a refresh reads the inventory without asking
  // for the catalog again.
  EXPECT_EQ(f.Calls("SearchItems"), 3);
}

}  // namespace
