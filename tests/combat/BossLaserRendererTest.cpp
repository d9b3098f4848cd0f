/*
 * Checks the laser beam's life: it widens while its end travels outwards, holds, and fades once,
 * with the glow parts following in transparency. Beam sets up the line, two glow children and the
 * timings, and the tests step frames and read the line as the scripted player sees it.
 * Deactivating puts the line back to its start, and reactivating plays it anew.
 */
#include <gtest/gtest.h>

#include <memory>

#include "combat/BossLaserRenderer.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/render/MeshRenderer.h"
#include "platform/sim/ScriptedPlayer.h"

namespace platform::testing {
namespace {

using render::Material;

// A beam that starts inactive, as on the boss's template: it appears over 0.2 s, reaches its end in 0.4 s,
// holds 0.5 s and fades over 0.3 s, at full width 2.
struct Beam {
  Beam() {
    auto shader = std::make_shared<const render::Shader>(render::Shader{"Laser", {}});
    auto boss = SceneObject::Create("Boss");
    object = SceneObject::Create("Laser", boss);
    // Kept inactive, so a test decides when the beam starts, after all timings and references are
    // in place.
    object->SetActive(false);
    auto line = object->AddComponent<render::LineRenderer>();
    // Point 0 is the base and point 1 the end that travels.
    line->SetPositionCount(2);
    line->SetSharedMaterial(Material::Create("Beam", shader));
    for (const char* part : {"Inner", "Outer"}) {
      auto glow = SceneObject::Create(part, object)->AddComponent<render::MeshRenderer>();
      glow->SetSharedMaterial(Material::Create(part, shader));
    }
    laser = object->AddComponent<BossLaserRenderer>();
    laser->_attackUpTiming = 0.2f;
    laser->_propagationTiming = 0.4f;
    laser->_hoverTiming = 0.5f;
    laser->_fadeOutTiming = 0.3f;
    laser->_laserMaxWidth = 2;
    laser->_laserBase = {0, 1, 0};
    laser->_laserEnd = {0, 1, 40};
    laser->_baseLaserInner = object->FindChild("Inner");
    laser->_baseLaserOuter = object->FindChild("Outer");
  }
  float Transparency(const char* part = nullptr) {
    // With no part named it reads the line itself. The explicit Ref to the base type gives both
    // branches of the choice a common type.
    auto renderer = part ? object->FindChild(part)->GetComponent<render::MeshRenderer>()
                         : Ref<render::Renderer>(object->GetComponent<render::LineRenderer>());
    return renderer->SharedMaterial()->GetFloat(BossLaserRenderer::Transparency);
  }
  void FramesFor(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.02) fixture.Frame(0.02);
  }

  // Has to stay above player, which is constructed from its device.
  DeviceFixture fixture;
  sim::ScriptedPlayer player{fixture.device};
  Ref<SceneObject> object;
  Ref<BossLaserRenderer> laser;
};

TEST(BossLaserRendererTest, ABeamGrowsHoldsAndFadesOnce) {
  Beam beam;
  beam.object->SetActive(true);
  beam.FramesFor(0.1);
  auto line = beam.player.Line("Boss/Laser");
  ASSERT_TRUE(line.found);
  EXPECT_NEAR(line.width, 1, 0.15f) << "half-way up";
  // Width and reach grow side by side: after 0.1 s the width is half of 2, and the end is a
  // quarter of the way to 40, so at 10.
  EXPECT_NEAR(line.points[1].z, 10, 1.5f) << "a quarter of the way out";
  beam.FramesFor(0.4);
  line = beam.player.Line("Boss/Laser");
  EXPECT_EQ(line.width, 2);
  EXPECT_EQ(line.points[1], (Vector3{0, 1, 40}));
  EXPECT_EQ(beam.Transparency(), 1);
  EXPECT_EQ(beam.Transparency("Inner"), 1);
  // Counting the hold from the end of the growth at 0.4 s, the fade runs from 0.9 to 1.2 s. This
  // step reaches 0.95 s and the next one 1.25 s.
  beam.FramesFor(0.45);  // into the fade
  EXPECT_LT(beam.player.Line("Boss/Laser").width, 2);
  EXPECT_LT(beam.Transparency("Outer"), 1);
  beam.FramesFor(0.3);
  EXPECT_EQ(beam.player.Line("Boss/Laser").width, 0);
  // The cast is needed because a braced list in a range-for must have elements of one type, and a
  // bare nullptr has its own. The null entry stands for the line.
  for (const char* part : {static_cast<const char*>(nullptr), "Inner", "Outer"}) EXPECT_EQ(beam.Transparency(part), 0);
  beam.FramesFor(1);
  // The faded beam keeps its full length at width 0; the end goes back only on deactivation.
  EXPECT_EQ(beam.player.Line("Boss/Laser").points[1], (Vector3{0, 1, 40})) << "the beam stays out until put away";
}

TEST(BossLaserRendererTest, DeactivatingHalfWayResetsAndReactivatingReplaysFromTheStart) {
  Beam beam;
  beam.object->SetActive(true);
  // At 0.3 s the width is full but the end is still on its way, so the reset is tested in the
  // middle of the growth.
  beam.FramesFor(0.3);
  beam.object->SetActive(false);
  // Put away, the line is not drawn: read it from its renderer.
  auto renderer = beam.object->GetComponent<render::LineRenderer>();
  EXPECT_EQ(renderer->widthMultiplier, 0);
  // The end is back on the base, so the next activation starts with a beam of no length.
  EXPECT_EQ(renderer->GetPosition(1), (Vector3{0, 1, 0}));
  EXPECT_EQ(beam.Transparency(), 0);
  // The inner part reads 1 after the reset, unlike the line, which reads 0.
  EXPECT_EQ(beam.Transparency("Inner"), 1);
  beam.FramesFor(1);
  EXPECT_EQ(renderer->widthMultiplier, 0) << "stopped while away";
  beam.object->SetActive(true);
  beam.FramesFor(0.1);
  const auto line = beam.player.Line("Boss/Laser");
  ASSERT_TRUE(line.found);
  // The same figures as 0.1 s into a first run, which shows that nothing of the broken-off run is
  // left.
  EXPECT_NEAR(line.width, 1, 0.15f);
  EXPECT_NEAR(line.points[1].z, 10, 1.5f);
}

TEST(BossLaserRendererTest, TheBeamUsesAndDestroysItsOwnMaterialCopies) {
  Beam beam;
  beam.object->SetActive(true);
  auto material = beam.object->GetComponent<render::LineRenderer>()->SharedMaterial();
  EXPECT_TRUE(material->IsInstance());
  Destroy(beam.object);
  beam.fixture.Frame();
  // The reference turns false once its material is destroyed, so the copy goes with the beam and
  // does not pile up with every laser.
  EXPECT_FALSE(material);
}

}  // namespace
}  // namespace platform::testing
