#include <gtest/gtest.h>

#include "run/HistoryText.h"

namespace {

struct HistoryCase {
  std::vector<std::string> entries;
  std::string text;
};

// Each row both ways: the list joins to the text and the text splits back to the list.
const HistoryCase HISTORY_CASES[] = {
    {{}, ""},        {{"Loop_0"}, "Loop_0"},   {{"Loop_0", "Loop_1", "Loop_0"}, "Loop_0;Loop_1;Loop_0"},
    {{"", ""}, ";"}, {{"a", "", "b"}, "a;;b"},
};

TEST(HistoryTextTest, ListsJoinWithSemicolonsAndSplitBackWithEmptyEntriesKept) {
  for (const auto& row : HISTORY_CASES) {
    EXPECT_EQ(HistoryText::Join(row.entries), row.text);
    EXPECT_EQ(HistoryText::Split(row.text), row.entries) << row.text;
  }
}

TEST(HistoryTextTest, SplittingAtASeparatorGivesOneMorePieceThanSeparators) {
  EXPECT_EQ(HistoryText::SplitAt("", "|"), std::vector<std::string>{""});
  EXPECT_EQ(HistoryText::SplitAt("a||b|", "|"), (std::vector<std::string>{"a", "", "b", ""}));
}

}  // namespace
