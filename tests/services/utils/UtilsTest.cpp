/*
 * Pins down how the Utils helpers treat good, odd and missing input, from dates and truth values
 * to JSON, numbers and layouts. The date, truth value and number tests walk tables of rows and
 * print the input of a failing row. Refused input gives a plain result instead of an exception: 0
 * for a date, the caller's default for truth values and JSON, no value for a number, null for a
 * layout. Only the layout test needs a fixture, whose writeFile supplies the layout it loads.
 */
#include "services/utils/Utils.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/base/LogCapture.h"
#include "platform/render/RenderFixture.h"
#include "platform/ui/LayoutReader.h"

namespace mj {
namespace {

TEST(UtilsTest, DateTextsInTheLocalZone) {
  // The other expected times are offsets from this local midnight, so the rows hold in whatever
  // zone the machine runs, provided its clocks do not change that morning.
  const std::int64_t full = Utils::dateStringToTimestamp("2024-03-07 00:00:00");
  ASSERT_GT(full, 0);
  struct Case {
    pf::Table text;
    std::int64_t expected;
  };
  // Parts left out count as zero, and the text may stop after the day, hour, minute or second;
  // 01:02:03 adds 3600 + 120 + 3 = 3723.
  const Case cases[] = {
      {"2024-03-07", full},
      {"2024-03-07 00", full},
      {"2024-03-07 00:00", full},
      {"2024-03-07 13:45", full + 13 * 3600 + 45 * 60},
      {"2024-03-07 13:45:00", full + 13 * 3600 + 45 * 60},
      {"2024/03/07 01:02:03", full + 3723},  // separators are not checked
      {"2024-03-07 1", 0},                    // 12 characters
      {"", 0},
      {20240307, 0},                          // not a text
      {nullptr, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utils::dateStringToTimestamp(c.text), c.expected) << c.text.dump();
  }

  const std::int64_t t = full + 13 * 3600 + 45 * 60 + 9;
  // Styles 1 to 4 drop one part after another from the end; the unlisted 7 and 0 give the minute
  // form, as does leaving the style out.
  const std::pair<int, const char*> styles[] = {
      {1, "2024-03-07 13:45:09"}, {2, "2024-03-07 13:45"}, {3, "2024-03-07 13"},
      {4, "2024-03-07"},          {7, "2024-03-07 13:45"}, {0, "2024-03-07 13:45"}};
  for (auto [style, text] : styles) EXPECT_EQ(Utils::timestampToDateString(t, style), text) << style;
  EXPECT_EQ(Utils::timestampToDateString(t), "2024-03-07 13:45");
  // Chat send times read year first, whatever the locale of the machine.
  EXPECT_EQ(Utils::localDateTimeText(t), "2024-03-07 13:45:09");
}

TEST(UtilsTest, TruthValuesFromTexts) {
  struct Case {
    pf::Table value;
    pf::Table defaultValue;
    bool expected;
  };
  // Recognised values are paired with the opposite default to show that it is not used. Anything
  // else takes the default, where null counts as false and a text as true; the number 1 is not
  // recognised, though the text "1" is.
  const Case cases[] = {
      {"true", nullptr, true},   {"True", false, true},    {"TRUE", false, true},
      {"1", false, true},        {true, false, true},      {"false", true, false},
      {"False", true, false},    {"FALSE", true, false},   {"0", true, false},
      {false, true, false},      {"yes", true, true},      {"yes", nullptr, false},
      {nullptr, nullptr, false}, {"t", nullptr, false},    {1, nullptr, false},
      {"", "any text", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utils::boolWithString(c.value, c.defaultValue), c.expected)
        << c.value.dump() << " / " << c.defaultValue.dump();
  }
}

TEST(UtilsTest, JsonConversionsFallBackToTheirDefault) {
  EXPECT_EQ(Utils::jsonDecode("", pf::Table::object()), pf::Table::object());
  EXPECT_EQ(Utils::jsonDecode(std::nullopt, 3), 3);
  {
    // The capture lives only in this block, so the count of one line covers just the cut-off text.
    testsupport::LogCapture log;
    EXPECT_EQ(Utils::jsonDecode(R"({"a":[1,)"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u) << "a refused text is logged with its reason";
    EXPECT_NE(log.lines[0].find("jsonDecode"), std::string::npos) << log.lines[0];
  }
  EXPECT_EQ(Utils::jsonDecode(R"({"a":[1,2]})"), (pf::Table{{"a", {1, 2}}}));
  EXPECT_EQ(Utils::jsonEncode(pf::Table{{"a", 1}}), R"({"a":1})");
  // The byte ff is not valid UTF-8, so it cannot be written as JSON.
  EXPECT_EQ(Utils::jsonEncode(std::string("\xff"), "fallback"), "fallback");
  EXPECT_EQ(Utils::jsonEncode(std::string("\xff")), std::nullopt);
}

TEST(UtilsTest, TryCatchHandsTheErrorOver) {
  std::string error;
  Utils::tryCatch([] { throw std::runtime_error("boom"); }, [&](const std::string& e) { error = e; });
  EXPECT_EQ(error, "boom");
  // An int is no std::exception, so this needs a catch for every type.
  Utils::tryCatch([] { throw 1; });  // no handler: swallowed
  bool ran = false;
  Utils::tryCatch([&] { ran = true; }, [&](const std::string&) { error = "called"; });
  EXPECT_TRUE(ran);
  EXPECT_EQ(error, "boom");
}

TEST(UtilsTest, NumbersInTexts) {
  struct Case {
    const char* text;
    std::optional<double> number;
  };
  // The whole text must be a finite number: blanks around it are fine, trailing letters are not.
  const Case cases[] = {{"200", 200}, {" 404 ", 404}, {"-1", -1}, {"+5", 5}, {"2.5", 2.5},
                        {"", std::nullopt}, {"abc", std::nullopt}, {"12x", std::nullopt},
                        {"inf", std::nullopt}, {"nan", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(Utils::toNumber(c.text), c.number) << c.text;
  EXPECT_EQ(Utils::split("a||b", '|'), (std::vector<std::string>{"a", "", "b"}));
  // An empty text still gives one empty piece, not an empty list.
  EXPECT_EQ(Utils::split("", '|'), (std::vector<std::string>{""}));
}

class CcsViewTest : public testsupport::RenderFixture {};

TEST_F(CcsViewTest, LayoutsLoadByTheirPathWithoutExtension) {
  writeFile("ccs/app/login/scene_login.json", R"({"root": {"kind": "Node", "name": "scene_login", "children": [
      {"kind": "Node", "name": "panel", "children": [
        {"kind": "Text", "name": "txt_version", "text": "v1"}]}]}})");
  testsupport::LogCapture log;
  const pf::NodePtr root = Utils::getCcsViewByName("ccs/app/login/scene_login");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->getName(), "scene_login");
  EXPECT_NE(pf::LayoutReader::findChild(*root, "panel/txt_version"), nullptr);

  EXPECT_EQ(Utils::getCcsViewByName("ccs/app/authorize/scene_authorize"), nullptr);
  EXPECT_EQ(Utils::getCcsViewByName(std::nullopt), nullptr);
  EXPECT_EQ(Utils::getCcsViewByName(""), nullptr);
  EXPECT_TRUE(log.lines.empty()) << "a missing layout is no failure";
}

}  // namespace
}  // namespace mj
