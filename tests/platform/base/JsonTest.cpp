/*
 * Exercises JSON reading and writing at their edges: malformed input, invalid UTF-8, deep nesting
 * and short summaries. Reading yields either a table or a reason, and parseJson also logs that
 * reason under the name it was given. Text repair and writing are held to the same replacement
 * rule, so what is kept in memory matches what is saved.
 */
#include "platform/base/Json.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/base/LogCapture.h"

using testsupport::LogCapture;

TEST(Json, ParsesAndDumpsBack) {
  const auto table = pf::parseJson(R"({"h":"abc","s":{"n":1,"list":[1,2]},"t":"东南西北"})");
  ASSERT_TRUE(table);
  EXPECT_EQ((*table)["s"]["n"], 1);
  EXPECT_EQ((*table)["t"], "东南西北");
  EXPECT_EQ(pf::parseJson(pf::dumpJson(*table)), table);
}

TEST(Json, MalformedTextFailsWithAReasonAndOneLogLine) {
  // 100,000 levels are balanced and so well-formed; only the depth limit can refuse them.
  const std::string tooDeep = std::string(100000, '[') + std::string(100000, ']');
  const std::string bad[] = {"", "{", "{\"a\":}", "[1,2", "nul", "{\"a\":1} trailing", tooDeep};
  for (const std::string& text : bad) {
    LogCapture log;
    EXPECT_FALSE(pf::parseJson(text, "test.json")) << text.substr(0, 20);
    // readJson hands back the reason without logging it, so after both calls the log still holds
    // just the line from parseJson, which names the source and carries the same reason.
    const std::string error = pf::readJson(text).error();
    EXPECT_FALSE(error.empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("test.json"), std::string::npos);
    EXPECT_NE(log.lines[0].find(error), std::string::npos);
  }
}

TEST(Json, DumpReplacesInvalidUtf8InsteadOfThrowing) {
  pf::Table table = {{"name", std::string("bad\xff")}};
  EXPECT_NO_THROW((void)pf::dumpJson(table));
}

TEST(Json, ValidTextsReplaceEveryByteOutsideAValidCharacterAndKeepTheRest) {
  // The UTF-8 bytes of U+FFFD, the replacement character.
  const std::string r = "\xEF\xBF\xBD";
  struct Case {
    const char* name;
    std::string text;
    std::string valid;
  };
  // A character cut short gives one replacement for all its bytes, while bytes that can't start or
  // continue a valid character give one each: the three bytes of the surrogate become three.
  // Literals such as "\xFF" "a" are split because a hex escape would otherwise take the letter a
  // as another digit.
  const Case cases[] = {
      {"valid text of every length", "a\xC3\xA9\xE4\xB8\x9C\xF0\x9F\x80\x84", "a\xC3\xA9\xE4\xB8\x9C\xF0\x9F\x80\x84"},
      {"stray bytes", "\xFF" "a\xFE", r + "a" + r},
      {"a character cut at the end, as one", "\xE4\xB8", r},
      {"a cut character before others", "\xE4" "ab\xF0\x9F\x80" "\xC3\xA9", r + "ab" + r + "\xC3\xA9"},
      {"overlong forms", "\xC0\xAF\xE0\x80\xAF", r + r + r + r + r},
      {"a surrogate", "\xED\xA0\x80", r + r + r},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pf::validUtf8(c.text), c.valid);
  }
  // Map keys are repaired as well as values, at every level, and the number passes through
  // unchanged.
  const pf::Table nested = {{std::string("k\xFF"), pf::Table::array({std::string("\xC3"), 1, {{"x", std::string("\xF0")}}})}};
  EXPECT_EQ(pf::validTexts(nested), (pf::Table{{"k" + r, pf::Table::array({r, 1, {{"x", r}}})}}));
  // The same replacement as the writer's, so that a stored text and its saved form agree.
  for (const Case& c : cases) EXPECT_EQ(pf::Table(pf::validUtf8(c.text)).dump(), pf::dumpJson(pf::Table(c.text))) << c.name;
}

TEST(Json, NestingUpToTheLimitIsAcceptedAndBracketsInTextsDoNotCount) {
  const std::string deep = std::string(pf::kJsonMaxDepth, '[') + std::string(pf::kJsonMaxDepth, ']');
  EXPECT_TRUE(pf::parseJson(deep));
  // 600 brackets would exceed the depth limit if they counted. The escaped quote after them must
  // not end the text; it decodes to one character, hence a size of 601.
  const std::string inText = "{\"s\":\"" + std::string(600, '[') + "\\\"\"}";
  const auto table = pf::parseJson(inText);
  ASSERT_TRUE(table);
  EXPECT_EQ((*table)["s"].get<std::string>().size(), 601u);
}

TEST(Json, TheReaderRefusesNestingBeyondTheLimitOfListsAndMapsAlike) {
  const int limit = pf::kJsonMaxDepth;
  auto lists = [](int n) { return std::string(n, '[') + std::string(n, ']'); };
  // Each map holds the next one under its key and the innermost holds null, so n is the exact
  // depth.
  auto maps = [](int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "{\"k\":";
    return text + "null" + std::string(n, '}');
  };
  struct Case {
    std::string text;
    bool ok;
    const char* error;
  };
  // Lists and maps share one count: a list around limit - 1 maps is just accepted, and around
  // limit maps refused. The unclosed brackets must report depth, not a syntax error, so the limit
  // applies before the end of the text is reached.
  const std::vector<Case> cases = {
      {lists(limit), true, ""},
      {maps(limit), true, ""},
      {"[" + maps(limit - 1) + "]", true, ""},
      {lists(limit + 1), false, "nested more than 256 levels"},
      {maps(limit + 1), false, "nested more than 256 levels"},
      {"[" + maps(limit) + "]", false, "nested more than 256 levels"},
      {lists(100000), false, "nested more than 256 levels"},
      {std::string(100000, '['), false, "nested more than 256 levels"},  // never closed
      {"[[1]] x", false, "syntax error"},
  };
  for (const Case& c : cases) {
    const pf::Result<pf::Table> read = pf::readJson(c.text);
    EXPECT_EQ(read.ok(), c.ok) << c.text.substr(0, 20);
    EXPECT_NE(read.error().find(c.error), std::string::npos) << read.error();
  }
}

TEST(Json, SummariesOfValuesStayShortAndNeverWalkDeepValues) {
  const std::string longText(100, 'x');
  // Fourteen characters of three bytes each. After the leading letter, twelve of them make 37
  // bytes and a thirteenth would make 40, past the 39 bytes the plain text case keeps, so the cut
  // falls back to 37.
  const std::string chinese = "东南西北中发白东南西北中发白";
  struct Case {
    pf::Table value;
    std::string summary;
  };
  const std::vector<Case> cases = {
      {5, "5"},
      {"yes", "\"yes\""},
      {pf::Table(18446744073709551615ull), "18446744073709551615"},
      {pf::Table::array({1, 2, 3}), "a list of 3"},
      {pf::Table{{"a", 1}}, "a map of 1"},
      {longText, "\"" + std::string(39, 'x') + "..."},
      {"a" + chinese, "\"a" + chinese.substr(0, 36) + "..."},  // cut between characters
  };
  for (const Case& c : cases) EXPECT_EQ(pf::jsonSummary(c.value), c.summary);
}
