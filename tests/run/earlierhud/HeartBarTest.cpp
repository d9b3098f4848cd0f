/*
 * Tests a health bar that sizes itself from a template heart, adds hearts up to the maximum
 * health, and fades or shrinks those that are lost. BarFixture assembles the scene with the bar
 * inactive, a test may change or break the set-up, and Wake then activates the bar so that it
 * meets the finished arrangement. Tests that need more hearts call ScaleBarByMaxHealth after Wake
 * and before hiding any. Faulty set-ups are recognised by their log messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RawImage.h"
#include "run/earlierhud/HeartBar.h"
#include "run/earlierhud/HeartImage.h"
#include "scenes/UiBuild.h"

namespace {

using platform::Ref;
using platform::SceneObject;

constexpr double FRAME = 0.05;

// A bar of one 50 × 40 heart (the template) under a canvas; the bar wakes once everything is set.
struct BarFixture {
  // The device member is declared first, so it exists before this body creates scene objects. The
  // heart sits under the bar, and heartImage points to it before Wake.
  BarFixture() {
    canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<platform::ui::Canvas>();
    canvas->AddComponent<platform::ui::RectTransform>();
    barObject = UiBuild::Placed("HeartBar", canvas, {0, 0.5f}, {50, 40});
    barObject->SetActive(false);
    barObject->AddComponent<platform::ui::HorizontalLayoutGroup>();
    auto heartObject = UiBuild::Placed("Heart", barObject, {0.5f, 0.5f}, {50, 40});
    heartObject->AddComponent<platform::ui::RawImage>();
    heart = heartObject->AddComponent<HeartImage>();
    bar = barObject->AddComponent<HeartBar>();
    bar->heartImage = heart;
  }
  void Wake() { barObject->SetActive(true); }
  void Seconds(double seconds) {
    // 0.05 is not exact in binary: ten additions give slightly less than 0.5, and without the 1e-9
    // an eleventh frame would run.
    for (double elapsed = 0; elapsed < seconds - 1e-9; elapsed += FRAME) device.Frame(FRAME);
  }
  std::vector<bool> Enabled() const {
    std::vector<bool> enabled;
    for (const auto& image : bar->Images()) enabled.push_back(image->Image()->Enabled());
    return enabled;
  }

  platform::testing::DeviceFixture device;
  Ref<SceneObject> canvas;
  Ref<SceneObject> barObject;
  Ref<HeartImage> heart;
  Ref<HeartBar> bar;
};

TEST(HeartBarTest, ABarOfThreeAndAHalfHeartsIs205WideWithThreeAddedHearts) {
  BarFixture fixture;
  fixture.Wake();
  EXPECT_FLOAT_EQ(fixture.bar->HeartWidth(), 50);
  // The width is 3.5 × 50 for the hearts plus 3 × 10 for the gaps between four of them, 175 + 30 =
  // 205, and the anchored x is half of that. The half heart still takes a whole image, so the
  // template is joined by three more.
  fixture.bar->ScaleBarByMaxHealth(3.5f, 10);
  auto rect = fixture.barObject->GetComponent<platform::ui::RectTransform>();
  EXPECT_FLOAT_EQ(rect->Width(), 205);
  EXPECT_FLOAT_EQ(rect->Height(), 40);
  EXPECT_EQ(rect->anchoredPosition, platform::Vector2(102.5f, 0));
  EXPECT_FLOAT_EQ(fixture.barObject->GetComponent<platform::ui::HorizontalLayoutGroup>()->spacing, 10);
  ASSERT_EQ(fixture.bar->Images().size(), 4u);
  EXPECT_TRUE(fixture.bar->Images().front() == fixture.heart);
}

TEST(HeartBarTest, TheWidthScalerWidensEachHeartAndANonPositiveOneCountsAsOne) {
  for (const auto& [scaler, width] : {std::pair{2.0f, 100.0f}, {0.0f, 50.0f}, {-1.0f, 50.0f}}) {
    SCOPED_TRACE(scaler);
    BarFixture fixture;
    // The scaler has to be in place before Wake, as the width is read right after it: 50 × 2 =
    // 100.
    fixture.bar->widthScaler = scaler;
    fixture.Wake();
    EXPECT_FLOAT_EQ(fixture.bar->HeartWidth(), width);
  }
}

// Each row breaks one thing and expects its message somewhere in the log. The lambdas capture
// nothing, which lets them convert to the plain function pointer breakIt.
TEST(HeartBarTest, AFaultySetUpIsReportedByItsFirstFailingCheck) {
  const struct {
    const char* name;
    void (*breakIt)(BarFixture&);
    const char* message;
  } rows[] = {
      {"no layout",
       [](BarFixture& f) { platform::Destroy(f.barObject->GetComponent<platform::ui::HorizontalLayoutGroup>()); },
       "No horizontalGroupLayout in HeartBar"},
      {"template without rectangle",
       [](BarFixture& f) { platform::Destroy(f.heart->GetComponent<platform::ui::RectTransform>()); },
       "No _rectTransform in Heart"},
      {"no parent", [](BarFixture& f) { f.barObject->SetParent({}); },
       "HeartBar should be a child of another gameObject"},
      {"parent without rectangle",
       [](BarFixture& f) { platform::Destroy(f.canvas->GetComponent<platform::ui::RectTransform>()); },
       "No _rectTransform in parent of HeartBar"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    BarFixture fixture;
    row.breakIt(fixture);
    fixture.device.Frame(FRAME);  // destruction takes effect at the end of the frame
    fixture.Wake();
    bool found = false;
    for (const auto& entry : fixture.device.device.GetLog().Entries())
      found = found || entry.message.find(row.message) != std::string::npos;
    EXPECT_TRUE(found) << row.message;
  }
}

TEST(HeartBarTest, HideHeartsUntilEnablesOnlyTheHeartsAfterTheSelectedOne) {
  BarFixture fixture;
  fixture.Wake();
  fixture.bar->ScaleBarByMaxHealth(4, 10);
  // 2.5 falls inside the heart at index 2, which spans 2 to 3, so that one is enabled along with
  // index 3 and the two before it are disabled.
  fixture.bar->HideHeartsUntil(2.5f);
  fixture.Seconds(0.2);
  EXPECT_EQ(fixture.Enabled(), (std::vector<bool>{false, false, true, true}));
}

TEST(HeartBarTest, HeartsHiddenFromTheMaximumEmptyOnlyWhereTheDamageReached) {
  BarFixture fixture;
  fixture.Wake();
  fixture.bar->ScaleBarByMaxHealth(4, 10);
  // The game is frozen: the hearts still animate on unscaled time.
  fixture.device.device.GetTime().SetTimeScale(0);
  fixture.bar->HideHeartsFromMax(2, 3, 2);
  const auto& images = fixture.bar->Images();
  // The hearts at index 2 and 3 both fade, but the emptied mark, set before any frame runs, falls
  // on index 3 alone. The marked heart is the one that shrinks to half scale below.
  EXPECT_TRUE(images[3]->WasEmptied());
  EXPECT_FALSE(images[2]->WasEmptied());
  // Half transparent at once, then after the 0.1 s wait a 0.2 s fade (and the emptied one's shrink).
  fixture.Seconds(0.5);
  EXPECT_EQ(fixture.Enabled(), (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(images[3]->GetTransform().LocalScale(), platform::Vector3(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(images[2]->GetTransform().LocalScale(), platform::Vector3::One());
  // Back in: the emptied heart grows back to its base scale.
  fixture.bar->HideHeartsFromMax(0, 0, 2);
  // The images are enabled again within the call itself; the scale and the alpha are checked after
  // half a second.
  EXPECT_EQ(fixture.Enabled(), (std::vector<bool>{true, true, true, true}));
  fixture.Seconds(0.5);
  EXPECT_EQ(images[3]->GetTransform().LocalScale(), platform::Vector3::One());
  EXPECT_FLOAT_EQ(images[3]->Image()->Alpha(), 1);
  EXPECT_FALSE(images[3]->WasEmptied());
}

TEST(HeartBarTest, AHeartWithoutRawImageIsReported) {
  platform::testing::DeviceFixture device;
  auto object = SceneObject::Create("Lonely");
  object->AddComponent<HeartImage>();
  // The report comes while the component is added, since no frame is run before the log is read.
  bool found = false;
  for (const auto& entry : device.device.GetLog().Entries())
    found = found || entry.message.find("No RawImage in Lonely") != std::string::npos;
  EXPECT_TRUE(found);
}

}  // namespace
