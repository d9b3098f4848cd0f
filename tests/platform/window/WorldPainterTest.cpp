/*
 * Places coloured boxes in front of or behind a camera at the origin, paints them into a small
 * picture and checks which colour arrives. The scene struct sets up the camera and palette, a test
 * adds boxes and then makes its painter from that palette. Most checks read the centre pixel with
 * its shading divided out, so they compare hue and not brightness.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/EngineTestSupport.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/window/Picture.h"
#include "platform/window/WorldPainter.h"

namespace platform::testing {
namespace {

using window::Picture;
using window::ShapePalette;
using window::WorldPainter;

constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};

std::shared_ptr<const render::Shader> PlainShader() {
  return std::make_shared<render::Shader>(render::Shader{"Plain", {}});
}

// A camera at the origin looking down +z, and boxes straight ahead of it.
struct WorldScene {
  WorldScene() {
    auto camera = SceneObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<render::Camera>();
    palette.SetColour("Red", RED);
    palette.SetColour("Green", GREEN);
  }
  // The palette is matched by the material's name, here "Red", and not by the object's name
  // "RedBox". The box gets its size from the collider alone.
  void Box(const std::string& material, float distance, float size) {
    auto box = SceneObject::Create(material + "Box");
    box->GetTransform().SetPosition({0, 0, distance});
    box->AddComponent<physics::BoxCollider>()->size = {size, size, size};
    box->AddComponent<render::MeshRenderer>()->SetSharedMaterial(render::Material::Create(material, PlainShader()));
  }
  // The colour at the centre, its shading taken out by the brightest channel.
  Color Centre(WorldPainter& painter) {
    SDL_SetRenderDrawColor(picture.Target().renderer, 0, 0, 0, 255);
    SDL_RenderClear(picture.Target().renderer);
    painter.Paint(picture.Target());
    SDL_RenderPresent(picture.Target().renderer);
    const Color pixel = picture.PixelAt(picture.Width() / 2, picture.Height() / 2);
    // Dividing by the brightest channel turns a shaded red such as (0.6, 0, 0) into (1, 0, 0). The
    // tiny floor avoids a division by zero, so a centre where nothing was drawn stays black and
    // fails the comparison.
    const float top = std::max({pixel.r, pixel.g, pixel.b, 1e-6f});
    return {pixel.r / top, pixel.g / top, pixel.b / top, 1};
  }

  // Declared first, so it is built before the palette and the picture and destroyed after them.
  DeviceFixture fixture;
  ShapePalette palette;
  Picture picture{108, 192};
};

void ExpectColour(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 0.05f);
  EXPECT_NEAR(actual.g, expected.g, 0.05f);
  EXPECT_NEAR(actual.b, expected.b, 0.05f);
}

// Both boxes cover the centre, and the far one even looks larger: its front is 8 wide at distance
// 16, the near one's 1 wide at 4.5. Running both creation orders rules out a result that merely
// follows drawing order.
TEST(WorldPainterTest, TheNearerShapeCoversTheFartherWhicheverCameFirst) {
  for (const bool nearFirst : {true, false}) {
    SCOPED_TRACE(nearFirst ? "near box made first" : "far box made first");
    WorldScene scene;
    if (nearFirst) scene.Box("Red", 5, 1);
    scene.Box("Green", 20, 8);
    if (!nearFirst) scene.Box("Red", 5, 1);
    WorldPainter painter(scene.palette);
    ExpectColour(scene.Centre(painter), RED);
  }
}

TEST(WorldPainterTest, AShapeNobodyColouredIsMagentaWithOneWarningNamingIt) {
  WorldScene scene;
  scene.Box("Mystery", 5, 1);
  WorldPainter painter(scene.palette);
  ExpectColour(scene.Centre(painter), {1, 0, 1, 1});
  // A second paint with the same painter; the warning must not be repeated.
  scene.Centre(painter);
  const auto& entries = Device::Current().GetLog().Entries();
  const auto warnings = std::count_if(entries.begin(), entries.end(), [](const LogEntry& entry) {
    return entry.type == LogType::Warning && entry.message.find("'Mystery'") != std::string::npos;
  });
  EXPECT_EQ(warnings, 1);
}

TEST(WorldPainterTest, ABoxBehindTheCameraDrawsNothing) {
  WorldScene scene;
  scene.Box("Red", -5, 1);
  WorldPainter painter(scene.palette);
  SDL_SetRenderDrawColor(scene.picture.Target().renderer, 0, 0, 0, 255);
  SDL_RenderClear(scene.picture.Target().renderer);
  painter.Paint(scene.picture.Target());
  SDL_RenderPresent(scene.picture.Target().renderer);
  // Samples the whole picture on an 8-pixel grid instead of just the centre, because a wrongly
  // projected box could land anywhere. The box is red, so the red channel is enough.
  for (int y = 0; y < scene.picture.Height(); y += 8) {
    for (int x = 0; x < scene.picture.Width(); x += 8) ASSERT_EQ(scene.picture.PixelAt(x, y).r, 0) << x << "," << y;
  }
}

}  // namespace
}  // namespace platform::testing
