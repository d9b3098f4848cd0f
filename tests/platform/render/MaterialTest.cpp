/*
 * Checks how materials hold named values, how a renderer takes private copies of shared materials,
 * and how a texture checks its pixel data. The material tests share one small shader whose
 * declared properties decide which names count as known. Global shader values belong to the
 * current device, so that test builds two devices and switches between them by scope.
 */
#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"

namespace platform::testing {
namespace {

// `_Saturation` is left out on purpose: the tests below need a name that HasProperty denies and
// that draws a warning when set.
std::shared_ptr<const render::Shader> CarShader() {
  return std::make_shared<render::Shader>(render::Shader{"Car",
                                                         {{"_PlayerColorSwap", render::ShaderPropertyType::Float},
                                                          {"_HasEmissive", render::ShaderPropertyType::Int},
                                                          {"_BaseColor", render::ShaderPropertyType::Color}}});
}

TEST(MaterialTest, TakingMaterialsGivesTheRendererItsOwnCopiesOnce) {
  DeviceFixture fixture;
  auto shared = render::Material::Create("CarBody", CarShader());
  shared->SetFloat("_PlayerColorSwap", 0);
  auto object = SceneObject::Create("Car");
  auto renderer = object->AddComponent<render::MeshRenderer>();
  // The same material fills both slots, so the checks can tell one copy per slot from one copy per
  // distinct material.
  renderer->SetSharedMaterials({shared, shared});

  auto first = renderer->Materials();
  auto again = renderer->Materials();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_TRUE(first[0] == again[0]) << "copies are made once";
  EXPECT_FALSE(first[0] == first[1]) << "one copy per slot";
  EXPECT_EQ(first[0]->Name(), "CarBody (Instance)");
  first[0]->SetFloat("_PlayerColorSwap", 1);
  EXPECT_FLOAT_EQ(shared->GetFloat("_PlayerColorSwap"), 0) << "the shared material is untouched";
  EXPECT_FLOAT_EQ(renderer->SharedMaterial()->GetFloat("_PlayerColorSwap"), 1) << "the slot holds the copy";

  fixture.engine.Destroy(object);
  // The copies are checked after a whole frame has followed Destroy. The test still holds
  // references to them, yet these then read as false.
  fixture.Frame();
  EXPECT_FALSE(first[0]) << "copies go with their renderer";
  EXPECT_FALSE(first[1]);
  EXPECT_TRUE(shared);
}

TEST(MaterialTest, ValuesAreKeptByNameAndReachableById) {
  DeviceFixture fixture;
  auto material = render::Material::Create("Body", CarShader());
  int id = render::Shader::PropertyToID("_HasEmissive");
  EXPECT_TRUE(material->HasProperty("_HasEmissive"));
  EXPECT_TRUE(material->HasProperty(id));
  EXPECT_FALSE(material->HasProperty("_Saturation"));
  material->SetInt(id, 1);
  material->SetColor("_BaseColor", Color::Red());
  EXPECT_EQ(material->GetInt("_HasEmissive"), 1);
  EXPECT_TRUE(material->WasSet("_HasEmissive"));
  EXPECT_EQ(material->GetColor("_BaseColor"), Color::Red());
  // Two values were set, one through the id and one by name; `_PlayerColorSwap` is declared but
  // was not set, so it is not counted.
  EXPECT_EQ(material->Values().size(), 2u);

  material->SetFloat("_Saturation", 0);
  material->SetFloat("_Saturation", 1);
  EXPECT_EQ(fixture.device.GetLog().Count(LogType::Warning), 1) << "an undeclared value is reported once";
  EXPECT_FLOAT_EQ(material->GetFloat("_Saturation"), 1);

  render::Material::Destroy(material);
  // The reference outlives the material, and using it logs an error rather than throwing.
  material->SetFloat("_PlayerColorSwap", 1);
  EXPECT_TRUE(fixture.device.GetLog().Contains(LogType::Error, "destroyed"));
}

TEST(MaterialTest, GlobalValuesArePerDevice) {
  Device a{DeviceConfig{.name = "A"}};
  Device b{DeviceConfig{.name = "B"}};
  {
    // The inner block ends this scope before the one for the second device begins, so the value is
    // written on A and read on B.
    Device::Scope scope(a);
    render::Shader::SetGlobalFloat("_GameplayObjectsCameraFarPlane", 300);
  }
  Device::Scope scope(b);
  EXPECT_FLOAT_EQ(render::Shader::GetGlobalFloat("_GameplayObjectsCameraFarPlane"), 0);
}

TEST(TextureTest, PixelsMustMatchTheSize) {
  DeviceFixture fixture;
  auto texture = std::make_shared<render::Texture2D>(2, 2, render::TextureFormat::RGBA32, "Avatar");
  // Four pixels of 4 bytes need 16 bytes, so 15 is refused and the 16 below are taken.
  EXPECT_THROW(texture->LoadRawTextureData(std::vector<std::uint8_t>(15)), std::invalid_argument);
  texture->LoadRawTextureData(std::vector<std::uint8_t>(16, 7));
  auto sprite = texture->CreateSprite();
  EXPECT_EQ(sprite->name, "Avatar");
  EXPECT_FLOAT_EQ(sprite->width, 2);
  EXPECT_EQ(sprite->texture, texture);
  EXPECT_THROW(render::Texture2D(0, 4), std::invalid_argument);
}

}  // namespace
}  // namespace platform::testing
