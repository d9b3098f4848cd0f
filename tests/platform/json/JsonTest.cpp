#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace {

enum class Color { Blue, Pink };
enum class Outcome { UnknownError = 0, Success = 3 };

}  // namespace

template <>
struct platform::EnumNames<Color> {
  static constexpr EnumName<Color> NAMES[] = {{Color::Blue, "Blue"}, {Color::Pink, "Pink"}};
};

template <>
struct platform::EnumNames<Outcome> {
  static constexpr EnumName<Outcome> NAMES[] = {{Outcome::UnknownError, "UnknownError"}, {Outcome::Success, "Success"}};
  static constexpr bool ACCEPTS_NUMBERS = true;
};

namespace platform {
namespace {

struct Mate {
  std::string name = "nobody";
  std::int32_t level = 1;

  template <class V>
  void Members(V& v) {
    v("name", name);
    v("Level", level);
  }
  bool operator==(const Mate&) const = default;
};

struct Everything {
  bool flag = false;
  std::int32_t i32 = 0;
  std::int64_t i64 = 0;
  std::uint32_t u32 = 0;
  float f32 = 0;
  double f64 = 0;
  std::string text;
  Color color = Color::Blue;
  Outcome outcome = Outcome::UnknownError;
  Mate mate;
  std::optional<Mate> maybeMate;
  std::optional<std::int32_t> maybeNumber = 5;
  std::vector<float> floats;
  std::vector<Mate> mates;
  OrderedMap<std::string, DateTime> byText;
  OrderedMap<Color, std::int32_t> byColor;
  OrderedMap<std::int32_t, std::string> byNumber;
  DateTime when;
  Json extra;

  template <class V>
  void Members(V& v) {
    v("flag", flag);
    v("i32", i32);
    v("i64", i64);
    v("u32", u32);
    v("f32", f32);
    v("f64", f64);
    v("text", text);
    v("color", color);
    v("outcome", outcome);
    v("mate", mate);
    v("maybeMate", maybeMate);
    v("maybeNumber", maybeNumber);
    v("floats", floats);
    v("mates", mates);
    v("byText", byText);
    v("byColor", byColor);
    v("byNumber", byNumber);
    v("when", when);
    v("extra", extra);
  }
  bool operator==(const Everything&) const = default;
};

Everything Filled() {
  Everything e;
  e.flag = true;
  e.i32 = -2147483647 - 1;
  e.i64 = 9007199254740993;
  e.u32 = 4294967295u;
  e.f32 = 0.1f;
  e.f64 = 0.1;
  e.text = "h\xC3\xA9 \"q\"";
  e.color = Color::Pink;
  e.outcome = Outcome::Success;
  e.mate = {"Ana", 7};
  e.maybeMate = Mate{"Bo", 2};
  e.maybeNumber = std::nullopt;
  e.floats = {1.5f, -0.0f, 3.4028235e38f};
  e.mates = {{"a", 1}, {"b", 2}};
  e.byText = {{"ZZZ999", DateTime::FromParts(2026, 1, 2, 3, 4, 5, 1)}, {"AAA111", DateTime::FromParts(2025, 12, 31)}};
  e.byColor = {{Color::Pink, 2}, {Color::Blue, 1}};
  e.byNumber = {{10, "ten"}, {-2, "minus two"}};
  e.when = DateTime::FromParts(2026, 12, 29, 6, 50, 33, 1234567);
  e.extra = Json::parse(R"({"z":1,"a":[true,null]})");
  return e;
}

constexpr const char* FILLED_TEXT =
    R"({"flag":true,"i32":-2147483648,"i64":9007199254740993,"u32":4294967295,"f32":0.1,"f64":0.1,)"
    R"("text":"h\u00e9 \"q\"","color":"Pink","outcome":"Success","mate":{"name":"Ana","Level":7},)"
    R"("maybeMate":{"name":"Bo","Level":2},"maybeNumber":null,"floats":[1.5,-0.0,3.4028235e+38],)"
    R"("mates":[{"name":"a","Level":1},{"name":"b","Level":2}],)"
    R"("byText":{"ZZZ999":"2026-01-02T03:04:05.0000001Z","AAA111":"2025-12-31T00:00:00.0000000Z"},)"
    R"("byColor":{"Pink":2,"Blue":1},"byNumber":{"10":"ten","-2":"minus two"},)"
    R"("when":"2026-12-29T06:50:33.1234567Z","extra":{"z":1,"a":[true,null]}})";

TEST(JsonRecord, WritesEveryMemberTypeCompactlyInDeclaredOrder) {
  std::string expected = FILLED_TEXT;
  // Non-ASCII text stays UTF-8 on write.
  expected.replace(expected.find("\\u00e9"), 6, "\xC3\xA9");
  EXPECT_EQ(ToJsonText(Filled()), expected);
}

TEST(JsonRecord, ReadsBackWhatItWrote) {
  EXPECT_EQ(FromJsonText<Everything>(ToJsonText(Filled())), Filled());
  EXPECT_EQ(FromJsonText<Everything>(FILLED_TEXT), Filled());
}

TEST(JsonRecord, KeepsMemberOrderOfReadMapsAndDocuments) {
  auto e = FromJsonText<Everything>(R"({"byText":{"b":"2026-01-01T00:00:00Z","a":"2026-01-01T00:00:00Z"},)"
                                    R"("byNumber":{"3":"x","1":"y","2":"z"},"extra":{"y":1,"x":2}})");
  std::vector<std::string> textKeys;
  for (const auto& [key, value] : e.byText) textKeys.push_back(key);
  EXPECT_EQ(textKeys, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(ToJsonText(ToJson(e.byNumber)), R"({"3":"x","1":"y","2":"z"})");
  EXPECT_EQ(ToJsonText(e.extra), R"({"y":1,"x":2})");
}

TEST(JsonRecord, AbsentAndNullMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  for (const char* text : {"{}", "null", R"({"mate":null,"i32":null,"floats":null,"unknown":[1,{"x":2}]})",
                           R"({"mate":{"Level":null,"Name":"case differs"}})"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FromJsonText<Everything>(text), Everything());
  }
  EXPECT_EQ(FromJsonText<Everything>(R"({"mate":{"Level":3}})").mate, (Mate{"nobody", 3}));
}

TEST(JsonRecord, NullEmptiesAnOptionalWhateverItsDefault) {
  EXPECT_EQ(FromJsonText<Everything>(R"({"maybeNumber":null})").maybeNumber, std::nullopt);
  EXPECT_EQ(FromJsonText<Everything>("{}").maybeNumber, 5);
  EXPECT_EQ(FromJsonText<Everything>(R"({"maybeMate":{}})").maybeMate, Mate());
}

TEST(JsonRecord, NullElementsTakeTheElementDefault) {
  EXPECT_EQ(FromJsonText<std::vector<Mate>>(R"([null,{"name":"x"}])"), (std::vector<Mate>{{}, {"x", 1}}));
  EXPECT_EQ(FromJsonText<std::vector<std::optional<int>>>("[null,2]"), (std::vector<std::optional<int>>{{}, 2}));
}

TEST(JsonTopLevel, BareNumbersNullAndOptionals) {
  EXPECT_EQ(ToJsonText(7), "7");
  EXPECT_EQ(FromJsonText<int>("7"), 7);
  EXPECT_EQ(FromJsonText<int>("null"), 0);
  EXPECT_EQ(ToJsonText(std::optional<Mate>()), "null");
  EXPECT_EQ(FromJsonText<std::optional<Mate>>("null"), std::nullopt);
  EXPECT_EQ(FromJsonText<std::optional<Mate>>(R"({"name":"m"})"), (Mate{"m", 1}));
  EXPECT_EQ(ToJsonText(std::vector<int>()), "[]");
}

struct ReadErrorCase {
  const char* text;
  const char* message;
};

void PrintTo(const ReadErrorCase& c, std::ostream* out) {
  *out << c.text;
}

class JsonReadErrors : public testing::TestWithParam<ReadErrorCase> {};

TEST_P(JsonReadErrors, NameTheMemberPath) {
  try {
    FromJsonText<Everything>(GetParam().text);
    FAIL() << "no error";
  } catch (const JsonError& error) {
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Json, JsonReadErrors,
    testing::Values(
        ReadErrorCase{"[]", "expected object, got array"},
        ReadErrorCase{R"({"mate":{"name":5}})", "mate.name: expected string, got number"},
        ReadErrorCase{R"({"flag":1})", "flag: expected boolean, got number"},
        ReadErrorCase{R"({"i32":"1"})", "i32: expected number, got string"},
        ReadErrorCase{R"({"i32":2147483648})", "i32: number 2147483648 out of range"},
        ReadErrorCase{R"({"u32":-1})", "u32: number -1 out of range"},
        ReadErrorCase{R"({"i64":2.5})", "i64: expected an integer, got 2.5"},
        ReadErrorCase{R"({"f32":1e39})", "f32: number 1e+39 out of range"},
        ReadErrorCase{R"({"f64":true})", "f64: expected number, got boolean"},
        ReadErrorCase{R"({"color":"pink"})", "color: unknown name 'pink'"},
        ReadErrorCase{R"({"color":1})", "color: expected string, got number"},
        ReadErrorCase{R"({"outcome":false})", "outcome: expected string or number, got boolean"},
        ReadErrorCase{R"({"mates":[{},{"Level":{}}]})", "mates[1].Level: expected number, got object"},
        ReadErrorCase{R"({"floats":{}})", "floats: expected array, got object"},
        ReadErrorCase{R"({"byColor":{"Blue":1,"Green":2}})", "byColor.Green: unknown name 'Green'"},
        ReadErrorCase{R"({"byNumber":{"1x":"a"}})", "byNumber.1x: expected an integer key in range, got '1x'"},
        ReadErrorCase{R"({"byNumber":{"4294967296":"a"}})",
                      "byNumber.4294967296: expected an integer key in range, got '4294967296'"},
        ReadErrorCase{R"({"byText":{"A":"yesterday"}})", "byText.A: expected an ISO 8601 date, got 'yesterday'"},
        ReadErrorCase{R"({"mates":[{"name":"a"},{"name":tru}]})",
                      "mates[1].name: parse error at line 1, column 35: syntax error while parsing value - "
                      "invalid literal; last read: '\"name\":tru}'"},
        ReadErrorCase{R"({"mate":{"name":"a")",
                      "mate.name: parse error at line 1, column 20: syntax error while parsing object - "
                      "unexpected end of input; expected '}'"},
        ReadErrorCase{"",
                      "parse error at line 1, column 1: syntax error while parsing value - unexpected end of "
                      "input; expected '[', '{', or a literal"},
        ReadErrorCase{R"({"f64":1e400})", "f64: number overflow parsing '1e400'"}));

TEST(JsonParse, RefusesInvalidUtf8AndDeepNesting) {
  EXPECT_THROW(ParseJson("\"\xFF\""), JsonError);
  EXPECT_NO_THROW(ParseJson(std::string(128, '[') + std::string(128, ']')));
  EXPECT_THROW(ParseJson(std::string(129, '[') + std::string(129, ']')), JsonError);
}

template <class F>
std::string ErrorOf(F write) {
  try {
    write();
  } catch (const JsonError& error) {
    return error.what();
  }
  return "no error";
}

TEST(JsonWrite, RefusesWhatJsonCannotHold) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(ErrorOf([&] { ToJson(std::vector<float>{1, nan}); }), "[1]: cannot write the non-finite number NaN");
  EXPECT_EQ(ErrorOf([] { ToJson(-std::numeric_limits<double>::infinity()); }),
            "cannot write the non-finite number -Infinity");
  Everything e;
  e.color = static_cast<Color>(7);
  EXPECT_EQ(ErrorOf([&] { ToJson(e); }), "color: enum value 7 has no name");
  e = {};
  e.byColor[static_cast<Color>(7)] = 1;
  EXPECT_EQ(ErrorOf([&] { ToJson(e); }), "byColor: enum value 7 has no name");
  EXPECT_EQ(ErrorOf([] { ToJsonText(Json("a\xFF")); }), "invalid UTF-8 byte at index 1: 0xFF");
}

TEST(JsonEnums, NumbersAreReadAndWrittenOnlyWhereTheEnumAcceptsThem) {
  EXPECT_EQ(FromJsonText<Outcome>("3"), Outcome::Success);
  EXPECT_EQ(FromJsonText<Outcome>(R"("Success")"), Outcome::Success);
  EXPECT_EQ(FromJsonText<Outcome>(R"("3")"), Outcome::Success);
  // Not range-checked: the game handles values it does not know.
  EXPECT_EQ(FromJsonText<Outcome>("9"), static_cast<Outcome>(9));
  EXPECT_EQ(ToJsonText(static_cast<Outcome>(9)), "9");
  EXPECT_EQ(ToJsonText(ToJson(FromJsonText<OrderedMap<Outcome, int>>(R"({"9":1,"Success":2,"0":3})"))),
            R"({"9":1,"Success":2,"UnknownError":3})");
  EXPECT_THROW(FromJsonText<Outcome>("2.5"), JsonError);
  EXPECT_THROW(FromJsonText<Color>(R"("1")"), JsonError);
}

struct FloatCase {
  float value;
  const char* text;
};

TEST(JsonNumbers, FloatsAreWrittenInTheirShortestFormAndReadBackExactly) {
  const FloatCase cases[] = {
      {0.1f, "0.1"},
      {1.0f / 3.0f, "0.33333334"},
      {16777216.0f, "16777216.0"},
      {1e-45f, "1e-45"},
      {-3.4028235e38f, "-3.4028235e+38"},
      {1.5e-7f, "1.5e-07"},
      {-0.0f, "-0.0"},
      {0.3f, "0.3"},
      // The double nearest to this text lies on a midpoint between two floats.
      {7.038531e-26f, "7.038531e-26"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToJsonText(c.value), c.text);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(FromJsonText<float>(c.text)), std::bit_cast<std::uint32_t>(c.value));
  }
  EXPECT_EQ(ToJsonText(0.1), "0.1");
  EXPECT_EQ(ToJsonText(1.0 / 3.0), "0.3333333333333333");
}

TEST(JsonNumbers, ReadsNumbersLeniently) {
  EXPECT_EQ(FromJsonText<float>("2"), 2.0f);
  EXPECT_EQ(FromJsonText<double>("1E2"), 100.0);
  EXPECT_EQ(FromJsonText<std::int32_t>("3.0"), 3);
  EXPECT_EQ(FromJsonText<std::int64_t>("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(FromJsonText<std::uint64_t>("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
  // Above the largest float but below the halfway point to the next power of two: rounds to the largest float.
  EXPECT_EQ(FromJsonText<float>("3.40282356e38"), std::numeric_limits<float>::max());
  EXPECT_THROW(FromJsonText<float>("3.4028236e38"), JsonError);
  EXPECT_EQ(FromJsonText<float>("1e-50"), 0.0f);
}

TEST(JsonDates, ReadAnyFractionLengthAndOffset) {
  const DateTime base = DateTime::FromParts(2026, 12, 29, 6, 50, 33);
  const struct {
    const char* text;
    DateTime expected;
  } cases[] = {
      {"2026-12-29T06:50:33Z", base},
      {"2026-12-29T06:50:33.5Z", base.AddSeconds(0.5)},
      {"2026-12-29T06:50:33.123Z", DateTime::FromParts(2026, 12, 29, 6, 50, 33, 1230000)},
      {"2026-12-29T06:50:33.123456789Z", DateTime::FromParts(2026, 12, 29, 6, 50, 33, 1234567)},
      {"2026-12-29T08:50:33+02:00", base},
      {"2026-12-29T01:20:33.0-05:30", base},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FromJson<DateTime>(Json(c.text)), c.expected);
  }
  EXPECT_EQ(ToJsonText(base), R"("2026-12-29T06:50:33.0000000Z")");
}

}  // namespace
}  // namespace platform
