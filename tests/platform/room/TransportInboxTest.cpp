/*
 * Checks that a TransportInbox keeps transport events in order with their own bytes and reasons,
 * also after one inbox is appended to another or cleared and used again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/room/TransportInbox.h"

namespace platform::room {
namespace {

using Kind = TransportEvent::Kind;
using Bytes = std::vector<std::uint8_t>;

// Copies an event's bytes into a vector so that they can be compared with ==.
Bytes BytesOf(const TransportInbox::Event& event) {
  return {event.bytes.begin(), event.bytes.end()};
}

TEST(TransportInboxTest, KeepsEveryEventInOrderAcrossAddAll) {
  TransportInbox first;
  first.AddConnected(7);
  first.AddData(7, Delivery::Reliable, Bytes{1, 2, 3});
  TransportInbox second;
  second.AddData(8, Delivery::Unreliable, Bytes{});
  second.AddDisconnected(9, "peer disconnected");
  second.AddData(8, Delivery::Reliable, Bytes{4, 5});
  // The appended events land at indexes 2 to 4, behind the two already there, and must still find
  // their own bytes and reason.
  first.AddAll(second);

  ASSERT_EQ(first.Size(), 5u);
  EXPECT_EQ(first[0].kind, Kind::Connected);
  EXPECT_EQ(first[0].connection, 7u);
  EXPECT_TRUE(first[0].bytes.empty());
  EXPECT_EQ(BytesOf(first[1]), (Bytes{1, 2, 3}));
  EXPECT_EQ(first[2].delivery, Delivery::Unreliable);
  EXPECT_TRUE(first[2].bytes.empty());
  EXPECT_EQ(first[3].kind, Kind::Disconnected);
  EXPECT_EQ(first[3].reason, "peer disconnected");
  EXPECT_TRUE(first[3].bytes.empty());
  EXPECT_EQ(first[4].connection, 8u);
  EXPECT_EQ(BytesOf(first[4]), (Bytes{4, 5}));
}

TEST(TransportInboxTest, ClearForgetsEverything) {
  TransportInbox inbox;
  inbox.AddData(1, Delivery::Reliable, Bytes{9, 9});
  inbox.Clear();
  EXPECT_TRUE(inbox.Empty());
  inbox.AddData(2, Delivery::Reliable, Bytes{3});
  ASSERT_EQ(inbox.Size(), 1u);
  // Must be the new byte 3, not the 9, 9 stored before the clear.
  EXPECT_EQ(BytesOf(inbox[0]), (Bytes{3}));
  EXPECT_THROW((void)inbox[1], std::out_of_range);
}

}  // namespace
}  // namespace platform::room
