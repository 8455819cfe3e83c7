#include "services/utils/NumberFunctions.h"

#include <gtest/gtest.h>

#include <regex>
#include <vector>

namespace mj {
namespace {

// The image names of a piece of number-image markup, in order, without the prefix.
std::vector<std::string> images(const std::string& markup, const std::string& prefix = "#p_") {
  std::vector<std::string> names;
  const std::regex tag("<img src='" + prefix + "([^']*)' scale=([^ ]*) />");
  std::string rest = markup;
  std::smatch m;
  while (std::regex_search(rest, m, tag)) {
    EXPECT_EQ(m.position(0), 0) << "text between tags in " << markup;
    names.push_back(m[1]);
    rest = m.suffix();
  }
  EXPECT_TRUE(rest.empty()) << "unparsed markup: " << rest;
  return names;
}

using Names = std::vector<std::string>;

TEST(NumberFunctions, RichWithNumerWritesShortFormImages) {
  struct Case {
    std::int64_t amount;
    bool sign;
    Names expected;
  };
  const std::vector<Case> cases = {
      {123456, false, {"1.png", "2.png", "wan.png"}},
      {99999, false, {"9.png", "9.png", "9.png", "9.png", "9.png"}},
      {250000000, true, {"jiahao.png", "2.png", "yi.png", "5.png", "qian.png", "wan.png"}},
      {100000000000, false, {"1.png", "0.png", "0.png", "0.png", "yi.png"}},
      {120000000000, false, {"1.png", "2.png", "0.png", "0.png", "yi.png"}},  // no 千万 part
      {100000000, true, {"jiahao.png", "1.png", "yi.png"}},                    // digit 0: no 千万
      {0, true, {"0.png"}},                                                    // sign only above 0
      {-500, true, {"jianhao.png", "5.png", "0.png", "0.png"}},
      {100000, true, {"jiahao.png", "1.png", "0.png", "wan.png"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(images(richWithNumer(c.amount, "#p_", c.sign)), c.expected);
  }
  EXPECT_EQ(richWithNumer(std::nullopt, "#p_", true), "");
}

TEST(NumberFunctions, SettleWithNumerSignsAndStartsWanAtOneMillion) {
  struct Case {
    std::int64_t amount;
    bool sign;
    Names expected;
  };
  const std::vector<Case> cases = {
      {-1234567, true, {"jianhao.png", "1.png", "2.png", "3.png", "wan.png"}},
      {500000, false, {"5.png", "0.png", "0.png", "0.png", "0.png", "0.png"}},
      {0, true, {"jiahao.png", "0.png"}},
      {-42, false, {"4.png", "2.png"}},  // without the flag a loss loses its sign
      {-350000000, true, {"jianhao.png", "3.png", "yi.png", "5.png", "qian.png", "wan.png"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(images(settleWithNumer(c.amount, "#p_", c.sign)), c.expected);
  }
  EXPECT_EQ(settleWithNumer(std::nullopt, "#p_"), "");
}

TEST(NumberFunctions, StringWithNumerUsesYiAndQianWanOnly) {
  struct Case {
    std::int64_t amount;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {150000000, "1亿5千万"},
      {123456789012, "1234亿"},
      {99999999, "99999999"},
      {100000000, "1亿"},
      {123000000, "1亿2千万"},
      {105000000, "1亿"},
      {190000000, "1亿9千万"},
      {100000000000, "1000亿"},
      {100090000000, "1000亿"},
      {-7, "-7"},
  };
  for (const auto& c : cases) EXPECT_EQ(stringWithNumer(c.amount), c.expected) << c.amount;
  EXPECT_EQ(stringWithNumer(std::nullopt), "");
}

TEST(NumberFunctions, FormatNumberStrWritesOneTagPerKnownCharacter) {
  EXPECT_EQ(formatNumberStr("1.5", "#fonts_yellow_", 0.5),
            "<img src='#fonts_yellow_1.png' scale=0.5 /><img src='#fonts_yellow_5.png' scale=0.5 />");
  EXPECT_EQ(images(formatNumberStr("x+-qwy", "#p_")),
            (Names{"X.png", "jiahao.png", "jianhao.png", "qian.png", "wan.png", "yi.png"}));
  EXPECT_EQ(formatNumberStr("", "#p_"), "");
}

}  // namespace
}  // namespace mj
