/*
 * Creates an object by template name on one device and checks that it is recorded there and
 * appears on the other.
 */
#include <gtest/gtest.h>

#include "OnlineTestSupport.h"

namespace online::testing {
namespace {

constexpr const char* CRATE = "Crate";

// The clock-synchronised run creates its road by template name alone, in the app's room.
TEST(QyrRealtimeTest, AnObjectCreatedByTemplateNameAloneAppearsOnBothDevices) {
  RoomDuo duo;
  // The template is registered on both devices, because each builds its own object from the name.
  for (int device = 0; device < 2; ++device) {
    duo.On(device,
           [] { platform::Device::Current().GetEngine().RegisterTemplate(CRATE, [](platform::SceneObject&) {}); });
  }
  const auto created = duo.On(0, [] { return QyrRealtime::Instantiate(CRATE); });
  ASSERT_TRUE(created);
  EXPECT_EQ(duo.On(0, [] { return QyrRealtime::InstantiatedObjects().back(); }), created);
  duo.harness.StepFor(0.3);
  // The copy is found under the template name with "(Clone)" added.
  EXPECT_TRUE(duo.On(1, [] { return platform::Device::Current().GetEngine().Find("Crate(Clone)"); }));
  EXPECT_FALSE(duo.Log(0).Contains(platform::LogType::Error, "no room to create"));
}

}  // namespace
}  // namespace online::testing
