/*
 * Checks that a loop finds a road segment again from a slot index and a segment name. A plain slot
 * answers with its own segment, a slot of choices is searched by name, and other slots or indexes
 * give null and a logged error. One loop with four slots serves a table of cases, all run against
 * the same log.
 */
#include <gtest/gtest.h>

#include "RoadTestSupport.h"
#include "platform/engine/EngineTestSupport.h"
#include "run/AbstractLoopConfig.h"
#include "run/Loop_0.h"
#include "run/SegmentConfigAny.h"

namespace {

using road::testing::Named;

using platform::LogType;

// A slot of neither supported kind; its type name must appear in the error.
class OddSlot : public AbstractSegmentConfig {
 public:
  std::string TypeName() const override { return "OddSlot"; }
};

TEST(AbstractLoopConfigTest, AQueuedSegmentIsReadBackFromItsSlotAndName) {
  platform::testing::DeviceFixture fixture;
  auto plain = Named<SegmentConfig>("S1");
  auto s2 = Named<SegmentConfig>("S2");
  auto s3 = Named<SegmentConfig>("S3");
  auto any = Named<SegmentConfigAny>("A");
  any->_anySegmentConfigSelection = {s2, s3};
  auto firstTwin = Named<SegmentConfig>("Twin");
  auto secondTwin = Named<SegmentConfig>("Twin");
  auto twins = Named<SegmentConfigAny>("Twins");
  twins->_anySegmentConfigSelection = {firstTwin, secondTwin};
  Loop_0 loop;
  // Slots 0 to 3 are filled, so 4 is the first index past the end.
  loop._segments = {plain, any, std::make_shared<OddSlot>(), twins};

  struct Case {
    int index;
    std::string name;
    // Compared by address, which is what tells the two segments named Twin apart.
    SegmentConfig* segment;
    std::string error;  // empty: none
  };
  const Case cases[] = {
      {0, "S1", plain.get(), ""},
      {0, "anything", plain.get(), ""},  // a plain slot is its own answer
      {1, "S3", s3.get(), ""},
      {3, "Twin", firstTwin.get(), ""},  // a name shared by two choices reads back as the first
      {1, "S1", nullptr,
       "AbstractLoopConfig::GetSegmentFromIndexAndName : Could not find segment with name S1 in segment of type 'Any' "
       "A"},
      {2, "x", nullptr,
       "AbstractLoopConfig::GetSegmentFromIndexAndName : segment at index 2 is nor SegmentConfig nor "
       "SegmentConfigAny. Type was: OddSlot"},
      {4, "S1", nullptr,
       "AbstractLoopConfig::GetSegmentConfig : index (4) is out of bounds; segmentsInLoop size is 4 in Loop_0"},
      {-1, "S1", nullptr, "index (-1) is out of bounds; segmentsInLoop size is 4 in Loop_0"},
  };
  const auto& log = fixture.device.GetLog();
  for (const auto& row : cases) {
    // Errors from earlier rows stay in the log, so a row without an error compares the count
    // instead of expecting 0.
    const int errorsBefore = log.Count(LogType::Error);
    EXPECT_EQ(loop.GetSegmentFromIndexAndName(row.index, row.name), row.segment) << row.index << " " << row.name;
    if (row.error.empty()) {
      EXPECT_EQ(log.Count(LogType::Error), errorsBefore) << row.index << " " << row.name;
    } else {
      // A part of the message is enough: the row for -1 leaves out the prefix. Each error text
      // differs, so an earlier row cannot satisfy a later one.
      EXPECT_TRUE(log.Contains(LogType::Error, row.error)) << row.index << " " << row.name;
    }
  }
  // Without a name, the slot of choices itself is returned, not one of its segments.
  EXPECT_EQ(loop.GetSegmentConfig(1), any.get());
  EXPECT_EQ(loop.SegmentsCount(), 4);
}

}  // namespace
