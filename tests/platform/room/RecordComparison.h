#pragma once

#include <gtest/gtest.h>

#include "platform/room/Protocol.h"

namespace platform::room::testing {

// Every field of two records, floats by their bits.
inline void ExpectSameRecord(const Record& want, const Record& got) {
  EXPECT_EQ(want.kind, got.kind);
  EXPECT_EQ(want.path, got.path);
  EXPECT_EQ(want.property, got.property);
  EXPECT_TRUE(IdenticalValues(want.value, got.value));
  EXPECT_EQ(want.unreliable, got.unreliable);
  EXPECT_EQ(want.hasValue, got.hasValue);
  EXPECT_EQ(want.sequence, got.sequence);
  EXPECT_EQ(want.key, got.key);
  EXPECT_EQ(want.counter, got.counter);
  EXPECT_EQ(want.collection, got.collection);
  EXPECT_EQ(want.spawn.objectId, got.spawn.objectId);
  EXPECT_EQ(want.spawn.templateName, got.spawn.templateName);
  EXPECT_TRUE(IdenticalValues(want.spawn.position, got.spawn.position));
  EXPECT_TRUE(IdenticalValues(want.spawn.rotation, got.spawn.rotation));
  EXPECT_EQ(want.spawn.meta, got.spawn.meta);
  EXPECT_EQ(want.spawn.modelCount, got.spawn.modelCount);
}

}  // namespace platform::room::testing
