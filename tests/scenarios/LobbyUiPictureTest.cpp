/*
 * Brings two devices into a paired lobby with their popups dismissed, then paints a device's
 * interface into a picture and judges it by its pixels. The screen is three times as wide and high
 * as the picture, so an element's rectangle is scaled and flipped before a pixel is looked up
 * under it. One test samples the profile backgrounds for the players' colours. The other paints
 * the same lobby with and without a label's text and takes the differing pixels to be the text.
 */
#include <cmath>
#include <string>

#include "LobbyDuoSupport.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/Picture.h"
#include "platform/window/UiPainter.h"

namespace lobby::testing {
namespace {

// A phone of 390 × 844 points at three pixels a point, painted at one pixel a point over a dark world.
constexpr int SCREEN_WIDTH = 1170;
constexpr int SCREEN_HEIGHT = 2532;
constexpr int POINTS_WIDE = 390;
constexpr int POINTS_HIGH = 844;

constexpr const char* PLAYER_PROFILE = "AppRoot/Lobby/LobbyScreen/LobbyCanvas/LobbyTab/PlayerProfile";
constexpr const char* MAIN_BUTTON_LABEL =
    "AppRoot/Lobby/LobbyScreen/LobbyCanvas/LobbyTab/MainButtonArea/MainButton/Label";

struct LobbyPicture {
  // Both devices get the size that PixelsOf() scales from; changing it in one place only would
  // shift the computed rectangles against the painted interface.
  LobbyDuo duo{2, [](int, LobbyManager&) { platform::render::Screen::SetSize(SCREEN_WIDTH, SCREEN_HEIGHT); }};
  platform::window::UiPainter painter;

  LobbyPicture() {
    duo.PairByCode(1, 0);
    duo.harness->StepFor(0.5);
    for (int device = 0; device < 2; ++device) {
      // Both players must close the popup and then validate their character, or these screens
      // would still be up when the lobby is painted. EXPECT is used because GoogleTest's fatal
      // ASSERT macros cannot be used in a constructor.
      EXPECT_TRUE(duo.Player(device).Tap("AppRoot/ScreensCanvas/PlayerJoinedPopup/Content/MainButton"));
      EXPECT_TRUE(duo.Player(device).Tap("AppRoot/ScreensCanvas/CharacterSelectionScreen/Content/ValidateButton"));
    }
    duo.harness->StepFor(1.0);
  }

  void Paint(int device, platform::window::Picture& picture) {
    SDL_Renderer* renderer = picture.Target().renderer;
    SDL_SetRenderDrawColor(renderer, 26, 26, 26, 255);  // the world, dark, behind the interface
    SDL_RenderClear(renderer);
    duo.On(device, [&] { painter.Paint(picture.Target()); });
  }
  // The element's rectangle on the device's screen, in picture pixels (y down).
  SDL_Rect PixelsOf(int device, const std::string& path) {
    // The lookup goes through the current engine, so it has to run inside On() to find this
    // device's element and not the other's.
    return duo.On(device, [&] {
      const auto rect =
          platform::CurrentEngine().Find(path)->GetComponent<platform::ui::RectTransform>()->ScreenRectangle();
      // 390 / 1170 is one third. The cast comes first because the integer division would give 0.
      const float scale = static_cast<float>(POINTS_WIDE) / SCREEN_WIDTH;
      // ScreenRectangle() counts y up from the bottom, so the top edge in the picture is the
      // screen height less the rectangle's y and height. A rectangle at y 300 with height 150
      // starts at (2532 - 300 - 150) / 3 = 694 and is 50 pixels high.
      return SDL_Rect{static_cast<int>(std::lround(rect.x * scale)),
                      static_cast<int>(std::lround((SCREEN_HEIGHT - rect.y - rect.height) * scale)),
                      static_cast<int>(std::lround(rect.width * scale)),
                      static_cast<int>(std::lround(rect.height * scale))};
    });
  }
};

// Compares each channel on its own and ignores alpha. The default tolerance of 0.03 is about 7
// steps of 255.
bool Near(platform::Color a, platform::Color b, float tolerance = 0.03f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// How a profile of this colour looks until its art exists.
platform::Color Shown(PlayerColor color) {
  return color == PlayerColor::Blue ? platform::Color(0, 0, 1) : platform::Color(1, 0.41f, 0.71f);
}

TEST(LobbyUiPictureTest, EachPhoneShowsItsOwnColourOnItsProfileAndTheMatesOnTheMatesProfile) {
  LobbyPicture lobby;
  // With equal colours the checks below would also pass if the two profiles were swapped.
  EXPECT_NE(lobby.duo.Players(0).GetLocalPlayerColor(), lobby.duo.Players(1).GetLocalPlayerColor());
  for (int device = 0; device < 2; ++device) {
    platform::window::Picture picture(POINTS_WIDE, POINTS_HIGH);
    lobby.Paint(device, picture);
    struct Profile {
      const char* path;
      PlayerColor color;
    } profiles[] = {{PLAYER_PROFILE, lobby.duo.Players(device).GetLocalPlayerColor()},
                    {MATE_PROFILE, lobby.duo.Players(device).GetMateColor()}};
    for (const auto& profile : profiles) {
      // Below the head and past the side stripe: the profile's own background.
      const SDL_Rect rect = lobby.PixelsOf(device, profile.path);
      // A quarter across and seven eighths down: for a rectangle of 80 × 80 at (20, 40) this is
      // (40, 110). The height is multiplied before it is divided, so that the integer division
      // does not turn 7 / 8 into 0.
      const int x = rect.x + rect.w / 4, y = rect.y + rect.h * 7 / 8;
      EXPECT_TRUE(Near(picture.PixelAt(x, y), Shown(profile.color)))
          << "device " << device << " " << profile.path << " at " << x << "," << y;
      // Nothing of it outside its rectangle.
      EXPECT_FALSE(Near(picture.PixelAt(x, rect.y + rect.h + 3), Shown(profile.color))) << profile.path;
    }
  }
}

TEST(LobbyUiPictureTest, TheMainButtonsTextIsDrawnInsideTheButton) {
  LobbyPicture lobby;
  const SDL_Rect button = lobby.PixelsOf(0, MAIN_BUTTON);
  platform::window::Picture with(POINTS_WIDE, POINTS_HIGH);
  lobby.Paint(0, with);
  const std::string shown = lobby.duo.Player(0).TextOf(MAIN_BUTTON);
  // An empty label would make both pictures alike, and the search for differing pixels would have
  // nothing to find.
  ASSERT_FALSE(shown.empty());
  // The same picture without the label's text: what differs is the text.
  platform::window::Picture without(POINTS_WIDE, POINTS_HIGH);
  // No step runs between the two paintings, so the interface has no frame in which to animate and
  // add differences of its own.
  lobby.duo.On(
      0, [&] { platform::CurrentEngine().Find(MAIN_BUTTON_LABEL)->GetComponent<platform::ui::Text>()->SetText(""); });
  lobby.Paint(0, without);
  int inside = 0, outside = 0;
  for (int y = 0; y < POINTS_HIGH; ++y)
    for (int x = 0; x < POINTS_WIDE; ++x) {
      if (Near(with.PixelAt(x, y), without.PixelAt(x, y), 0.1f)) continue;
      const SDL_Point point{x, y};
      // The conditional yields the counter itself, not a copy, so the increment lands on whichever
      // of the two was chosen.
      ++(SDL_PointInRect(&point, &button) ? inside : outside);
    }
  EXPECT_GT(inside, 20) << "'" << shown << "' cannot be seen on the button";
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace lobby::testing
