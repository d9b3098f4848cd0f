/*
 * Plays the car choice through on one or two simulated devices: the stored pick, pairing, the
 * garage and its purchases, the run and the uploaded score, and the carousel the cars stand in.
 * Garage opens one device's garage, views cars, grants coins and drags with a finger, while button
 * taps go through the duo's player. Effects that take time are read after the harness has stepped
 * or a WaitUntil has ended. Viewing a car does not choose it: a tap on the select button does, and
 * for a car not yet owned the first tap buys it.
 */
#include "LobbyDuoSupport.h"
#include "combat/PlayerCarMaterialHolder.h"
#include "online/LobbyCarMaterials.h"
#include "online/LobbyCarStateHandler.h"
#include "platform/backend/BackendClient.h"
#include "platform/json/Json.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "progression/GarageCarPickerController.h"
#include "progression/GarageViewUIController.h"
#include "progression/LobbyCarLoader.h"
#include "progression/SelectCarButton.h"

namespace lobby::testing {
namespace {

const std::string GARAGE_TAB = "AppRoot/Lobby/LobbyScreen/LobbyCanvas/GarageTab";
const std::string SELECT_BUTTON = GARAGE_TAB + "/SelectButton";
const std::string BACK_BUTTON = GARAGE_TAB + "/BackButton";
const std::string PICKER = "AppRoot/Lobby/LobbyScreen/GarageCarPicker";
const std::string SLIDER = PICKER + "/CarPickerSlider";
const std::string PAN_COLLIDER = PICKER + "/PanCollider";

// The device's own remembered choice, which may differ from what ShownCar gives: after pairing, a
// device that stored Car_02 can show its mate's Car_04.
std::string StoredCar(LobbyDuo& duo, int device) {
  return duo.On(device, [] { return platform::Prefs::Current().GetString("selected_car", "<none>"); });
}
std::string ShownCar(LobbyDuo& duo, int device) {
  return duo.Lobby(device).CurrentCarName().value_or("<none>");
}

// One device's garage, worked as its player would.
struct Garage {
  // Held by reference, so the duo must outlive the Garage. The order of the first two members
  // matters, as tests write Garage{duo, 1}.
  LobbyDuo& duo;
  int device;

  void Open() {
    // Screens left open, such as the popup that pairing brings up, would otherwise lie over the
    // lobby and its garage button.
    duo.On(device, [&] { duo.Lobby(device)._screensManager->HideAllScreens(); });
    duo.harness->StepFor(0.5);
    EXPECT_TRUE(duo.Player(device).Tap(std::string(LOBBY_TAB) + "/ViewButtons/GarageButton"));
    duo.harness->StepFor(0.2);
  }
  // Goes straight to the controller instead of dragging, and only brings the car into view; the
  // lobby's car and the stored choice stay as they are until the select button is tapped.
  void View(const std::string& car) {
    duo.On(device, [&] { duo.Lobby(device)._garageCarPickerController->SelectCarByName(car); });
  }
  // The select button as the player sees it: its text, its opacity and whether a tap works.
  struct Look {
    std::string text;
    float alpha;
    bool clickable;
    // Compares the opacity exactly, which works because the expected values 0.5 and 1 have exact
    // float forms.
    bool operator==(const Look&) const = default;
  };
  Look ButtonLook() {
    return duo.On(device, [&] {
      auto& button = *duo.Lobby(device)._garageViewUIController->_selectCarButton;
      return Look{button._buttonText->GetText(), button.GetComponent<platform::ui::CanvasGroup>()->Alpha(),
                  button.GetComponent<platform::ui::Button>()->IsInteractable()};
    });
  }
  SelectCarButton::Form Form() {
    return duo.On(device, [&] { return duo.Lobby(device)._garageViewUIController->_selectCarButton->CurrentForm(); });
  }
  bool WaitingForPurchase() {
    return duo.On(device, [&] { return duo.Lobby(device)._garageViewUIController->IsWaitingForPurchase(); });
  }
  // Works in two waits: the coins are first added on the server, then the device refreshes its
  // inventory to learn of them. Refreshing before the first call is done could still fetch the old
  // balance.
  void Grant(int amount) {
    auto task = duo.On(device, [&] {
      return platform::backend::BackendClient::Current().ExecuteFunction(
          PlayFabLogin::playerEntityKey->value(), "AddSoftCurrency", platform::Json{{"softCurrency", amount}}, false);
    });
    duo.WaitUntil([&] { return task.IsCompleted(); }, "currency granted");
    auto refresh = duo.On(device, [] { return InventoryManager::Instance().RefreshInventory(); });
    duo.WaitUntil([&] { return refresh.IsCompleted(); }, "inventory refreshed");
  }
  void WaitForPurchaseEnd() {
    duo.WaitUntil([&] { return !WaitingForPurchase(); }, "the purchase ends");
  }

  // The carousel, dragged by a finger on its touch area, a frame per step.
  GarageCarPickerController& Picker() { return *duo.Lobby(device)._garageCarPickerController; }
  float SliderX() {
    return duo.On(device, [&] { return Picker()._carPickerSliderTransform->GetTransform().LocalPosition().x; });
  }
  std::string Current() {
    return duo.On(device, [&] { return Picker().CurrentCarView() ? Picker().CurrentCarView()->CarName() : "<none>"; });
  }
  // Looks the slot up by path on each call, so it also finds the right object after the carousel
  // has been rebuilt.
  float SlotScale(const std::string& car) {
    return duo.On(device, [&] {
      return platform::CurrentEngine().Find(SLIDER + "/CarSlot-" + car)->GetTransform().LocalScale().x;
    });
  }
  // Above the middle of the screen, clear of the waiting icon.
  platform::Vector2 fingerAt;
  // Puts the finger down and leaves its position in fingerAt, where MoveBy and Lift carry on; a
  // drag must therefore start with Press. The raycast makes sure the carousel itself would get the
  // touch, not something drawn over it.
  void Press() {
    duo.On(device, [&] {
      auto collider = platform::CurrentEngine().Find(PAN_COLLIDER);
      ASSERT_TRUE(duo.Player(device).ScreenPointOf(*collider, fingerAt));
      fingerAt.y += 300;
      auto& events = platform::ui::EventSystem::Current();
      ASSERT_EQ(events.RaycastAt(fingerAt).object, collider) << "the carousel's touch area is not on top";
      events.PointerDown(fingerAt);
    });
    duo.harness->Step();
  }
  // Spreads the distance evenly over the frames, so the frame count sets the speed: -200 pixels in
  // 2 frames is 100 a frame, in 90 frames little more than 2.
  void MoveBy(float pixels, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      fingerAt.x += pixels / static_cast<float>(frames);
      duo.On(device, [&] { platform::ui::EventSystem::Current().PointerMove(fingerAt); });
      duo.harness->Step();
    }
  }
  // Does not step the harness, so the caller decides how long the carousel gets to settle; Swipe
  // gives it a second.
  void Lift() {
    duo.On(device, [&] { platform::ui::EventSystem::Current().PointerUp(fingerAt); });
  }
  void Swipe(float pixels, int frames) {
    Press();
    MoveBy(pixels, frames);
    Lift();
    duo.harness->StepFor(1);
  }
};

// The car that comes later in the list wins for both; only an owned car is stored as the device's choice.
TEST(LobbyCarChoiceTest, AtPairingTheCarLaterInTheListHoldsForBoth) {
  struct Case {
    const char* name;
    const char* ownerStored;
    const char* guestStored;
  } cases[] = {{"the owner's car is later", "Car_04", "Car_02"}, {"the guest's car is later", "Car_02", "Car_04"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LobbyDuo duo(2, [&](int device, LobbyManager&) {
      platform::Prefs::Current().SetString("selected_car", device == 0 ? c.ownerStored : c.guestStored);
    });
    // After this call device 0 is the room's owner and device 1 its guest, an order the other
    // paired tests rely on too.
    duo.PairByCode(1, 0);
    duo.harness->StepFor(1);
    for (int device = 0; device < 2; ++device) {
      EXPECT_EQ(ShownCar(duo, device), "Car_04") << device;
      EXPECT_EQ(duo.Players(device).GetLocalPlayerSelectedCar(), "Car_04") << device;
      // Checks the loaded model as well as the name, since the name could change while the old car
      // still stood on the stage.
      EXPECT_TRUE(duo.On(device, [&] {
        return duo.Lobby(device)._lobbyCarLoader->CurrentCar()->Name() == "PF_LobbyCar_04(Clone)";
      })) << device;
    }
    // In both cases one device now shows Car_04 but still stores Car_02: taking over the mate's
    // car must not overwrite the device's own choice.
    EXPECT_EQ(StoredCar(duo, 0), c.ownerStored);
    EXPECT_EQ(StoredCar(duo, 1), c.guestStored);
  }
}

// The run builds the room owner's replicated car, and each device uploads its own choice with the score.
TEST(LobbyCarChoiceTest, ACarPickedByTheGuestIsShownOnBothLobbiesUsedByTheRunAndUploaded) {
  LobbyDuo duo(2, [](int device, LobbyManager&) {
    if (device == 0) platform::Prefs::Current().SetString("selected_car", "Car_04");
  });
  duo.PairByCode(1, 0);
  duo.On(0, [&] { duo.Lobby(0)._screensManager->HideAllScreens(); });
  Garage guest{duo, 1};
  guest.Open();
  // Car_01 comes before the owner's Car_04 in the list, so it could not win by the pairing rule;
  // it holds because an explicit pick replaces what pairing settled.
  guest.View("Car_01");
  ASSERT_TRUE(duo.Player(1).Tap(SELECT_BUTTON));
  duo.harness->StepFor(0.5);
  for (int device = 0; device < 2; ++device) {
    EXPECT_EQ(ShownCar(duo, device), "Car_01") << device;
    EXPECT_EQ(duo.Players(device).GetLocalPlayerSelectedCar(), "Car_01") << device;
  }

  ASSERT_TRUE(duo.Player(0).Tap(MAIN_BUTTON));
  duo.harness->StepFor(0.3);
  ASSERT_TRUE(duo.Player(1).Tap(MAIN_BUTTON));
  duo.WaitUntil([&] { return duo.Running(0) && duo.Running(1); }, "both runs started");
  // The owner's local car and the guest's mate car are the same player's, seen from both sides, so
  // both lines check the car the run is built from.
  EXPECT_EQ(duo.Players(0).GetLocalPlayerSelectedCar(), "Car_01");
  EXPECT_EQ(duo.Players(1).GetMateSelectedCar(), "Car_01");

  for (int device = 0; device < 2; ++device) {
    duo.On(device, [] { UserDataManager::OnNewScore(1200, PlayersManager::Instance().IsLocalPlayerRoomOwner()); });
  }
  for (int device = 0; device < 2; ++device) {
    const std::string id = duo.Id(device);
    // The upload takes time, and the value read below is dereferenced without a check, so it must
    // exist first.
    duo.WaitUntil([&] { return duo.Server().InspectPlayerData(id, "playerLeaderboardEntries").has_value(); },
                  "the score uploaded");
    const auto stored = platform::Json::parse(*duo.Server().InspectPlayerData(id, "playerLeaderboardEntries"));
    // Each player's entry is filed under the mate's code: device 0 looks under the code of device
    // 1, and the other way round.
    EXPECT_EQ(stored["leaderboardEntries"][duo.Code(1 - device)]["vehicleName"], "Car_01") << device;
  }
}

// The two picks cross on the way; the later one (the owner's on a tie) holds for both, and stays.
TEST(LobbyCarChoiceTest, TwoPicksInOneFrameSettleOnOneCarOnBothDevices) {
  // Both devices start from the same car, so whatever they settle on later can only come from the
  // two picks.
  LobbyDuo duo(2, [](int, LobbyManager&) { platform::Prefs::Current().SetString("selected_car", "Car_04"); });
  duo.PairByCode(1, 0);
  Garage owner{duo, 0};
  Garage guest{duo, 1};
  owner.Open();
  guest.Open();
  // The guest has to own Car_02 before the real test: on an unowned car the tap would start a
  // purchase instead of picking it. The 1500 coins are exactly its price.
  guest.Grant(1500);
  guest.View("Car_02");
  ASSERT_TRUE(duo.Player(1).Tap(SELECT_BUTTON));
  guest.WaitForPurchaseEnd();
  ASSERT_EQ(guest.Form(), SelectCarButton::Form::Owned);

  owner.View("Car_01");
  // The harness is not stepped between the two taps, so neither device has heard of the other's
  // pick when it makes its own.
  ASSERT_TRUE(duo.Player(0).Tap(SELECT_BUTTON));
  ASSERT_TRUE(duo.Player(1).Tap(SELECT_BUTTON));
  duo.harness->StepFor(1);
  const std::string settled = ShownCar(duo, 0);
  // Either pick may win here; what counts is that both devices agree on it.
  EXPECT_TRUE(settled == "Car_01" || settled == "Car_02") << settled;
  // Looks 20 times over 2 seconds, because devices that kept answering each other's pick could
  // agree at one moment and swap again at the next.
  for (int step = 0; step < 20; ++step) {
    duo.harness->StepFor(0.1);
    for (int device = 0; device < 2; ++device) {
      ASSERT_EQ(ShownCar(duo, device), settled) << "device " << device << ", step " << step;
      ASSERT_EQ(duo.Players(device).GetLocalPlayerSelectedCar(), settled) << "device " << device << ", step " << step;
    }
  }
}

// A single device already standing in its open garage. The base is built before the garage member,
// so the reference handed to it is to a finished LobbyDuo, and Open may run once the lobby is up.
struct GarageDevice : LobbyDuo {
  Garage garage{*this, 0};
  GarageDevice() : LobbyDuo(1) {
    WaitInLobby(0);
    garage.Open();
  }
};

TEST(LobbyCarChoiceTest, SelectingAnOwnedCarReturnsToTheLobbyWithIt) {
  GarageDevice duo;
  // Comparing the whole list also proves that the lobby tab is gone, not just that the garage tab
  // has come.
  EXPECT_EQ(duo.Player(0).VisibleChildren("AppRoot/Lobby/LobbyScreen/LobbyCanvas"),
            std::vector<std::string>{"GarageTab"});
  duo.garage.View("Car_01");
  EXPECT_EQ(duo.garage.Form(), SelectCarButton::Form::Owned);
  ASSERT_TRUE(duo.Player(0).Tap(SELECT_BUTTON));
  duo.harness->StepFor(0.2);
  EXPECT_EQ(duo.Player(0).VisibleChildren("AppRoot/Lobby/LobbyScreen/LobbyCanvas"),
            std::vector<std::string>{"LobbyTab"});
  EXPECT_EQ(duo.Lobby(0).CurrentCarName(), std::optional<std::string>("Car_01"));
  EXPECT_EQ(StoredCar(duo, 0), "Car_01");
}

TEST(LobbyCarChoiceTest, AFirstStartShowsTheOwnedBuyableAndHiddenLooks) {
  GarageDevice duo;
  // The dimmed looks below depend on an empty purse; with enough coins a buyable car's button is
  // bright and clickable.
  EXPECT_EQ(duo.On(0, [] { return InventoryManager::Instance().GetSoftCurrencyAmount(); }), 0);
  struct Case {
    const char* car;
    SelectCarButton::Form form;
    Garage::Look look;
  } cases[] = {
      {"Car_01", SelectCarButton::Form::Owned, {"SELECT", 1, true}},
      {"Car_02", SelectCarButton::Form::Buy, {"<sprite name=\"SoftCurrency\">1 500", 0.5f, false}},
      {"Car_06", SelectCarButton::Form::Buy, {"<sprite name=\"SoftCurrency\">12 000", 0.5f, false}},
      {"Car_05", SelectCarButton::Form::Buy, {"<sprite name=\"HardCurrency\">50", 0.5f, false}},
      {"Car_08", SelectCarButton::Form::Hidden, {"Level 14", 0.5f, false}},
  };
  // Prices are written with a space between thousands, so 12000 reads "12 000", behind the sprite
  // of the currency they are in. A hidden car shows the level it needs in place of a price.
  for (const auto& c : cases) {
    duo.garage.View(c.car);
    EXPECT_EQ(duo.garage.Form(), c.form) << c.car;
    EXPECT_EQ(duo.garage.ButtonLook(), c.look) << c.car << ": " << duo.garage.ButtonLook().text;
  }
}

TEST(LobbyCarChoiceTest, AnUnknownCarNameIsLoggedAndChangesNothing) {
  GarageDevice duo;
  duo.garage.View("Car_02");
  duo.garage.View("Car_99");
  // Tries the second way in by name. Had the Owned state landed on the car in view, the form
  // checked below would no longer be Buy.
  duo.On(0, [&] { duo.Lobby(0)._garageCarPickerController->RefreshCarState("Car_99", GarageCarState::Owned); });
  EXPECT_EQ(
      duo.On(0,
             [&] { return duo.Lobby(0)._garageCarPickerController->GetSelectedCarModel()->GarageCarConfig().CarName; }),
      "Car_02");
  EXPECT_EQ(duo.garage.Form(), SelectCarButton::Form::Buy);
  EXPECT_TRUE(duo.Log(0).Contains(platform::LogType::Error,
                                  "GarageCarPickerController::FindCarByName - Car with name Car_99 not found"));
}

TEST(LobbyCarChoiceTest, OneCoinShortTheBuyButtonIsDimmedAndAtThePriceItBuysTheCar) {
  GarageDevice duo;
  duo.garage.Grant(1499);
  duo.garage.View("Car_02");
  EXPECT_EQ(duo.garage.ButtonLook(), (Garage::Look{"<sprite name=\"SoftCurrency\">1 500", 0.5f, false}));
  // The tap's result is left unchecked because the button is not clickable; the test asks only
  // that no purchase starts.
  duo.Player(0).Tap(SELECT_BUTTON);
  EXPECT_FALSE(duo.garage.WaitingForPurchase());

  // Brings the balance from 1499 to 1500, the exact price, so the button must light up at equality
  // and not one coin later.
  duo.garage.Grant(1);
  duo.garage.View("Car_02");
  EXPECT_EQ(duo.garage.ButtonLook(), (Garage::Look{"<sprite name=\"SoftCurrency\">1 500", 1, true}));
  ASSERT_TRUE(duo.Player(0).Tap(SELECT_BUTTON));
  EXPECT_TRUE(duo.garage.WaitingForPurchase());
  duo.garage.WaitForPurchaseEnd();
  EXPECT_EQ(duo.garage.Form(), SelectCarButton::Form::Owned);
  // Buying does not select: the garage stays open and the lobby keeps its old car until the
  // button, now in its Owned form, is tapped a second time.
  EXPECT_EQ(duo.Player(0).VisibleChildren("AppRoot/Lobby/LobbyScreen/LobbyCanvas"),
            std::vector<std::string>{"GarageTab"});
  EXPECT_NE(duo.Lobby(0).CurrentCarName(), std::optional<std::string>("Car_02"));
  EXPECT_TRUE(duo.On(0, [] { return InventoryManager::Instance().DoesPlayerOwnItem("Car_02"); }));
  EXPECT_EQ(duo.On(0, [] { return InventoryManager::Instance().GetSoftCurrencyAmount(); }), 0);

  ASSERT_TRUE(duo.Player(0).Tap(SELECT_BUTTON));
  duo.harness->StepFor(0.2);
  EXPECT_EQ(duo.Lobby(0).CurrentCarName(), std::optional<std::string>("Car_02"));
  EXPECT_EQ(StoredCar(duo, 0), "Car_02");
}

// Bought at exactly its price by the guest, the car is selected on both lobbies and driven in the run.
TEST(LobbyCarChoiceTest, ACarBoughtAtItsPriceIsSelectedForBothLobbiesAndTheRun) {
  LobbyDuo duo(2);
  duo.PairByCode(1, 0);
  duo.On(0, [&] { duo.Lobby(0)._screensManager->HideAllScreens(); });
  Garage guest{duo, 1};
  guest.Grant(1500);
  guest.Open();
  guest.View("Car_02");
  ASSERT_TRUE(duo.Player(1).Tap(SELECT_BUTTON));
  guest.WaitForPurchaseEnd();
  EXPECT_EQ(guest.Form(), SelectCarButton::Form::Owned);
  // Asks the server instead of the device, so a purchase that only the device believed in would
  // fail here.
  EXPECT_EQ(duo.Server().InspectBalance(duo.Id(1), "Soft Currency"), 0);
  EXPECT_TRUE(duo.Server().InspectHasStack(duo.Id(1), "Car_02"));
  ASSERT_TRUE(duo.Player(1).Tap(SELECT_BUTTON));
  duo.harness->StepFor(0.5);
  for (int device = 0; device < 2; ++device) EXPECT_EQ(ShownCar(duo, device), "Car_02") << device;
  EXPECT_EQ(StoredCar(duo, 1), "Car_02");

  ASSERT_TRUE(duo.Player(0).Tap(MAIN_BUTTON));
  duo.harness->StepFor(0.3);
  ASSERT_TRUE(duo.Player(1).Tap(MAIN_BUTTON));
  duo.WaitUntil([&] { return duo.Running(0) && duo.Running(1); }, "both runs started");
  EXPECT_EQ(duo.Players(0).GetLocalPlayerSelectedCar(), "Car_02");
  EXPECT_EQ(duo.Players(1).GetMateSelectedCar(), "Car_02");
}

TEST(LobbyCarChoiceTest, ARefusedPurchaseSaysSoAndGivesTheButtonsBack) {
  GarageDevice duo;
  duo.garage.Grant(1500);
  duo.garage.View("Car_02");
  // Fails one purchase call and no more. It must be set up before the tap that sends the call.
  duo.Server().InjectFailure({.call = "PurchaseInventoryItems", .times = 1});
  ASSERT_TRUE(duo.Player(0).Tap(SELECT_BUTTON));
  EXPECT_TRUE(duo.garage.WaitingForPurchase());
  EXPECT_FALSE(duo.garage.ButtonLook().clickable);
  duo.garage.WaitForPurchaseEnd();
  // Nothing was bought and the 1500 coins still cover the price, so the button returns to the
  // clickable Buy form and the player can try again.
  EXPECT_EQ(duo.garage.Form(), SelectCarButton::Form::Buy);
  EXPECT_TRUE(duo.garage.ButtonLook().clickable);
  EXPECT_TRUE(duo.On(0, [&] { return duo.Lobby(0)._garageViewUIController->_backToLobbyButton->IsInteractable(); }));
  EXPECT_FALSE(duo.On(0, [] { return InventoryManager::Instance().DoesPlayerOwnItem("Car_02"); }));
  auto texts = duo.Player(0).VisibleTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "There was an issue, please try again."), texts.end());
}

}  // namespace
}  // namespace lobby::testing

namespace lobby::testing {
namespace {

// Slots stand a spacing apart in display order; the slot in the middle is drawn larger, back to its
// normal size a quarter spacing away. A held finger shifts the carousel by a hundredth of a unit a pixel.
TEST(GarageCarouselTest, SlotsStandInDisplayOrderAndTheMiddleOneIsDrawnLarger) {
  GarageDevice duo;
  const auto names = duo.On(0, [&] {
    std::vector<std::string> out;
    for (const auto& car : duo.Lobby(0)._carConfigs->CarConfigs) out.push_back(car.CarName);
    return out;
  });
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto position = duo.On(0, [&] {
      return platform::CurrentEngine().Find(SLIDER + "/CarSlot-" + names[i])->GetTransform().LocalPosition();
    });
    // The spacing is 7.5 units, so the third car in the list stands at x = 15.
    EXPECT_FLOAT_EQ(position.x, 7.5f * static_cast<float>(i)) << names[i];
    EXPECT_EQ(position.y, 0) << names[i];
  }
  EXPECT_EQ(duo.garage.Current(), "Car_01");
  EXPECT_FLOAT_EQ(duo.garage.SlotScale("Car_01"), 1.25f);

  // The scale falls evenly from 1.25 to 1 over a quarter spacing, 1.875 units. A drag of 46.875
  // pixels moves 0.46875 units, a quarter of that way, which gives 1.25 - 0.25 / 4 = 1.1875; 187.5
  // pixels go the whole way. The direction makes no difference.
  struct Case {
    float pixels;
    float middleScale;
  } cases[] = {{46.875f, 1.1875f}, {93.75f, 1.125f}, {187.5f, 1}, {-93.75f, 1.125f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pixels);
    duo.garage.Press();
    duo.garage.MoveBy(c.pixels, 1);
    EXPECT_NEAR(duo.garage.SliderX(), c.pixels * 0.01f, 1e-4);
    EXPECT_NEAR(duo.garage.SlotScale("Car_01"), c.middleScale, 1e-4);
    EXPECT_FLOAT_EQ(duo.garage.SlotScale("Car_02"), 1);
    duo.garage.Lift();
    // Lets the carousel settle back to 0, since each row expects its drag to be measured from
    // there.
    duo.harness->StepFor(1);
  }
}

// With one car the carousel moves between a third of a spacing right and two thirds left, and settles back.
TEST(GarageCarouselTest, OneCarOnlyDragsWithinItsBoundsSettlesBackAndHasNoNeighbours) {
  GarageDevice duo;
  std::vector<std::string> viewed;
  duo.On(0, [&] {
    // Starts the picker again with a list of just the first car, and subscribes only afterwards,
    // so reports from Init itself are not counted.
    auto one = std::make_shared<GarageCarConfigs>();
    one->CarConfigs.push_back(duo.Lobby(0)._carConfigs->CarConfigs.front());
    duo.garage.Picker().Init(one);
    duo.garage.Picker().OnUpdateGarageCarViewedEvent.Subscribe([&](const std::string& car) { viewed.push_back(car); });
  });
  // Unbounded, 1000 pixels would shift the carousel by 10 units; with a spacing of 7.5 it stops at
  // 2.5 to the right and at -5 to the left.
  struct Case {
    float pixels;
    float bound;
  } cases[] = {{1000, 2.5f}, {-1000, -5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pixels);
    duo.garage.Press();
    duo.garage.MoveBy(c.pixels, 2);
    EXPECT_NEAR(duo.garage.SliderX(), c.bound, 1e-4);
    duo.garage.Lift();
    duo.harness->StepFor(1);
    EXPECT_NEAR(duo.garage.SliderX(), 0, 1e-4);
    EXPECT_EQ(duo.garage.Current(), "Car_01");
  }
  duo.On(0, [&] {
    duo.garage.Picker().NextCar();
    duo.garage.Picker().PreviousCar();
  });
  EXPECT_EQ(duo.garage.Current(), "Car_01");
  // With one car neither the drags nor the next and previous calls report a view, unlike the end
  // of a longer list, where the last car is reported again.
  EXPECT_TRUE(viewed.empty());
}

TEST(GarageCarouselTest, AtTheLastCarAFlickOrNextKeepsItAndSaysSoAgain) {
  GarageDevice duo;
  // Seven moves lead from Car_01 to Car_08, and the slider ends at 7 * -7.5 = -52.5.
  for (int car = 1; car < 8; ++car) duo.On(0, [&] { duo.garage.Picker().NextCar(); });
  duo.harness->StepFor(1);
  ASSERT_EQ(duo.garage.Current(), "Car_08");
  std::vector<std::string> viewed;
  duo.On(0, [&] {
    duo.garage.Picker().OnUpdateGarageCarViewedEvent.Subscribe([&](const std::string& car) { viewed.push_back(car); });
  });
  struct Case {
    const char* name;
    std::function<void()> act;
  } cases[] = {{"next", [&] { duo.On(0, [&] { duo.garage.Picker().NextCar(); }); }},
               {"a flick on", [&] { duo.garage.Swipe(-200, 2); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    viewed.clear();
    c.act();
    duo.harness->StepFor(1);
    EXPECT_EQ(duo.garage.Current(), "Car_08");
    // Exactly one report is expected, although the car in the middle has not changed.
    EXPECT_EQ(viewed, std::vector<std::string>{"Car_08"});
    EXPECT_NEAR(duo.garage.SliderX(), -52.5f, 1e-4);
  }
}

// Whether a lifted finger moves on to the next car depends on how far and how long it dragged.
TEST(GarageCarouselTest, AShortQuickFlickChangesCarALongSlowDragSettlesBack) {
  GarageDevice duo;
  struct Case {
    const char* name;
    float pixels;
    int frames;
    const char* car;
    float sliderX;
  } cases[] = {
      {"quick to the left", -200, 2, "Car_02", -7.5f},
      {"slow to the left", -200, 90, "Car_02", -7.5f},
      {"slow to the right", 200, 90, "Car_02", -7.5f},
      {"quick to the right", 200, 2, "Car_01", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    duo.garage.Swipe(c.pixels, c.frames);
    EXPECT_EQ(duo.garage.Current(), c.car);
    EXPECT_NEAR(duo.garage.SliderX(), c.sliderX, 1e-4);
    // The select button must follow the car in the middle: Car_01 is owned from the start, Car_02
    // is not.
    EXPECT_EQ(duo.garage.Form(),
              std::string(c.car) == "Car_01" ? SelectCarButton::Form::Owned : SelectCarButton::Form::Buy);
  }
}

// A fast swipe lifted between two cars glides on as long as its momentum reaches the next car.
TEST(GarageCarouselTest, AFastSwipeGlidesOnWhileItsMomentumReachesTheNextCar) {
  GarageDevice duo;
  // The finger itself covers 10 units and lifts between Car_02 at -7.5 and Car_03 at -15. The
  // glide adds another 12.5 units to reach Car_04 at -22.5.
  duo.garage.Swipe(-1000, 5);
  EXPECT_EQ(duo.garage.Current(), "Car_04");
  EXPECT_NEAR(duo.garage.SliderX(), -22.5f, 1e-4);
  EXPECT_FLOAT_EQ(duo.garage.SlotScale("Car_04"), 1.25f);
  EXPECT_FLOAT_EQ(duo.garage.SlotScale("Car_03"), 1);
}

// Tells whether the car in that slot is still boxed, which the purchase test uses as the sign of a
// car not yet owned.
bool BoxShown(LobbyDuo& duo, const std::string& car) {
  return duo.On(0, [&] {
    auto slot = platform::CurrentEngine().Find(SLIDER + "/CarSlot-" + car);
    return slot->GetComponentInChildren<LobbyCarStateHandler>()->_boxTransform->ActiveSelf();
  });
}

TEST(GarageCarouselTest, APurchaseWhileTheGarageShowsKeepsTheBoughtCarInTheMiddleShownOwned) {
  GarageDevice duo;
  duo.garage.Grant(1500);
  duo.garage.Swipe(-200, 2);
  ASSERT_EQ(duo.garage.Current(), "Car_02");
  ASSERT_TRUE(BoxShown(duo, "Car_02"));
  // Keeps a handle to the slot as it is before the purchase; it turns false once that object is
  // destroyed, which later proves the rebuild.
  auto before = duo.On(0, [&] { return platform::CurrentEngine().Find(SLIDER + "/CarSlot-Car_02"); });

  // Holds the reply back for a second, so the purchase is still pending while the test tries the
  // buttons and the carousel.
  duo.harness->Backend().Host().SetReplyDelay("PurchaseInventoryItems", 1);
  ASSERT_TRUE(duo.Player(0).Tap(SELECT_BUTTON));
  duo.harness->StepFor(0.2);
  ASSERT_TRUE(duo.garage.WaitingForPurchase());
  EXPECT_FALSE(duo.Player(0).IsInteractable(SELECT_BUTTON));
  EXPECT_FALSE(duo.Player(0).IsInteractable(BACK_BUTTON));
  duo.Player(0).Tap(BACK_BUTTON);
  duo.garage.Press();
  // A free drag of 400 pixels would take the slider from -7.5 to -11.5; while the purchase is
  // pending it must not move.
  duo.garage.MoveBy(-400, 3);
  EXPECT_NEAR(duo.garage.SliderX(), -7.5f, 1e-4);
  duo.garage.Lift();
  duo.garage.WaitForPurchaseEnd();

  // Without this check the ones below would prove little, as slots that were never rebuilt would
  // keep the middle car anyway.
  EXPECT_FALSE(duo.On(0, [&] { return static_cast<bool>(before); })) << "the slots were not rebuilt";
  EXPECT_EQ(duo.garage.Current(), "Car_02");
  EXPECT_NEAR(duo.garage.SliderX(), -7.5f, 1e-4);
  EXPECT_FLOAT_EQ(duo.garage.SlotScale("Car_02"), 1.25f);
  EXPECT_FALSE(BoxShown(duo, "Car_02"));
  EXPECT_TRUE(BoxShown(duo, "Car_03"));
  EXPECT_EQ(duo.garage.Form(), SelectCarButton::Form::Owned);
  EXPECT_EQ(duo.Player(0).VisibleChildren("AppRoot/Lobby/LobbyScreen/LobbyCanvas"),
            std::vector<std::string>{"GarageTab"});
  EXPECT_TRUE(duo.Player(0).IsInteractable(SELECT_BUTTON));
  EXPECT_TRUE(duo.Player(0).IsInteractable(BACK_BUTTON));
  // The finger pressed during the purchase must leave nothing behind: a new swipe moves on to the
  // next car as usual.
  duo.garage.Swipe(-200, 2);
  EXPECT_EQ(duo.garage.Current(), "Car_03");
}

// Body and turret colours of a lobby car, as its materials hold them (the stage car's too, put away while
// the garage shows its own cars).
std::pair<float, float> Colours(const platform::SceneObject& car) {
  // The true argument lets the search reach parts that are switched off. The first material of
  // each list speaks for the rest, so neither list may be empty.
  auto holder = car.GetComponentInChildren<LobbyCarMaterials>(true)->_carMaterialHolder;
  return {holder->GetCarBodyMaterials()->front()->GetFloat(LobbyCarMaterials::PLAYER_COLOR_SWAP),
          holder->GetTurretMaterials()->front()->GetFloat(LobbyCarMaterials::PLAYER_COLOR_SWAP)};
}

// The lobby shows the room owner at the wheel whatever seat it holds; a rebuild of the carousel colours
// its cars the same way, not from the seat.
TEST(GarageCarouselTest, ARebuildColoursTheCarsWithTheSeatTheLobbyShows) {
  LobbyDuo duo(2, [](int device, LobbyManager& lobby) {
    // Fixes the outcome of the draw for roles, so the owner lands at the turret on each run.
    if (device == 0) lobby._forceLocalPlayerToRole = PlayerRole::Shooting;
  });
  duo.PairByCode(1, 0);
  for (int device = 0; device < 2; ++device)
    duo.On(device, [&] { duo.Lobby(device)._screensManager->HideAllScreens(); });
  duo.harness->StepFor(0.5);
  // The guest's Play makes the owner draw: the owner at the turret, the guest at the wheel.
  ASSERT_TRUE(duo.Player(1).Tap(MAIN_BUTTON));
  duo.harness->StepFor(0.5);
  // Both seats are asserted because the test means something only when the owner does not drive;
  // otherwise colours taken from the seat and from the lobby's display would agree.
  ASSERT_TRUE(duo.Players(0).IsLocalPlayerShooter());
  ASSERT_TRUE(duo.Players(1).IsLocalPlayerDriver());
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    Garage garage{duo, device};
    garage.Open();
    EXPECT_FALSE(duo.On(device, [&] { return duo.Lobby(device)._lobbyCarLoader->CurrentCar()->ActiveInHierarchy(); }))
        << "the stage car hides behind the carousel";
    // The coins buy nothing here; the call is made for the inventory refresh at its end. The views
    // compared below are fetched after it.
    garage.Grant(10);
    // The stage car serves as the expected value, so the test holds whatever the colours are, as
    // long as the carousel matches it on the same device.
    const auto stage = duo.On(device, [&] { return Colours(*duo.Lobby(device)._lobbyCarLoader->CurrentCar()); });
    for (const auto& view : duo.On(device, [&] { return garage.Picker().GarageCarViews(); })) {
      // A hidden car is drawn greyed, in no player's colour.
      if (duo.Lobby(device)._carConfigs->GetCarConfigByCarName(view->CarName())->UnlockLevel > 0) continue;
      EXPECT_EQ(duo.On(device, [&] { return Colours(*view->CarInstance()); }), stage) << view->CarName();
    }
  }
}

}  // namespace
}  // namespace lobby::testing
