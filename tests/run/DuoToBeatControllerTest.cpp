/*
 * Checks the widget that shows which duo on the leaderboard is next to beat, and by how many
 * points. The fixture seeds the server, signs a device in, loads the leaderboard and builds the
 * controller with its widget. A test then calls StartPlay with a mate's code, which selects the
 * duo's own entry, and feeds in scores. Whatever touches the device's objects runs inside On, on
 * that device.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "online/OnlineTestSupport.h"
#include "online/UserDataManager.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/GarageCarConfigs.h"
#include "progression/LeaderboardManager.h"
#include "progression/PlayFabLeaderboardDataProvider.h"
#include "run/DuoToBeatController.h"
#include "run/DuoToBeatWidgetHandler.h"
#include "scenes/UiBuild.h"

namespace {

// Builds one leaderboard row as JSON. The names go in unescaped, so they must hold no quotes or
// backslashes. The first player's colour is fixed to pink, which is why the tests expect pink car
// icons.
std::string Row(const std::string& player1, const std::string& player2, const std::string& car, int score) {
  return R"({"player1DisplayName":")" + player1 + R"(","player2DisplayName":")" + player2 +
         R"(","Player1Color":"Pink","vehicleName":")" + car + R"(","score":)" + std::to_string(score) + "}";
}

// One signed-in device whose leaderboard holds the rival rows given and the duo's own best of 7000 with MATE01,
// and a widget built as the HUD builds it.
struct WidgetFixture : online::testing::OnlineFixture {
  explicit WidgetFixture(const std::string& rivals) : OnlineFixture(Config(1)) {
    const std::string id = SignIn(0);
    auto& server = harness.Backend().Server();
    // Both the rival rows and the duo's own entry have to be on the server before Initialize loads
    // the leaderboard. The own entry is stored under the id that signing in returned.
    server.SetTitleData("mockLeaderboardEntries", R"({"leaderboardEntries":[)" + rivals + "]}");
    server.StoreRawPlayerData(id, "playerLeaderboardEntries",
                              R"({"leaderboardEntries":{"MATE01":)" + Row("Me", "Mate", "Car_01", 7000) + "}}");
    auto task = On(0, [] {
      return LeaderboardManager::Instance().Initialize(std::make_shared<PlayFabLeaderboardDataProvider>());
    });
    // Initialize works through the backend, so the harness has to run until its task is done
    // before the widget is built.
    online::testing::Await(harness, task);
    On(0, [&] {
      auto object = platform::SceneObject::Create("DuoToBeat");
      controller = object->AddComponent<DuoToBeatController>();
      auto widget = platform::SceneObject::Create("Widget", object);
      handler = widget->AddComponent<DuoToBeatWidgetHandler>();
      handler->_duoNameText = UiBuild::Label("Name", widget, {0.5f, 0.5f}, {300, 50}, "");
      handler->_duoScoreText = UiBuild::Label("Score", widget, {0.5f, 0.5f}, {300, 50}, "");
      handler->_duoRankText = UiBuild::Label("Rank", widget, {0.5f, 0.5f}, {300, 50}, "");
      handler->_carImage = widget->AddComponent<platform::ui::Image>();
      auto cars = std::make_shared<const GarageCarConfigs>(GarageCarConfigs::LoadDefault());
      for (const auto& car : cars->CarConfigs) UiBuild::Sprite(car.PinkIcon);
      controller->_widgetHandler = handler;
      controller->_garageCarConfigs = cars;
    });
  }
  // Starts play with the mate of that code, as the run does outside the tutorial.
  void StartPlay(const std::string& mate) {
    On(0, [&] {
      PairedWithData pairing;
      pairing.mateShortId = mate;
      // The pairing must be set before Init, which looks for the own entry by the mate's code.
      UserDataManager::userData->pairedWith = pairing;
      controller->Init();
      controller->SetWidgetVisibility(true);
    });
  }
  void Score(int score) {
    On(0, [&] { controller->OnScoreChanged(score); });
  }
  std::string Shown(const platform::Ref<platform::ui::Text>& text) {
    return On(0, [&] { return text->PlainText(); });
  }
  std::string Car() {
    return On(0, [&] { return handler->_carImage->SpriteName(); });
  }
  bool Visible() {
    return On(0, [&] { return controller->IsVisible(); });
  }

  // Members of the derived fixture, so they are released before the harness in the base is torn
  // down.
  platform::Ref<DuoToBeatController> controller;
  platform::Ref<DuoToBeatWidgetHandler> handler;
};

TEST(DuoToBeatControllerTest, TheTargetsClimbTheListAsTheScorePassesEachDuo) {
  // With the own 7000 the list reads 9000, 8000, 7000, 100, so the first target, Cy & Di, has rank
  // 2.
  WidgetFixture f(Row("Ada", "Bo", "Car_02", 9000) + "," + Row("Cy", "Di", "Car_03", 8000) + "," +
                  Row("Ed", "Fi", "Car_01", 100));
  f.StartPlay("MATE01");
  EXPECT_EQ(f.Shown(f.handler->_duoNameText), "Cy & Di") << "the duo just above its own best of 7000";
  EXPECT_EQ(f.Shown(f.handler->_duoRankText), "2");
  EXPECT_EQ(f.Shown(f.handler->_duoScoreText), "8 000");
  EXPECT_EQ(f.Car(), "CarIcon_03_Pink");

  struct Step {
    int score;
    const char* name;
    const char* missing;
    bool visible;
  };
  // The number shown is the target's score minus the current one: 8000 - 1500 = 6500, written with
  // a space between thousands, and 9000 - 8001 = 999. A target is passed only by a higher score,
  // so 8000 against 8000 shows 0. At 9001 the top row is beaten, and the widget hides with 9000 -
  // 9001 = -1 still in its text.
  for (const Step& step : {Step{1500, "Cy & Di", "6 500", true},    // below the target
                           Step{8000, "Cy & Di", "0", true},        // level with it: still the target
                           Step{8001, "Ada & Bo", "999", true},     // past it: the next one above
                           Step{9001, "Ada & Bo", "-1", false},     // none left above: hidden as it is
                           Step{9500, "Ada & Bo", "-1", false}}) {  // hidden: nothing changes
    f.Score(step.score);
    EXPECT_EQ(f.Shown(f.handler->_duoNameText), step.name) << step.score;
    EXPECT_EQ(f.Shown(f.handler->_duoScoreText), step.missing) << step.score;
    EXPECT_EQ(f.Visible(), step.visible) << step.score;
  }
}

TEST(DuoToBeatControllerTest, ADuoWithoutAnEntryFirstTargetsTheLowestRow) {
  WidgetFixture f(Row("Ada", "Bo", "Car_02", 9000) + "," + Row("Ed", "Fi", "Car_01", 100));
  // No entry exists for this code, so the climb starts at the bottom. The stored 7000 with the
  // other mate still takes a place in the list, which puts the row of 100 at rank 3.
  f.StartPlay("NEWONE");
  EXPECT_EQ(f.Shown(f.handler->_duoNameText), "Ed & Fi");
  EXPECT_EQ(f.Shown(f.handler->_duoRankText), "3");
  EXPECT_TRUE(f.Visible());
}

TEST(DuoToBeatControllerTest, ALongOrMarkedUpNameReadsAsTypedAndAnUnknownCarShowsTheFirstCar) {
  WidgetFixture f(Row("<b>Alexandrina</b>", "Bartholomew", "NoSuchCar", 9000));
  f.StartPlay("MATE01");
  // "<b>" is 3 characters, "Alexandrina" 11 and "</b" 3, which makes 17, so the closing bracket is
  // the first character cut.
  EXPECT_EQ(f.Shown(f.handler->_duoNameText), "<b>Alexandrina</b...") << "cut to 17 characters, then escaped";
  EXPECT_EQ(f.Car(), "CarIcon_01_Pink");
}

}  // namespace
