/*
 * Feeds hand-made SDL mouse events to a PointerInput and checks the pointer events that reach a
 * component in the scene. The input turns window pixels into screen points, flips y, and sends the
 * result on through the device to the event system. For each case the test compares which events
 * were taken, what the component recorded, and whether the pointer is still down at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/UiTestSupport.h"
#include "platform/window/PointerInput.h"

namespace platform::window {
namespace {

// Writes each pointer event with the screen point it came at, as "down 1,1999".
class PointJournal : public Component,
                     public ui::IPointerDownHandler,
                     public ui::IPointerUpHandler,
                     public ui::IBeginDragHandler,
                     public ui::IDragHandler {
 public:
  // Must be set before the first event, since Note writes through it without a check.
  std::vector<std::string>* journal = nullptr;

  void OnPointerDown(ui::PointerEventData& data) override { Note("down", data); }
  void OnPointerUp(ui::PointerEventData& data) override { Note("up", data); }
  // Left out of the journal, so a drag shows up there as its "drag" entries alone.
  void OnBeginDrag(ui::PointerEventData&) override {}
  void OnDrag(ui::PointerEventData& data) override { Note("drag", data); }

 private:
  void Note(const char* what, const ui::PointerEventData& data) {
    // Rounding to whole numbers gives text that can be compared exactly.
    journal->push_back(std::string(what) + " " + std::to_string(std::lround(data.position.x)) + "," +
                       std::to_string(std::lround(data.position.y)));
  }
};

SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}
SDL_Event Down(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  return Button(SDL_MOUSEBUTTONDOWN, x, y, button);
}
SDL_Event Up(int x, int y) {
  return Button(SDL_MOUSEBUTTONUP, x, y);
}
// The state is the set of buttons held during the move. The default means the left one is down,
// and 0 means that none is.
SDL_Event Move(int x, int y, Uint32 state = SDL_BUTTON_LMASK) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.state = state;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

// The fixture's 1000 × 2000 screen shown at half size at (200, 50) in the window: the window pixel (x, y)
// has its centre on the screen point (2 (x - 200) + 1, 2000 - 2 (y - 50) - 1).
TEST(PointerInputTest, MouseEventsBecomeTheDevicesPointerEventsAtTheScreenPointUnderThem) {
  // For the drag, (450, 550) becomes 2 × 250 + 1 = 501 and 2000 - 2 × 500 - 1 = 999. Its release
  // is ten pixels lower than the last move, so a drag to 979 comes before the up. Past the left
  // edge the point goes negative, as 2 × (100 - 200) + 1 = -199. A move without the button ends a
  // press whose release was not seen, and the late release is then not taken.
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<bool> taken;
    std::vector<std::string> journal;
    bool downAfter;
  } cases[] = {
      {"press at the top-left pixel", {Down(200, 50)}, {true}, {"down 1,1999"}, true},
      {"press at the bottom-right pixel", {Down(699, 1049)}, {true}, {"down 999,1"}, true},
      {"press beside the phone", {Down(199, 500), Down(700, 500), Down(300, 1050)}, {false, false, false}, {}, false},
      {"right button", {Down(300, 500, SDL_BUTTON_RIGHT)}, {false}, {}, false},
      {"move with no finger down", {Move(300, 500), Move(300, 500, 0)}, {false, false}, {}, false},
      {"click", {Down(450, 550), Up(450, 550)}, {true, true}, {"down 501,999", "up 501,999"}, false},
      {"drag",
       {Down(450, 550), Move(470, 550), Up(470, 560)},
       {true, true, true},
       {"down 501,999", "drag 541,999", "drag 541,979", "up 541,979"},
       false},
      {"drag past the phone's edge",
       {Down(210, 550), Move(100, 550), Up(100, 550)},
       {true, true, true},
       {"down 21,999", "drag -199,999", "up -199,999"},
       false},
      {"release outside the window, seen at the next move",
       {Down(450, 550), Move(450, 550, 0), Up(450, 550)},
       {true, true, false},
       {"down 501,999", "up 501,999"},
       false},
      {"second press while down", {Down(450, 550), Down(460, 560)}, {true, false}, {"down 501,999"}, true},
  };
  for (const auto& c : cases) {
    // A new fixture for each case keeps a press left down in one from reaching the next.
    testing::UiFixture fixture;
    std::vector<std::string> journal;
    auto canvas = fixture.MakeCanvas("Canvas");
    // The rectangle reaches well past the 1000 × 2000 screen on all sides, so a press anywhere on
    // the phone lands on the recorder.
    fixture.MakeRect("Everywhere", canvas, -1000, -1000, 3000, 4000)->AddComponent<PointJournal>()->journal = &journal;
    // The phone covers window columns 200 to 699 and rows 50 to 1049, which is why 199, 700 and
    // row 1050 are refused as places to press.
    PointerInput input(fixture.device, {200, 50, 500, 1000});
    std::vector<bool> taken;
    for (const auto& event : c.events) taken.push_back(input.Handle(event));
    EXPECT_EQ(taken, c.taken) << c.name;
    EXPECT_EQ(journal, c.journal) << c.name;
    EXPECT_EQ(fixture.Events().IsPointerDown(0), c.downAfter) << c.name;
  }
}

}  // namespace
}  // namespace platform::window
