/*
 * Checks how a boss's materials are coloured: at once by SetColor, or by SwapColor, which shows
 * the opposite colour, waits, then runs a transition. BossBody builds the scene and wakes it, and
 * the tests step frames and read shader values back from the renderer. The holder supplies the
 * materials for a renderer, so a swapper whose renderer is not in the holder's list changes
 * nothing and logs an error.
 */
#include <gtest/gtest.h>

#include <memory>

#include "combat/BossColorSwapper.h"
#include "combat/BossMaterialHolder.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace platform::testing {
namespace {

using render::Material;
using render::MeshRenderer;

constexpr const char* NO_MATERIALS = "BossMaterialHolder : No materials available, check lists";

// A boss body of two materials, its holder and its swapper, woken together: the delay 0.5 s and the swap
// 1 s of real time; material 0 runs its transition from 0.2 to 0.8, material 1 from 1 to 0.
struct BossBody {
  BossBody() {
    auto shader = std::make_shared<const render::Shader>(render::Shader{"Boss", {}});
    auto root = SceneObject::Create("Boss");
    // The object stays inactive until its components have their settings and references, so waking
    // finds them filled in.
    root->SetActive(false);
    root->GetTransform().SetPosition({3, 2, 1});
    auto base = SceneObject::Create("GradientBase", root);
    base->GetTransform().SetPosition({1, 0, 1});
    mesh = SceneObject::Create("Body", root)->AddComponent<MeshRenderer>();
    mesh->SetSharedMaterials({Material::Create("Halftone", shader), Material::Create("Trim", shader)});
    holder = root->AddComponent<BossMaterialHolder>();
    holder->bossMeshes = {mesh};
    swapper = root->AddComponent<BossColorSwapper>();
    swapper->_meshRenderer = mesh;
    swapper->_bossMaterialHolder = holder;
    // One start and end pair per material, in the order of the renderer's materials.
    swapper->_matInfos = {{0.2f, 0.8f}, {1, 0}};
    swapper->_transitionBase = base;
    swapper->_animationDelay = 0.5f;
    swapper->_transitionDuration = 1;
    root->SetActive(true);
  }
  // Looks the materials up at the time of the call, because the renderer's originals are replaced
  // by copies.
  float Value(int material, const char* name) { return mesh->SharedMaterials()[material]->GetFloat(name); }
  void FramesFor(double seconds) {
    // The small margin absorbs rounding in the summed steps, so 0.4 s gives 20 frames and not 21.
    for (double t = 0; t < seconds - 1e-9; t += 0.02) fixture.Frame(0.02);
  }

  // Declared before the references, so it is built first and destroyed after they are released.
  DeviceFixture fixture;
  Ref<MeshRenderer> mesh;
  Ref<BossMaterialHolder> holder;
  Ref<BossColorSwapper> swapper;
};

TEST(BossColorSwapperTest, SetColorShowsTheColourAndTheTransitionStartAtOnce) {
  BossBody boss;
  boss.swapper->SetColor(PlayerColor::Blue);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(boss.Value(i, BossColorSwapper::ColorSwap), 1);
    EXPECT_EQ(boss.Value(i, BossColorSwapper::BorderColorSwap), 1);
    EXPECT_EQ(boss.mesh->SharedMaterials()[i]->GetVector(BossColorSwapper::GradientStartPosition),
              (render::ShaderVector{2, 2, 0, 0}));
  }
  EXPECT_FLOAT_EQ(boss.Value(0, BossColorSwapper::Transition), 0.2f);
  EXPECT_FLOAT_EQ(boss.Value(1, BossColorSwapper::Transition), 1);
  EXPECT_TRUE(boss.mesh->SharedMaterials()[0]->IsInstance()) << "the boss colours its own copies";
}

TEST(BossColorSwapperTest, ASwapShowsTheOppositeThenRunsOnRealTimeEvenWhenTheGameStands) {
  BossBody boss;
  // Game time stands still from here on, so any progress seen below must come from real time.
  CurrentTime().SetTimeScale(0);
  boss.swapper->SwapColor(PlayerColor::Pink);
  EXPECT_EQ(boss.Value(0, BossColorSwapper::ColorSwap), 1) << "Blue first";
  boss.FramesFor(0.4);
  EXPECT_FLOAT_EQ(boss.Value(0, BossColorSwapper::Transition), 0.2f) << "still in the delay";
  // During the delay this value must not even be written, which reading a 0 could not prove.
  EXPECT_FALSE(boss.mesh->SharedMaterials()[0]->WasSet(BossColorSwapper::CleanOrDamaged));
  boss.FramesFor(0.6);  // half-way through the swap
  // One second has passed: the 0.5 s delay and half of the swap. Material 0 is at 0.2 + 0.6 * 0.5
  // = 0.5 and material 1 at 1 - 0.5 = 0.5; the tolerances allow for whole frames.
  EXPECT_NEAR(boss.Value(0, BossColorSwapper::Transition), 0.5f, 0.03f);
  EXPECT_NEAR(boss.Value(1, BossColorSwapper::Transition), 0.5f, 0.05f);
  EXPECT_NEAR(boss.Value(0, BossColorSwapper::CleanOrDamaged), 0.5f, 0.05f);
  boss.FramesFor(0.6);
  // At 1.6 s the swap, which ends at 1.5 s, is over, so the end values must be reached exactly.
  EXPECT_FLOAT_EQ(boss.Value(0, BossColorSwapper::Transition), 0.8f);
  EXPECT_FLOAT_EQ(boss.Value(1, BossColorSwapper::Transition), 0);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(boss.Value(i, BossColorSwapper::CleanOrDamaged), 1);
    EXPECT_EQ(boss.Value(i, BossColorSwapper::HasEmissive), 0);
    // Tells a 0 that was written from one that was there by default.
    EXPECT_TRUE(boss.mesh->SharedMaterials()[i]->WasSet(BossColorSwapper::HasEmissive));
  }
}

TEST(BossColorSwapperTest, ColoursConvertToTheShadersValues) {
  struct Case {
    PlayerColor color;
    float value;
    bool warned;
  };
  for (const Case& c :
       {Case{PlayerColor::Pink, 0, false}, Case{PlayerColor::Blue, 1, false}, Case{PlayerColor::Undefined, 0, true}}) {
    // A new device per case gives an empty log, so the warning of one case cannot count for
    // another.
    DeviceFixture fixture;
    EXPECT_EQ(BossColorSwapper::PlayerColorToFloat(c.color), c.value);
    EXPECT_EQ(fixture.device.GetLog().Contains(
                  LogType::Warning,
                  "BossColorSwapper::PlayerColorToFloat : cannot convert PlayerColor Undefined to float, returning 0"),
              c.warned);
  }
}

TEST(BossColorSwapperTest, AHolderWithoutRenderersOrARendererNotHeldColoursNothing) {
  {
    BossBody boss;
    auto stranger = SceneObject::Create("Stranger")->AddComponent<MeshRenderer>();
    // Replaced after waking, so the swapper looks its renderer up in the holder at the moment it
    // colours.
    boss.swapper->_meshRenderer = stranger;
    boss.swapper->SetColor(PlayerColor::Blue);
    EXPECT_TRUE(boss.fixture.device.GetLog().Contains(LogType::Error,
                                                      "BossMaterialHolder : no materials for the "
                                                      "renderer of Stranger"));
    EXPECT_FALSE(boss.mesh->SharedMaterials()[0]->WasSet(BossColorSwapper::ColorSwap));
  }
  // The block above has closed and taken its device with it, so this log holds only what the empty
  // holder reports.
  DeviceFixture fixture;
  auto holder = SceneObject::Create("EmptyBoss")->AddComponent<BossMaterialHolder>();
  EXPECT_FALSE(holder->GetBossMaterials());
  EXPECT_TRUE(fixture.device.GetLog().Contains(LogType::Error, NO_MATERIALS));
}

}  // namespace
}  // namespace platform::testing
