/*
 * Covers the two layers below the records: turning text into Json and back, and reading typed
 * members through JsonFields. JsonFields does not throw on a bad member; it remembers the first
 * problem, and callers check Ok() after all their reads. Most field tests therefore parse a text,
 * run the same four reads and then look at the result.
 */
#include <gtest/gtest.h>

#include "platform/storage/Json.h"

namespace hl {
namespace {

// Starts with non-zero values, so a Read that left its target untouched would show up as 7 or true
// instead of a cleared value.
struct Fields {
  std::int32_t i = 7;
  float f = 7;
  bool b = true;
  std::string s = "seven";
};

// Makes all four reads even if one fails, and in a fixed order, which decides the problem reported
// when several members are wrong.
Fields ReadAll(JsonFields& fields) {
  Fields out;
  fields.Read("i", out.i);
  fields.Read("f", out.f);
  fields.Read("b", out.b);
  fields.Read("s", out.s);
  return out;
}

TEST(Json, PrettyTextKeepsFieldOrderWithTwoSpaces) {
  Json j = Json::object();
  // Added out of alphabetical order on purpose: a sorting object type would put alpha first.
  j["zeta"] = 1;
  j["alpha"] = true;
  EXPECT_EQ(JsonToText(j), "{\n  \"zeta\": 1,\n  \"alpha\": true\n}");
  EXPECT_EQ(JsonToText(j, JsonStyle::Compact), "{\"zeta\":1,\"alpha\":true}");
}

TEST(Json, ParseReportsBrokenTextWithoutThrowing) {
  std::string error;
  EXPECT_FALSE(ParseJsonText("{\"a\": 1", &error));
  EXPECT_NE(error.find("not valid JSON"), std::string::npos);
  EXPECT_FALSE(ParseJsonText("", &error));
  EXPECT_TRUE(ParseJsonText(" {\"a\" :\n1 } "));  // any JSON whitespace
}

TEST(Json, DeeplyNestedTextDoesNotExhaustTheStack) {
  // A save file is capped at a few MB; that many brackets must parse (or fail) without recursion trouble.
  const std::size_t depth = 200'000;
  std::string text = std::string(depth, '[') + std::string(depth, ']');
  // The parsed value is a temporary that dies in this statement, so freeing 200,000 nested arrays
  // is put to the test as well.
  EXPECT_TRUE(ParseJsonText(text));
  // One closing bracket is now missing, so the parser finds the fault only at the very end, at
  // almost full depth.
  text.pop_back();
  EXPECT_FALSE(ParseJsonText(text));
}

TEST(JsonFields, MissingMembersReadAsCleared) {
  Json j = Json::object();
  JsonFields fields(j);
  Fields out = ReadAll(fields);
  EXPECT_TRUE(fields.Ok());
  EXPECT_EQ(out.i, 0);
  EXPECT_EQ(out.f, 0.0f);
  EXPECT_FALSE(out.b);
  EXPECT_EQ(out.s, "");
}

TEST(JsonFields, ReadsWellTypedMembers) {
  auto j = *ParseJsonText(R"({"i": -5, "f": 2.5, "b": true, "s": "x"})");
  JsonFields fields(j);
  Fields out = ReadAll(fields);
  EXPECT_TRUE(fields.Ok()) << fields.Problem();
  EXPECT_EQ(out.i, -5);
  EXPECT_EQ(out.f, 2.5f);
  EXPECT_TRUE(out.b);
  EXPECT_EQ(out.s, "x");
}

TEST(JsonFields, ReportsTheFirstWrongMember) {
  struct Case {
    const char* text;
    const char* mentions;
  };
  // The two "outside" integers lie one step beyond the 32-bit range, -2147483648 to 2147483647.
  // 1e300 fits a double but not a float, whose limit is about 3.4e38. In the last case both
  // members are wrong, and b is named because it is read before s.
  const Case cases[] = {
      {R"({"i": "5"})", "\"i\" should be an integer, found string"},
      {R"({"i": 2.5})", "\"i\" should be an integer, found number"},
      {R"({"i": 2147483648})", "outside"},
      {R"({"i": -2147483649})", "outside"},
      {R"({"f": "x"})", "\"f\" should be a number"},
      {R"({"f": 1e300})", "too large"},
      {R"({"b": 1})", "\"b\" should be true or false"},
      {R"({"s": null})", "\"s\" should be a string, found null"},
      {R"([1, 2])", "expected a JSON object, found array"},
      {R"({"b": 0, "s": 1})", "\"b\""},
  };
  for (const Case& c : cases) {
    // Each text is valid JSON with a wrong type or range inside, which is what allows the
    // unchecked dereference.
    auto j = *ParseJsonText(c.text);
    JsonFields fields(j);
    ReadAll(fields);
    EXPECT_FALSE(fields.Ok()) << c.text;
    EXPECT_NE(fields.Problem().find(c.mentions), std::string::npos) << c.text << " -> " << fields.Problem();
  }
}

TEST(JsonFields, AcceptsWholeNumbersWrittenAsFloats) {
  // 3.0 has no fraction, so it passes as an integer, unlike the 2.5 refused above.
  auto j = *ParseJsonText(R"({"i": 3.0, "f": 4})");
  JsonFields fields(j);
  Fields out = ReadAll(fields);
  EXPECT_TRUE(fields.Ok());
  EXPECT_EQ(out.i, 3);
  EXPECT_EQ(out.f, 4.0f);
}

TEST(JsonFields, EnumerationsOutsideTheirValuesAreProblems) {
  enum class Level { Low = 0, Mid = 1, High = 2 };
  // With Low at 0 and High at 2, these are the nearest values outside on either side.
  for (const char* text : {R"({"e": 3})", R"({"e": -1})"}) {
    auto j = *ParseJsonText(text);
    JsonFields fields(j);
    Level e = Level::Mid;
    fields.ReadEnum("e", e, Level::Low, Level::High);
    EXPECT_FALSE(fields.Ok()) << text;
  }
  auto j = *ParseJsonText(R"({"e": 2})");
  JsonFields fields(j);
  Level e = Level::Low;
  // The upper bound is inclusive: 2 is accepted as High.
  fields.ReadEnum("e", e, Level::Low, Level::High);
  EXPECT_EQ(e, Level::High);
}

}  // namespace
}  // namespace hl
