/*
 * Feeds made-up keyboard states to KeyControls on the simulated phones of a CombatDuo and checks
 * the gravity and the shoot finger that result. The first test reads the input and the event
 * system directly; the other two follow a key on into the car's movement and the run's shoot
 * button. Apply runs inside duo.On so that it acts on that device, and it takes the whole key
 * array, so a key is let go by applying an array without it.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/window/KeyControls.h"
#include "scenarios/CombatDuoSupport.h"

namespace combat::testing {
namespace {

using platform::window::KeyControls;
using platform::window::LEFT_PHONE_KEYS;
using platform::window::PhoneKeys;
using platform::window::RIGHT_PHONE_KEYS;

// One byte per scancode, nonzero while held, as SDL lays out its keyboard state. A new Keyboard
// starts zeroed, so nothing is held.
struct Keyboard {
  std::array<Uint8, SDL_NUM_SCANCODES> down{};
  Keyboard& Hold(SDL_Scancode key, bool held = true) {
    down[key] = held ? 1 : 0;
    return *this;
  }
};

struct KeyCase {
  const char* what;
  PhoneKeys phone;
  std::vector<SDL_Scancode> held;
  float gravityX;
  bool shooting;
};

TEST(KeyControlsTest, EachPhonesKeysTiltItAndHoldItsShootButton) {
  CombatDuo duo;
  const float tilt = KeyControls::TILT;
  const KeyCase cases[] = {
      {"nothing held stands upright", LEFT_PHONE_KEYS, {}, 0, false},
      {"D leans the left phone right", LEFT_PHONE_KEYS, {SDL_SCANCODE_D}, tilt, false},
      {"A leans it left", LEFT_PHONE_KEYS, {SDL_SCANCODE_A}, -tilt, false},
      {"both keep it upright", LEFT_PHONE_KEYS, {SDL_SCANCODE_A, SDL_SCANCODE_D}, 0, false},
      {"Left Shift holds the shoot button", LEFT_PHONE_KEYS, {SDL_SCANCODE_LSHIFT}, 0, true},
      {"the right phone's keys leave the left one alone",
       LEFT_PHONE_KEYS,
       {SDL_SCANCODE_RIGHT, SDL_SCANCODE_RSHIFT},
       0,
       false},
      {"the right arrow leans the right phone right", RIGHT_PHONE_KEYS, {SDL_SCANCODE_RIGHT}, tilt, false},
      {"the left arrow leans it left, shooting with Right Shift",
       RIGHT_PHONE_KEYS,
       {SDL_SCANCODE_LEFT, SDL_SCANCODE_RSHIFT},
       -tilt,
       true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    KeyControls controls(row.phone);
    Keyboard keyboard;
    for (SDL_Scancode key : row.held) keyboard.Hold(key);
    // Rows for both key sets run on the shooter's device: the PhoneKeys given to the controls
    // decide which keys count, not the device.
    duo.On(CombatDuo::SHOOTER, [&] { controls.Apply(keyboard.down.data()); });
    duo.harness->Step();
    duo.On(CombatDuo::SHOOTER, [&] {
      EXPECT_FLOAT_EQ(platform::input::Input::Gyro().gravity.x, row.gravityX);
      EXPECT_EQ(platform::ui::EventSystem::Current().IsPointerDown(KeyControls::SHOOT_FINGER), row.shooting);
      // The rows share one duo, so the finger must be lifted here, or a shooting row would leave
      // it down for the next. The temporary Keyboard lives until Apply has returned.
      controls.Apply(Keyboard{}.down.data());
      EXPECT_FALSE(platform::ui::EventSystem::Current().IsPointerDown(KeyControls::SHOOT_FINGER))
          << "letting go lifts the finger";
    });
    duo.harness->Step();
  }
}

TEST(KeyControlsTest, HoldingDOnTheDriversPhoneSteersTheCarRightOnBoth) {
  CombatDuo duo;
  KeyControls controls(LEFT_PHONE_KEYS);
  const auto x = [&](int device) {
    return duo.On(device, [&] { return duo.Car(device)->GetTransform().Position().x; });
  };
  // Each device has its own copy of the car, so each is measured against its own start.
  const float before[] = {x(CombatDuo::DRIVER), x(CombatDuo::SHOOTER)};
  Keyboard keyboard;
  keyboard.Hold(SDL_SCANCODE_D);
  for (int frame = 0; frame < 60; ++frame) {
    duo.On(CombatDuo::DRIVER, [&] { controls.Apply(keyboard.down.data()); });
    duo.Record();
    duo.harness->Step();
  }
  duo.StepFor(0.5);
  EXPECT_GT(x(CombatDuo::DRIVER), before[0] + 1);
  EXPECT_GT(x(CombatDuo::SHOOTER), before[1] + 1) << "the shooter's car follows";
}

TEST(KeyControlsTest, TheShootKeyHoldsTheRunsShootButtonOnTheShootersPhone) {
  CombatDuo duo;
  KeyControls controls(RIGHT_PHONE_KEYS);
  bool pressed = false;
  duo.On(CombatDuo::SHOOTER, [&] {
    duo.Find<InGameUIController>(CombatDuo::SHOOTER)->OnShootButtonStateChangedEvent.Subscribe([&](bool down) {
      pressed = down;
    });
  });
  Keyboard keyboard;
  keyboard.Hold(SDL_SCANCODE_RSHIFT);
  // One Apply is enough for the 0.2 seconds: the finger stays down until another Apply sees the
  // key up.
  duo.On(CombatDuo::SHOOTER, [&] { controls.Apply(keyboard.down.data()); });
  duo.StepFor(0.2);
  EXPECT_TRUE(pressed);
  duo.On(CombatDuo::SHOOTER, [&] { controls.Apply(Keyboard{}.down.data()); });
  duo.StepFor(0.2);
  EXPECT_FALSE(pressed);
}

}  // namespace
}  // namespace combat::testing
