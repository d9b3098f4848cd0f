/*
 * Checks the text form of a road segment identifier, loop, slot index, segment and start position
 * joined by bars, alone and as a queue. Tests resolve texts against a small road built afresh for
 * the fixture and compare the resulting pointers with the objects that road holds. Refused and
 * repaired inputs are checked through the device log too, so the wording of the errors is pinned
 * along with the results. Where input should be accepted as it stands, the count of errors must
 * not move.
 */
#include <gtest/gtest.h>

#include "RoadTestSupport.h"
#include "platform/engine/EngineTestSupport.h"
#include "run/Loop_0.h"
#include "run/RoadConfiguration.h"
#include "run/SegmentConfigAny.h"
#include "run/SerializableSegmentIdentifier.h"

namespace {

using platform::LogType;

class SerializableSegmentIdentifierTest : public ::testing::Test {
 protected:
  // L0's slots: 0 the plain S1, 1 the any-slot A (S2 or S3).
  SegmentConfig* Choice(int index) const {
    // Relies on slot 1 being an any-slot, because the cast result is used directly. The pointer
    // returned belongs to the road, so it is good for as long as the fixture lives.
    auto* any = dynamic_cast<SegmentConfigAny*>(road.loops[0]->_segments[1].get());
    return any->AnySegmentConfigSelection()[static_cast<std::size_t>(index)].get();
  }
  // A refused text gives an empty optional. Resolving against the fixture's own road is what lets
  // the tests compare loops and segments by address.
  std::optional<SerializableSegmentIdentifier> Parse(const std::string& text) const {
    return SerializableSegmentIdentifier::FromSerializedString(text, road.loops, road.tutorialLoop.get());
  }
  // Matches part of a message, so a row may give just the telling end of a long error.
  bool LoggedError(const std::string& text) { return fixture.device.GetLog().Contains(LogType::Error, text); }
  int Errors() { return fixture.device.GetLog().Count(LogType::Error); }

  // Members are built in this order: the device is up before the road is parsed, and l0 and s1
  // point into the road, so they must stay below it.
  platform::testing::DeviceFixture fixture;
  RoadConfiguration road = RoadConfiguration::FromJsonText(road::testing::SmallRoadText());
  AbstractLoopConfig* l0 = road.loops[0].get();
  SegmentConfig* s1 = dynamic_cast<SegmentConfig*>(road.loops[0]->_segments[0].get());
};

TEST_F(SerializableSegmentIdentifierTest, IdentifiersWriteTheirTextAndReadBackToTheSameSegment) {
  struct Case {
    SerializableSegmentIdentifier identifier;
    std::string text;
  };
  // A null loop and a null segment are both written as start_dummy. The floats test the shortest
  // text that still reads back: 0.1f must not spill its longer binary value, and 1234.5677f needs
  // all eight digits, since 1234.568 would be another float.
  const Case cases[] = {
      {{nullptr, -1, nullptr, 0}, "start_dummy|-1|start_dummy|0"},
      {{l0, 0, s1, 10}, "L0|0|S1|10"},
      {{l0, 1, Choice(1), 110.5f}, "L0|1|S3|110.5"},
      {{l0, 1, Choice(0), 0.1f}, "L0|1|S2|0.1"},
      {{road.tutorialLoop.get(), 0, dynamic_cast<SegmentConfig*>(road.tutorialLoop->_segments[0].get()), 1234.5677f},
       "T|0|S3|1234.5677"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(row.identifier.ToSerializedString(), row.text);
    const auto back = Parse(row.text);
    ASSERT_TRUE(back) << row.text;
    EXPECT_EQ(back->Loop(), row.identifier.Loop()) << row.text;
    EXPECT_EQ(back->SegmentIndex(), row.identifier.SegmentIndex()) << row.text;
    EXPECT_EQ(back->SegmentConfig(), row.identifier.SegmentConfig()) << row.text;
    // Exact equality on purpose: the start position must survive the trip without rounding.
    EXPECT_EQ(back->WorldStartPosition(), row.identifier.WorldStartPosition()) << row.text;
  }
  // The placeholder row is in this count too, so its index of -1 is accepted without an error,
  // although -1 on a real loop is refused below.
  EXPECT_EQ(Errors(), 0);
}

// Texts come from the other device: whatever does not name a loop and one of its segments is left out, so the
// generator never meets an identifier without them (only the placeholder has neither).
TEST_F(SerializableSegmentIdentifierTest, TextsNotNamingALoopAndItsSegmentAreRefusedWithTheReason) {
  struct Case {
    std::string text;
    std::string error;
  };
  // Splitting an empty text still leaves one empty piece, hence "1 elements". The last two rows
  // are half placeholders: start_dummy is accepted when loop and segment both carry it, and
  // refused when one of them names something real, even for the plain slot 0, which otherwise
  // ignores the segment name.
  const Case cases[] = {
      {"L0|0|S1",
       "SerializableSegmentIdentifier::FromSerializedString : expectedIdentifiersLength was 4, but serializedString "
       "(L0|0|S1) contained 3 elements"},
      {"L0|0|S1|10|x", "expectedIdentifiersLength was 4, but serializedString (L0|0|S1|10|x) contained 5 elements"},
      {"", "expectedIdentifiersLength was 4, but serializedString () contained 1 elements"},
      {"Nope|0|S1|10", "SerializableSegmentIdentifier::GetLoopFromName : Could not find loop with name Nope"},
      {"L0|1|Nope|10",
       "AbstractLoopConfig::GetSegmentFromIndexAndName : Could not find segment with name Nope in segment of type "
       "'Any' A"},
      {"L0|2|S1|10",
       "AbstractLoopConfig::GetSegmentConfig : index (2) is out of bounds; segmentsInLoop size is 2 in Loop_0"},
      {"L0|-1|S1|10", "index (-1) is out of bounds"},
      {"L0|0|start_dummy|10", "serializedString (L0|0|start_dummy|10) names no loop and segment"},
      {"start_dummy|0|S1|10", "serializedString (start_dummy|0|S1|10) names no loop and segment"},
  };
  // The rows share one log that keeps growing, so a row proves its own error because the expected
  // text quotes that row's input.
  for (const auto& row : cases) {
    EXPECT_FALSE(Parse(row.text)) << row.text;
    EXPECT_TRUE(LoggedError(row.error)) << row.text;
  }
}

TEST_F(SerializableSegmentIdentifierTest, BadNumbersReadAsZeroAndAPlainSlotIgnoresTheNameInTheText) {
  struct Case {
    std::string text;
    int index;
    SegmentConfig* segment;
    float start;
    std::string error;  // empty: none
  };
  // An unreadable index becomes 0, which is a real slot, so the text still yields S1 instead of
  // being refused. " 1.0 " is whole and reads as 1, where the name then picks S3 from the
  // any-slot; "1.5" is not whole and falls back to 0. "1e39" is beyond the largest float, about
  // 3.4e38, and the comma in "1,000.5" is skipped as a thousands separator.
  const Case cases[] = {
      {"L0|0|Whatever|10", 0, s1, 10, ""},
      {"L0|x|S1|10", 0, s1, 10, "SerializableSegmentIdentifier::FromSerializedString : could not parse 'x' to int"},
      {"L0|1.5|S1|10", 0, s1, 10, "could not parse '1.5' to int"},
      {"L0| 1.0 |S3|10", 1, Choice(1), 10, ""},
      {"L0|0|S1|abc", 0, s1, 0, "SerializableSegmentIdentifier::FromSerializedString : could not parse 'abc' to float"},
      {"L0|0|S1|1e39", 0, s1, 0, "could not parse '1e39' to float"},
      {"L0|0|S1| 1,000.5 ", 0, s1, 1000.5f, ""},
  };
  for (const auto& row : cases) {
    // Earlier rows have already logged errors, so a row expecting none can be judged only against
    // the count just before its own parse.
    const int errorsBefore = Errors();
    const auto identifier = Parse(row.text);
    ASSERT_TRUE(identifier) << row.text;
    EXPECT_EQ(identifier->Loop(), l0) << row.text;
    EXPECT_EQ(identifier->SegmentIndex(), row.index) << row.text;
    EXPECT_EQ(identifier->SegmentConfig(), row.segment) << row.text;
    EXPECT_EQ(identifier->WorldStartPosition(), row.start) << row.text;
    if (row.error.empty()) {
      EXPECT_EQ(Errors(), errorsBefore) << row.text;
    } else {
      EXPECT_TRUE(LoggedError(row.error)) << row.text;
    }
  }
}

TEST_F(SerializableSegmentIdentifierTest, ALoopNamedLikeTheTutorialLoopIsTheTutorialLoop) {
  auto impostor = road::testing::Named<Loop_0>("T");
  impostor->_segments = road.tutorialLoop->_segments;
  // Works on a copy of the list, which leaves the road's own loops as they were.
  auto loops = road.loops;
  loops.push_back(impostor);
  // The tutorial loop wins over a listed loop of the same name. Without a tutorial loop the same
  // name finds the listed one, which shows that the impostor could have been matched.
  EXPECT_EQ(SerializableSegmentIdentifier::GetLoopFromName("T", loops, road.tutorialLoop.get()),
            road.tutorialLoop.get());
  EXPECT_EQ(SerializableSegmentIdentifier::GetLoopFromName("T", loops, nullptr), impostor.get());
  EXPECT_EQ(SerializableSegmentIdentifier::GetLoopFromName("L0", loops, road.tutorialLoop.get()), l0);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(SerializableSegmentIdentifierTest, TheQueueTravelsAsIdentifierTextsJoinedWithSemicolons) {
  const SerializableSegmentIdentifier placeholder(nullptr, -1, nullptr, 0);
  const SerializableSegmentIdentifier first(l0, 0, s1, 10);
  const SerializableSegmentIdentifier second(l0, 1, Choice(0), 50);
  EXPECT_EQ(SerializableSegmentIdentifier::ToQueueString({}), "");
  EXPECT_EQ(SerializableSegmentIdentifier::ToQueueString({first}), "L0|0|S1|10");
  const std::string text = SerializableSegmentIdentifier::ToQueueString({placeholder, first, second});
  EXPECT_EQ(text, "start_dummy|-1|start_dummy|0;L0|0|S1|10;L0|1|S2|50");

  // The order of the queue is kept and the placeholder keeps its place at the front, with a null
  // loop and index -1.
  const auto queue = SerializableSegmentIdentifier::FromQueueString(text, road.loops, road.tutorialLoop.get());
  ASSERT_EQ(queue.size(), 3u);
  EXPECT_EQ(queue[0].Loop(), nullptr);
  EXPECT_EQ(queue[0].SegmentIndex(), -1);
  EXPECT_EQ(queue[1].SegmentConfig(), s1);
  EXPECT_EQ(queue[2].SegmentConfig(), Choice(0));
  EXPECT_EQ(queue[2].WorldStartPosition(), 50);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(SerializableSegmentIdentifierTest, AQueueTextLeavesOutWhatDoesNotParseAndAnEmptyOneIsAnError) {
  // Of the five pieces, the second names an unknown segment, the third an unknown loop and the
  // fourth has three elements. The first and fifth remain, in order, so one bad piece does not
  // cost the rest of the queue.
  const auto queue = SerializableSegmentIdentifier::FromQueueString(
      "L0|0|S1|10;L0|1|Nope|30;L9|0|S1|40;L0|0|S1;L0|1|S3|50", road.loops, road.tutorialLoop.get());
  ASSERT_EQ(queue.size(), 2u);
  EXPECT_EQ(queue[0].WorldStartPosition(), 10);
  EXPECT_EQ(queue[1].SegmentConfig(), Choice(1));

  // An empty queue is written as an empty text, yet reading that text back logs an error besides
  // giving an empty queue.
  EXPECT_TRUE(SerializableSegmentIdentifier::FromQueueString("", road.loops, road.tutorialLoop.get()).empty());
  EXPECT_TRUE(
      LoggedError("SegmentsManager::FromNextSegmentsIdentifiersString : nextSegmentsIdentifiersString is empty"));
}

}  // namespace
