#include "LobbyDuoSupport.h"
#include "platform/backend/BackendClient.h"
#include "platform/prefs/Prefs.h"
#include "progression/GarageCarPickerController.h"
#include "progression/GarageViewUIController.h"
#include "progression/LobbyCarLoader.h"
#include "progression/SelectCarButton.h"

namespace lobby::testing {
namespace {

const std::string GARAGE_TAB = "AppRoot/Lobby/LobbyScreen/LobbyCanvas/GarageTab";

std::string StoredCar(LobbyDuo& duo, int device) {
  return duo.On(device, [] { return platform::Device::Current().GetPrefs().GetString("selected_car", "<none>"); });
}

// The car that comes later in the list wins for both; only an owned car is stored as the device's choice.
TEST(LobbyCarChoiceTest, TheLaterCarOfTheTwoChoicesHoldsForBoth) {
  LobbyDuo duo(2, [](int device, LobbyManager&) {
    platform::Device::Current().GetPrefs().SetString("selected_car", device == 0 ? "Car_04" : "Car_02");
  });
  duo.PairByCode(1, 0);
  duo.harness->StepFor(1);
  for (int device = 0; device < 2; ++device) {
    EXPECT_EQ(duo.Lobby(device).CurrentCarName(), std::optional<std::string>("Car_04")) << device;
    EXPECT_EQ(duo.Players(device).GetLocalPlayerSelectedCar(), "Car_04") << device;
  }
  EXPECT_EQ(StoredCar(duo, 1), "Car_02");
  EXPECT_TRUE(duo.On(1, [&] { return duo.Lobby(1)._lobbyCarLoader->CurrentCar()->Name() == "PF_LobbyCar_04(Clone)"; }));
}

struct GarageDevice : LobbyDuo {
  GarageDevice() : LobbyDuo(1) {
    WaitInLobby(0);
    On(0, [&] { Lobby(0)._screensManager->HideAllScreens(); });
    harness->StepFor(0.5);
    EXPECT_TRUE(Player(0).Tap(std::string(LOBBY_TAB) + "/ViewButtons/GarageButton"));
    harness->StepFor(0.2);
  }
  void View(const std::string& car) {
    On(0, [&] { Lobby(0)._garageCarPickerController->SelectCarByName(car); });
  }
  SelectCarButton::Form Form() {
    return On(0, [&] { return Lobby(0)._garageViewUIController->selectCarButton->CurrentForm(); });
  }
  void Grant(int amount) {
    auto task = On(0, [&] {
      return platform::backend::BackendClient::Current().ExecuteFunction(
          PlayFabLogin::playerEntityKey->value(), "AddSoftCurrency", platform::Json{{"softCurrency", amount}}, false);
    });
    WaitUntil([&] { return task.IsCompleted(); }, "currency granted");
    auto refresh = On(0, [] { return InventoryManager::Instance().RefreshInventory(); });
    WaitUntil([&] { return refresh.IsCompleted(); }, "inventory refreshed");
  }
};

TEST(LobbyCarChoiceTest, SelectingAnOwnedCarReturnsToTheLobbyWithIt) {
  GarageDevice garage;
  EXPECT_EQ(garage.Player(0).VisibleChildren("AppRoot/Lobby/LobbyScreen/LobbyCanvas"),
            std::vector<std::string>{"GarageTab"});
  garage.View("Car_01");
  EXPECT_EQ(garage.Form(), SelectCarButton::Form::Owned);
  ASSERT_TRUE(garage.Player(0).Tap(GARAGE_TAB + "/SelectButton"));
  garage.harness->StepFor(0.2);
  EXPECT_EQ(garage.Player(0).VisibleChildren("AppRoot/Lobby/LobbyScreen/LobbyCanvas"),
            std::vector<std::string>{"LobbyTab"});
  EXPECT_EQ(garage.Lobby(0).CurrentCarName(), std::optional<std::string>("Car_01"));
  EXPECT_EQ(StoredCar(garage, 0), "Car_01");
}

TEST(LobbyCarChoiceTest, BuyingACarKeepsTheGarageOpenWithTheSelectForm) {
  GarageDevice garage;
  garage.Grant(2000);
  garage.View("Car_02");
  EXPECT_EQ(garage.Form(), SelectCarButton::Form::Buy);
  ASSERT_TRUE(garage.Player(0).Tap(GARAGE_TAB + "/SelectButton"));
  EXPECT_TRUE(garage.On(0, [&] { return garage.Lobby(0)._garageViewUIController->IsWaitingForPurchase(); }));
  garage.WaitUntil(
      [&] { return !garage.On(0, [&] { return garage.Lobby(0)._garageViewUIController->IsWaitingForPurchase(); }); },
      "the purchase ends");
  EXPECT_EQ(garage.Form(), SelectCarButton::Form::Owned);
  EXPECT_EQ(garage.Player(0).VisibleChildren("AppRoot/Lobby/LobbyScreen/LobbyCanvas"),
            std::vector<std::string>{"GarageTab"});
  EXPECT_NE(garage.Lobby(0).CurrentCarName(), std::optional<std::string>("Car_02"));
  EXPECT_TRUE(garage.On(0, [] { return InventoryManager::Instance().DoesPlayerOwnItem("Car_02"); }));
}

TEST(LobbyCarChoiceTest, AFailedPurchaseSaysSoAndLeavesTheWaitingMode) {
  GarageDevice garage;
  garage.View("Car_02");
  ASSERT_TRUE(garage.Player(0).Tap(GARAGE_TAB + "/SelectButton"));
  garage.WaitUntil(
      [&] { return !garage.On(0, [&] { return garage.Lobby(0)._garageViewUIController->IsWaitingForPurchase(); }); },
      "the purchase ends");
  EXPECT_EQ(garage.Form(), SelectCarButton::Form::Buy);
  auto texts = garage.Player(0).VisibleTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "There was an issue, please try again."), texts.end());
}

}  // namespace
}  // namespace lobby::testing
