/*
 * Paints the world as one device of a combat duo shows it, and checks that coloured objects appear
 * at the pixels where that device's camera projects them. RunPicture fixes the camera, paints and
 * projects, while SameHue and PixelsOf find an object in the picture by its colour. The camera has
 * to be placed before painting and left alone until the projection is taken, or the pixels and the
 * projected point would belong to different views. Each test paints two pictures, before and after
 * a change, and compares them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/camerarig/CameraBrain.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/window/Picture.h"
#include "platform/window/WorldPainter.h"
#include "scenarios/CombatDuoSupport.h"

namespace combat::testing {
namespace {

using platform::Color;
using platform::window::Picture;
using platform::window::ShapePalette;
using platform::window::WorldPainter;

constexpr int WIDTH = 390;
// 390 / 1080 is about 0.361, and 1920 times that is 693.3, cut to whole pixels.
constexpr int HEIGHT = 693;  // a 1080x1920 screen, whole

const Color BLUE{0x2E / 255.0f, 0x86 / 255.0f, 1};
const Color PINK{1, 0x4F / 255.0f, 0xA3 / 255.0f};

// Shading darkens a face evenly, so a colour is known by its channels over the brightest one.
bool SameHue(Color pixel, Color expected) {
  const float p = std::max({pixel.r, pixel.g, pixel.b});
  const float e = std::max({expected.r, expected.g, expected.b});
  // A very dark pixel has no reliable hue, and leaving here also avoids dividing by zero on black.
  if (p < 0.2f) return false;
  // BLUE at half brightness divides back to the same ratios, a distance of 0. White against BLUE
  // differs by about 0.82 in red and 0.47 in green, a squared distance near 0.9, far over the
  // limit.
  const float dr = pixel.r / p - expected.r / e, dg = pixel.g / p - expected.g / e, db = pixel.b / p - expected.b / e;
  return dr * dr + dg * dg + db * db < 0.01f;
}

// The bounds start inside out, so a region without pixels contains no point. Once filled they form
// an inclusive box around the pixels, not their exact outline.
struct Region {
  int count = 0;
  float meanX = 0;
  int minX = WIDTH, maxX = -1, minY = HEIGHT, maxY = -1;
  bool Contains(float x, float y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
};

Region PixelsOf(const Picture& picture, Color colour) {
  Region region;
  double sumX = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (!SameHue(picture.PixelAt(x, y), colour)) continue;
      ++region.count;
      sumX += x;
      region.minX = std::min(region.minX, x);
      region.maxX = std::max(region.maxX, x);
      region.minY = std::min(region.minY, y);
      region.maxY = std::max(region.maxY, y);
    }
  }
  // With no matching pixel the mean stays 0, so callers check count first.
  if (region.count > 0) region.meanX = static_cast<float>(sumX / region.count);
  return region;
}

struct RunPicture : CombatDuo {
  // What one device shows of the world now.
  void Paint(int device, Picture& picture) {
    // Runs as the device, so the painter sees that device's world. Clearing to black first keeps
    // old pixels out, and black never passes SameHue.
    On(device, [&] {
      SDL_SetRenderDrawColor(picture.Target().renderer, 0, 0, 0, 255);
      SDL_RenderClear(picture.Target().renderer);
      painters[device].Paint(picture.Target());
      SDL_RenderPresent(picture.Target().renderer);
    });
  }
  // Where a world point lands in the picture.
  std::optional<std::pair<float, float>> Projected(int device, platform::Vector3 world) {
    return On(device, [&]() -> std::optional<std::pair<float, float>> {
      auto camera = platform::render::Camera::Main();
      const auto screen = camera->WorldToScreenPoint(world);
      // A point level with or behind the camera has no place in the picture.
      if (screen.z <= 0) return std::nullopt;
      const float scale = static_cast<float>(WIDTH) / static_cast<float>(platform::render::Screen::Width());
      // Screen y grows upwards and picture rows grow downwards, hence the flip. On a 1080x1920
      // screen the point (540, 1440) lands at (195, 173.3). One scale serves both axes because the
      // picture keeps the screen's proportions.
      return std::pair{screen.x * scale, (static_cast<float>(platform::render::Screen::Height()) - screen.y) * scale};
    });
  }
  // The run's cameras sit where the car starts, inside it; the device's live one here stands still over the
  // road instead, so that what moves shows on the screen.
  void PlaceCamera(int device, platform::Vector3 position, platform::Vector3 euler) {
    On(device, [&] {
      auto main = platform::render::Camera::Main();
      auto& camera = *main->GetComponent<platform::camerarig::CameraBrain>()->LiveCamera();
      // With a follow or look-at target left in place, the camera could be moved away from the
      // position set below.
      camera.SetFollow({});
      camera.SetLookAt({});
      camera.GetTransform().SetPositionAndRotation(position, platform::Quaternion::Euler(euler.x, euler.y, euler.z));
    });
    // Gives the camera brain a frame to carry the new placement to the main camera before anything
    // is painted or projected.
    Step();
  }
  platform::Vector3 CarCentre(int device) {
    return On(device, [&] { return Car(device)->GetComponent<platform::physics::BoxCollider>()->GetBounds().center; });
  }

  void Step() { harness->Step(); }

  // Must stay above the painters, which are built from it; members are initialised in the order of
  // declaration.
  ShapePalette palette = ShapePalette::Load(VANTREL_DATA_DIR "/world-colours.json");
  WorldPainter painters[2] = {WorldPainter(palette), WorldPainter(palette)};
};

TEST(RunPictureTest, TheDriverSeesItsBlueCarWhereTheCameraProjectsItAndItGoesLeftWhenTiltedLeft) {
  RunPicture run;
  run.PlaceCamera(CombatDuo::DRIVER, {0, 4, -9}, {15, 0, 0});
  Picture before(WIDTH, HEIGHT);
  run.Paint(CombatDuo::DRIVER, before);
  const Region car = PixelsOf(before, BLUE);
  // Rules out a few stray pixels and makes meanX meaningful for the comparison below.
  ASSERT_GT(car.count, 50);
  const auto centre = run.Projected(CombatDuo::DRIVER, run.CarCentre(CombatDuo::DRIVER));
  ASSERT_TRUE(centre);
  EXPECT_TRUE(car.Contains(centre->first, centre->second)) << centre->first << "," << centre->second;

  run.Player(CombatDuo::DRIVER).Tilt({-0.5f, -1, 0});
  run.StepFor(0.1);
  Picture after(WIDTH, HEIGHT);
  run.Paint(CombatDuo::DRIVER, after);
  const Region moved = PixelsOf(after, BLUE);
  ASSERT_GT(moved.count, 50);
  // The mean must shift by more than 5 of the 390 columns, so a slight change in the car's outline
  // does not pass as steering.
  EXPECT_LT(moved.meanX, car.meanX - 5) << car.meanX << " -> " << moved.meanX;
}

TEST(RunPictureTest, PinkRobotsShowInPinkWhereTheyStandOnTheShootersScreen) {
  RunPicture run;
  run.PlaceCamera(CombatDuo::SHOOTER, {0, 4, 8}, {15, 180, 0});
  // Painted before the robots exist, as the control for the last check.
  Picture empty(WIDTH, HEIGHT);
  run.Paint(CombatDuo::SHOOTER, empty);
  const auto robots = run.SpawnPinkRobots();
  run.StepFor(0.5);
  Picture shot(WIDTH, HEIGHT);
  run.Paint(CombatDuo::SHOOTER, shot);
  for (const auto& robot : robots) {
    // The robot's collider centre is read on the shooter's device, the same one that painted the
    // picture.
    const auto at = run.Projected(CombatDuo::SHOOTER, run.On(CombatDuo::SHOOTER, [&] {
      return robot->GetComponent<platform::physics::BoxCollider>()->GetBounds().center;
    }));
    ASSERT_TRUE(at);
    // Projection gives fractions, while pixels are addressed by whole numbers: 173.3 becomes row
    // 173.
    const int x = static_cast<int>(at->first), y = static_cast<int>(at->second);
    EXPECT_TRUE(SameHue(shot.PixelAt(x, y), PINK)) << x << "," << y;
    EXPECT_FALSE(SameHue(empty.PixelAt(x, y), PINK)) << "the pink there is the robot's";
  }
}

}  // namespace
}  // namespace combat::testing
