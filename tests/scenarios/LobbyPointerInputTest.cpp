#include <cmath>

#include "LobbyDuoSupport.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/PointerInput.h"

namespace lobby::testing {
namespace {

// Two phones side by side in one window, each its screen at a third of its size.
constexpr SDL_Rect LEFT_PHONE{0, 0, 360, 640};
constexpr SDL_Rect RIGHT_PHONE{380, 0, 360, 640};

SDL_Event Mouse(Uint32 type, SDL_Point at) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = at.x;
  event.button.y = at.y;
  return event;
}

// The window pixel over the centre of a device's element, on a phone drawn at this rectangle.
SDL_Point WindowPixelOf(LobbyDuo& duo, int device, const char* path, SDL_Rect phone) {
  return duo.On(device, [&] {
    const auto center =
        platform::CurrentEngine().Find(path)->GetComponent<platform::ui::RectTransform>()->ScreenRectangle().Center();
    const float scale = static_cast<float>(phone.w) / static_cast<float>(platform::render::Screen::Width());
    return SDL_Point{
        phone.x + static_cast<int>(center.x * scale),
        phone.y + static_cast<int>((static_cast<float>(platform::render::Screen::Height()) - center.y) * scale)};
  });
}

TEST(LobbyPointerInputTest, AClickOnTheJoinButtonOfThePairingScreenJoinsTheMate) {
  LobbyDuo duo;
  duo.WaitInLobby(0);
  duo.WaitInLobby(1);
  duo.TypeCode(1, duo.Code(0));
  platform::window::PointerInput left(duo.harness->GetDevice(0), LEFT_PHONE);
  platform::window::PointerInput right(duo.harness->GetDevice(1), RIGHT_PHONE);
  const SDL_Point join = WindowPixelOf(duo, 1, JOIN_BUTTON, RIGHT_PHONE);
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    const SDL_Event event = Mouse(type, join);
    EXPECT_FALSE(left.Handle(event));
    EXPECT_TRUE(right.Handle(event));
    duo.harness->Step();
  }
  duo.WaitUntil([&] { return duo.BothSeeTheirMate(); }, "both see their mate");
}

}  // namespace
}  // namespace lobby::testing
