/*
 * Checks how each loop class derives its spawn modifier (Forced, Random or Impossible) from the
 * names of the loops started so far. The tests set thresholds and linked loops directly on the
 * object, then hand rows to ExpectRule, which resets the loop, applies the rule once and compares.
 * The reset makes each row independent of the one before. Links are matched by asset name, so
 * loops that a history may mention are made with Named.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RoadTestSupport.h"
#include "run/Loop_0.h"
#include "run/Loop_1.h"
#include "run/Loop_2.h"
#include "run/Loop_3.h"
#include "run/Loop_4.h"
#include "run/Loop_5.h"
#include "run/Loop_6.h"
#include "run/Loop_7.h"
#include "run/Loop_tuto.h"

namespace {

using road::testing::Named;

using M = LoopSpawnModifier;
using History = std::vector<std::string>;

// One application of a loop's rule: the modifier it had (its start modifier, after a reset), the history it
// is given and the modifier it then has.
struct RuleCase {
  // Equal modifiers before and after show that the rule keeps what it finds; where they differ, a
  // rule that wrote nothing would fail.
  M before;
  History history;
  M after;
};

template <class L>
void ExpectRule(L& loop, const std::vector<RuleCase>& cases) {
  for (const auto& row : cases) {
    // ResetLoop makes the start modifier the current one; without it a row would begin with
    // whatever the previous row left.
    loop._startSpawnModifier = row.before;
    loop.ResetLoop();
    loop.UpdateSpawnModifier(row.history);
    std::string history;
    for (const auto& name : row.history) history += name + ";";
    EXPECT_EQ(loop.CurrentSpawnModifier(), row.after) << loop.TypeName() << " after [" << history << "]";
  }
}

TEST(LoopRulesTest, Loop0IsForcedOnlyBeforeAnyLoop) {
  Loop_0 loop;
  ExpectRule(
      loop,
      {{M::Impossible, {}, M::Forced}, {M::Forced, {"L0"}, M::Impossible}, {M::Random, {"x", "y"}, M::Impossible}});
}

// With n loops started, n = 1 gives Forced first of all; otherwise n at or above _impossibleAfter
// gives Impossible, and a smaller n of 2 or more gives Random. A threshold of 3 thus runs Forced,
// Random, Impossible for n = 1, 2, 3. Thresholds 0 and -1 close the loop even on an empty history,
// since n = 0 already reaches them.
TEST(LoopRulesTest, Loop1IsForcedSecondThenRandomUntilImpossibleAfter) {
  struct Case {
    int impossibleAfter;
    RuleCase rule;
  };
  const Case cases[] = {
      {3, {M::Random, {}, M::Random}},  // n = 0 below the threshold keeps what it had
      {3, {M::Impossible, {}, M::Impossible}},
      {0, {M::Forced, {}, M::Impossible}},
      {-1, {M::Random, {}, M::Impossible}},
      {3, {M::Impossible, {"L0"}, M::Forced}},
      {0, {M::Impossible, {"L0"}, M::Forced}},  // n = 1 is forced whatever the threshold
      {3, {M::Impossible, {"L0", "L1"}, M::Random}},
      {3, {M::Random, {"L0", "L1", "L2"}, M::Impossible}},
      {2, {M::Impossible, {"L0"}, M::Forced}},  // with 2 it is never random
      {2, {M::Forced, {"L0", "L1"}, M::Impossible}},
  };
  Loop_1 loop;
  for (const auto& row : cases) {
    loop._impossibleAfter = row.impossibleAfter;
    ExpectRule(loop, {row.rule});
  }
}

// Up to n = 3 the modifier is kept, even with L2 in the history. At n = 4 the loop is Forced if
// its own name is absent and Random if present.
TEST(LoopRulesTest, Loop2IsForcedOnceMoreThanItsThresholdHaveStartedUnlessItHasStarted) {
  auto loop = Named<Loop_2>("L2");
  loop->_forcedIfNotSpawnedAfter = 3;
  ExpectRule(*loop, {
                        {M::Impossible, {}, M::Impossible},
                        {M::Random, {"L0", "L1", "L1"}, M::Random},
                        {M::Impossible, {"L0", "L1", "L2"}, M::Impossible},
                        {M::Impossible, {"L0", "L1", "L1", "L1"}, M::Forced},
                        {M::Impossible, {"L0", "L1", "L2", "L1"}, M::Random},
                    });
}

// The link outweighs lateness: seven started loops are well past 4, yet without L2 the result is
// Impossible.
TEST(LoopRulesTest, Loop3OpensAfterItsLoop2AndIsForcedLateIfNeverStarted) {
  auto loop2 = Named<Loop_2>("L2");
  auto loop = Named<Loop_3>("L3");
  loop->_impossibleBefore = 2;
  loop->_forcedIfNotSpawnedAfter = 4;
  loop->_loop2 = loop2;
  ExpectRule(*loop, {
                        {M::Forced, {"L0", "L1", "L1", "L1", "L1", "L1", "L1"}, M::Impossible},  // no L2, whatever n
                        {M::Random, {"L2"}, M::Impossible},                                      // n below 2
                        {M::Impossible, {"L0", "L2"}, M::Random},
                        {M::Impossible, {"L0", "L2", "L1", "L1"}, M::Random},  // n = 4 is not yet late
                        {M::Impossible, {"L0", "L2", "L1", "L1", "L1"}, M::Forced},
                        {M::Impossible, {"L0", "L2", "L3", "L1", "L1"}, M::Random},
                    });
}

TEST(LoopRulesTest, Loop4IsRandomOnceItsLoop2HasStartedAndEnoughLoopsHave) {
  auto loop = Named<Loop_4>("L4");
  loop->_impossibleBefore = 2;
  loop->_loop2 = Named<Loop_2>("L2");
  ExpectRule(*loop, {
                        {M::Forced, {"L0", "L1", "L1"}, M::Impossible},
                        {M::Random, {"L2"}, M::Impossible},
                        {M::Impossible, {"L2", "L0"}, M::Random},
                    });
}

// Repeats add to the size but cannot replace a link: L2, L3, L3, L3 has n = 4, above 3, yet lacks
// L4.
TEST(LoopRulesTest, Loop5IsRandomOnceLoops2To4HaveAllStarted) {
  auto loop = Named<Loop_5>("L5");
  loop->_impossibleBefore = 3;
  loop->_loop2 = Named<Loop_2>("L2");
  loop->_loop3 = Named<Loop_3>("L3");
  loop->_loop4 = Named<Loop_4>("L4");
  ExpectRule(*loop, {
                        {M::Impossible, {"L4", "L2", "L3"}, M::Random},
                        {M::Random, {"L2", "L3", "L3", "L3"}, M::Impossible},
                        {M::Forced, {"L2", "L4"}, M::Impossible},
                    });
  loop->_impossibleBefore = 4;
  ExpectRule(*loop, {{M::Random, {"L4", "L2", "L3"}, M::Impossible}});
}

// L0 is not among the five linked loops but counts towards the size: with it n = 6 meets the
// threshold, without it the five linked names give only n = 5. In the middle row a second L4 makes
// up the size while L5 is missing.
template <class L>
void ExpectLateLoopRule() {
  auto loop = Named<L>("Late");
  loop->_impossibleBefore = 6;
  loop->_loop1 = Named<Loop_1>("L1");
  loop->_loop2 = Named<Loop_2>("L2");
  loop->_loop3 = Named<Loop_3>("L3");
  loop->_loop4 = Named<Loop_4>("L4");
  loop->_loop5 = Named<Loop_5>("L5");
  ExpectRule(*loop, {
                        {M::Impossible, {"L0", "L1", "L2", "L3", "L4", "L5"}, M::Random},
                        {M::Random, {"L0", "L1", "L2", "L3", "L4", "L4"}, M::Impossible},
                        {M::Random, {"L1", "L2", "L3", "L4", "L5"}, M::Impossible},
                    });
}

TEST(LoopRulesTest, Loops6And7AreRandomOnceLoops1To5HaveAllStarted) {
  ExpectLateLoopRule<Loop_6>();
  ExpectLateLoopRule<Loop_7>();
  EXPECT_EQ(Loop_7().TypeName(), "Loop_7");
}

TEST(LoopRulesTest, TheTutorialLoopBecomesImpossibleWithTheFirstLoopStarted) {
  Loop_tuto loop;
  ExpectRule(loop, {{M::Forced, {}, M::Forced}, {M::Random, {}, M::Random}, {M::Forced, {"L0"}, M::Impossible}});
}

}  // namespace
