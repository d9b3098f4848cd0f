#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RunDuoSupport.h"
#include "platform/json/EnumNames.h"
#include "platform/render/SpriteRenderer.h"

namespace run::testing {
namespace {

std::string Head(PlayerCharacter character, PlayerColor color) {
  return "Head_" + platform::EnumToString(character) + "_" + platform::EnumToString(color);
}

// The cut-scene's heads and bubbles are drawn when the intro starts, each phone's own player first and then
// its mate, though the scene was built before there was a mate.
TEST(IntroIconsTest, TheIntroShowsEachPhonesPlayerAndItsMate) {
  RunDuo duo;
  duo.PassTutorial();
  duo.StartRun();
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    const int mate = 1 - device;
    const auto [heads, bubbles] = duo.On(device, [&] {
      auto& cutscene = duo.Cutscene(device);
      std::vector<std::string> headNames, bubbleNames;
      for (const auto& head : cutscene.playerHeads)
        headNames.push_back(head->GetComponent<platform::render::SpriteRenderer>()->SpriteName());
      for (const auto& bubble : cutscene.playerBubbles)
        bubbleNames.push_back(bubble->GetComponent<platform::render::SpriteRenderer>()->SpriteName());
      return std::pair(headNames, bubbleNames);
    });
    const auto look = [&](int player) {
      return Head(duo.Players(player).GetLocalPlayerSafeCharacter(), duo.Players(player).GetLocalPlayerColor());
    };
    EXPECT_EQ(heads, (std::vector<std::string>{look(device), look(mate)}));
    EXPECT_EQ(bubbles,
              (std::vector<std::string>{"Bubble_" + platform::EnumToString(duo.Players(device).GetLocalPlayerColor()),
                                        "Bubble_" + platform::EnumToString(duo.Players(mate).GetLocalPlayerColor())}));
  }
}

}  // namespace
}  // namespace run::testing
