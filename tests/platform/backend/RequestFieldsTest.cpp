#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/backend/BackendError.h"
#include "platform/backend/RequestFields.h"

namespace platform::backend {
namespace {

// The value read, or "<member>: <reason>" of the refusal.
std::string Outcome(const std::function<Json()>& read) {
  try {
    return read().dump();
  } catch (const BackendCallError& refusal) {
    EXPECT_EQ(refusal.Code(), BackendErrorCode::InvalidParams);
    const auto& [member, reasons] = *refusal.Details().begin();
    return member + ": " + reasons.front();
  }
}

TEST(RequestFieldsTest, ReadsEachKindOfMemberAndNamesItInEveryRefusal) {
  const Json body = Json::parse(R"({"name": "Ana", "accent": "Zoë", "none": null, "number": 7, "flag": true,
                                    "half": 2.5, "whole": 3.0, "huge": 18446744073709551615})");
  using F = RequestFields;
  struct Case {
    const char* why;
    std::function<Json()> read;
    const char* expected;
  };
  const Case cases[] = {
      {"text", [&] { return F::Text(body, "name", 1, 3); }, R"("Ana")"},
      {"characters, not bytes", [&] { return F::Text(body, "accent", 3, 3); }, R"("Zoë")"},
      {"text too long", [&] { return F::Text(body, "name", 1, 2); }, "name: must be 1 to 2 characters"},
      {"text required", [&] { return F::Text(body, "missing", 1, 8); }, "missing: is required"},
      {"null is absent", [&] { return F::Text(body, "none", 1, 8); }, "none: is required"},
      {"optional text", [&] { return F::Text(body, "none", 1, 8, false); }, R"("")"},
      {"text of a number", [&] { return F::Text(body, "number", 1, 8); }, "number: must be a string"},
      {"flag", [&] { return F::Flag(body, "flag", false); }, "true"},
      {"flag fallback", [&] { return F::Flag(body, "missing", true); }, "true"},
      {"flag of a text", [&] { return F::Flag(body, "name", false); }, "name: must be a boolean"},
      {"whole", [&] { return F::Whole(body, "number", 1, 10, 0); }, "7"},
      {"whole from a float", [&] { return F::Whole(body, "whole", 1, 10, 0); }, "3"},
      {"whole fallback", [&] { return F::Whole(body, "missing", 1, 10, 4); }, "4"},
      {"whole required", [&] { return F::Whole(body, "missing", 1, 10, 4, true); }, "missing: is required"},
      {"whole out of range", [&] { return F::Whole(body, "number", 1, 5, 0); }, "number: must be 1 to 5"},
      {"whole of a fraction", [&] { return F::Whole(body, "half", 1, 10, 0); }, "half: must be a whole number"},
      {"whole of a text", [&] { return F::Whole(body, "name", 1, 10, 0); }, "name: must be a whole number"},
      {"whole past 64 bits", [&] { return F::Whole(body, "huge", 1, 10, 0); }, "huge: must be 1 to 10"},
  };
  for (const auto& c : cases) EXPECT_EQ(Outcome(c.read), c.expected) << c.why;
  EXPECT_EQ(F::Member(body, "none"), nullptr);
  EXPECT_EQ(F::Member(body, "flag"), &body["flag"]);
}

}  // namespace
}  // namespace platform::backend
