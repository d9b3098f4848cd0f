/*
 * Follows one decal through its whole life by reading the property block of its renderer: the glow
 * colour is picked from the local player's colour, the blend rises to 1, then the alpha falls to 0
 * and the object is switched off.
 */
#include <gtest/gtest.h>

#include <variant>

#include "combat/DecalLifeTime.h"
#include "online/PlayersManager.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace {

using platform::Color;

class DecalLifeTimeTest : public ::testing::Test {
 protected:
  platform::render::MaterialPropertyBlock Block() const {
    platform::render::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    return block;
  }
  Color ColorOf(const char* name) const {
    // Copied, because the block is a temporary that is gone after this line; at() throws if the
    // property was never set.
    const auto values = Block().Values();
    return std::get<Color>(values.at(name));
  }
  void RunFor(double seconds) {
    // The small margin absorbs rounding in the summed time, so that 0.25 s is 15 frames and not
    // 16.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) fixture.Frame();
  }

  platform::testing::DeviceFixture fixture;
  platform::Ref<platform::SceneObject> object = platform::SceneObject::Create("Decal");
  platform::Ref<platform::render::MeshRenderer> renderer = object->AddComponent<platform::render::MeshRenderer>();
};

TEST_F(DecalLifeTimeTest, ADecalGlowsInTheLocalColourBlendsInThenFadesOutAndGoes) {
  PlayersManager::Instance().SetLocalPlayerColor(PlayerColor::Blue);
  object->SetActive(false);
  auto decal = object->AddComponent<DecalLifeTime>();
  decal->decal = renderer;
  decal->blueEmissive = {0, 0, 1, 1};
  decal->pinkEmissive = {1, 0, 1, 1};
  // The blend takes 0.5 s and the fade 1 s after it. The checks fall at 0.25 s (blend 0.5), 0.55 s
  // (alpha near 1), 1.05 s (alpha near 0.5) and 1.65 s, past the end at 1.5 s.
  decal->blackMarkLifeTime = 0.5f;
  decal->decalLifeTime = 1;
  decal->playOnAwake = true;
  object->SetActive(true);

  EXPECT_EQ(ColorOf(DecalLifeTime::EMISSION_COLOR).b, 1) << "a blue player's device";
  EXPECT_EQ(ColorOf(DecalLifeTime::EMISSION_COLOR).r, 0);
  EXPECT_EQ(Block().GetFloat(DecalLifeTime::EMISSIVE_BLEND), 0);
  RunFor(0.25);
  EXPECT_NEAR(Block().GetFloat(DecalLifeTime::EMISSIVE_BLEND), 0.5f, 0.05f);
  RunFor(0.3);
  EXPECT_EQ(Block().GetFloat(DecalLifeTime::EMISSIVE_BLEND), 1);
  EXPECT_NEAR(ColorOf(DecalLifeTime::BASE_COLOR).a, 1, 0.1f);
  RunFor(0.5);
  EXPECT_NEAR(ColorOf(DecalLifeTime::BASE_COLOR).a, 0.5f, 0.1f);
  EXPECT_TRUE(object->ActiveSelf());
  RunFor(0.6);
  EXPECT_EQ(ColorOf(DecalLifeTime::BASE_COLOR).a, 0);
  EXPECT_FALSE(object->ActiveSelf());
}

}  // namespace
