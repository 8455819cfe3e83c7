#include "services/utils/TextFunctions.h"

#include <gtest/gtest.h>

#include <vector>

namespace mj {
namespace {

const std::string kZhong = "中";  // three bytes, first byte above 128

TEST(TextFunctions, CountsAndCutsByTheThreeByteRule) {
  const std::string mixed = "a" + kZhong + "b" + kZhong;
  EXPECT_EQ(getCharCount(mixed), 4);
  EXPECT_EQ(getCharCount(""), 0);
  EXPECT_EQ(workListWithString(mixed), (std::vector<std::string>{"a", kZhong, "b", kZhong}));
  EXPECT_TRUE(workListWithString("").empty());
  // Two- and four-byte characters are one character each and never split.
  EXPECT_EQ(getCharCount("\xF0\x9F\x98\x80"), 1);
  EXPECT_EQ(getCharCount("\xC3\xA9" "a"), 2);
  EXPECT_EQ(workListWithString("\xC3\xA9\xF0\x9F\x98\x80"), (std::vector<std::string>{"\xC3\xA9", "\xF0\x9F\x98\x80"}));
  // Byte 128 itself is not above 128: it is a character of one byte.
  EXPECT_EQ(getCharCount("\x80\x80"), 2);
}

TEST(TextFunctions, SubStringWithLength) {
  struct Case {
    std::string text;
    int n;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"abcdef", 3, "abc"},
      {"ab", 3, "ab"},
      {"abc", 0, "a"},  // at least one character
      {kZhong + kZhong + kZhong, 2, kZhong + kZhong},
      {kZhong + "ab", 3, kZhong + "ab"},  // fits by bytes: unchanged
      {"", 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SubStringWithLength(c.text, c.n), c.expected) << c.text;
}

TEST(TextFunctions, NicknameCharCountGivesWidthAndFittingPrefix) {
  auto r = getNicknameCharCount(kZhong + kZhong + kZhong, 3);
  EXPECT_EQ(r.width, 6);
  EXPECT_EQ(r.prefix, kZhong);
  r = getNicknameCharCount("ab" + kZhong, 10);
  EXPECT_EQ(r.width, 4);
  EXPECT_EQ(r.prefix, "ab" + kZhong);
  r = getNicknameCharCount("", 3);
  EXPECT_EQ(r.width, 0);
  EXPECT_EQ(r.prefix, std::nullopt);
  // A later narrow character does not extend a prefix that already stopped.
  r = getNicknameCharCount("a" + kZhong + "b", 2);
  EXPECT_EQ(r.prefix, "a");
  // Only three-byte characters weigh 2: an accented letter and an emoji weigh 1 and stay whole.
  r = getNicknameCharCount("\xC3\xA9\xF0\x9F\x98\x80" + kZhong, 2);
  EXPECT_EQ(r.width, 4);
  EXPECT_EQ(r.prefix, "\xC3\xA9\xF0\x9F\x98\x80");
}

TEST(TextFunctions, CharLenWeighsByUtf8Length) {
  EXPECT_DOUBLE_EQ(getCharLen("ab", 20), 20);
  EXPECT_DOUBLE_EQ(getCharLen(kZhong + "a", 20), 30);
  EXPECT_DOUBLE_EQ(getCharLen("\xC3\xA9\xF0\x9F\x98\x80", 10), 20);  // two- and four-byte characters
}

TEST(TextFunctions, BoolWithString) {
  struct Case {
    pf::Table value;
    pf::Table def;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"true", nullptr, true},  {"True", false, true}, {"TRUE", false, true}, {"1", false, true},
      {true, false, true},      {"false", true, false}, {"FALSE", true, false}, {"0", true, false},
      {false, true, false},     {"yes", true, true},    {"yes", nullptr, false}, {1, true, true},
      {1, nullptr, false},  // a number is not text: the default decides
      {nullptr, "x", true},     {"t", nullptr, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BoolWithString(c.value, c.def), c.expected) << c.value.dump() << " / " << c.def.dump();
  }
}

TEST(TextFunctions, ConvertFormatTxtFillsNamedPlaceholders) {
  EXPECT_EQ(convertFormatTxt("#a# and #b#, #a#!", {{"a", "x"}, {"b", 5}}), "x and 5, x!");
  EXPECT_EQ(convertFormatTxt("#a#", pf::Table::object()), "#a#");
  EXPECT_EQ(convertFormatTxt("#a#", nullptr), "#a#");
  // A value that contains its own placeholder is not expanded again.
  EXPECT_EQ(convertFormatTxt("#a#", {{"a", "#a#"}}), "#a#");
  // Nor is a value that holds another key's placeholder: values are inserted as they stand.
  EXPECT_EQ(convertFormatTxt("#a# #b#", {{"a", "#b#"}, {"b", "y"}}), "#b# y");
  EXPECT_EQ(convertFormatTxt("5# of #n# #", {{"n", 3}}), "5# of 3 #") << "a lone sign stays";
}

TEST(TextFunctions, CheckIsMobileAndDiscount) {
  struct Case {
    const char* text;
    bool expected;
  };
  const std::vector<Case> cases = {{"13800138000", true},  {"19800138000", false},
                                   {"12800138000", false}, {"1380013800", false},
                                   {"138001380000", false}, {"1380013800a", false},
                                   {"15912345678", true}};
  for (const auto& c : cases) EXPECT_EQ(CheckIsMobile(c.text), c.expected) << c.text;
  EXPECT_EQ(DicountString(75), "75折");
  EXPECT_EQ(DicountString(90), "9折");
  EXPECT_EQ(DicountString(80), "8折");
}

TEST(TextFunctions, NumberAndValueText) {
  EXPECT_EQ(numberText(3), "3");
  EXPECT_EQ(numberText(-2.0), "-2");
  EXPECT_EQ(numberText(0.5), "0.5");
  EXPECT_EQ(numberText(0.1), "0.1");
  EXPECT_EQ(valueText(nullptr), "nil");
  EXPECT_EQ(valueText(true), "true");
  EXPECT_EQ(valueText(12.0), "12");
  EXPECT_EQ(valueText("a;b"), "a;b");
}

}  // namespace
}  // namespace mj
