/*
 * Checks that STLabel joins its fields with semicolons and that free text adds no separators of
 * its own.
 */
#include "services/models/st/STLabel.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

TEST(STLabel, ChangeStringTurnsEverySeparatorIntoAStar) {
  EXPECT_EQ(STLabel::changeString("a;b,c$d\"e\nf\rg\th"), "a*b*c*d*e*f*g*h");
  EXPECT_EQ(STLabel::changeString("plain 文本"), "plain 文本");
}

TEST(STLabel, FieldsFollowTheLabelRules) {
  // The row joins its cells with commas and writes null as nil, while a null given to joined
  // leaves an empty field, hence the double semicolon near the end. The $ passed to joined stands
  // between the elements, but the one inside x$y becomes a star; composed keeps its $ untouched.
  const std::string label = STLabel()
                                .add("x;y")
                                .add(12)
                                .add(2.5)
                                .add(3.0)
                                .add(true)
                                .add(nullptr)
                                .row({1001, "a,b", nullptr})
                                .joined(pf::Table::array({1, 2, "x$y"}), "$")
                                .joined(nullptr, ",")
                                .composed("1$2")
                                .str();
  EXPECT_EQ(label, "x*y;12;2.5;3;true;nil;1001,a*b,nil;1$2$x*y;;1$2");
}

TEST(STLabel, ATextFieldCanNeverSplitTheLabel) {
  const std::string label = STLabel().add("room").add("hello; there, \"friend\"").str();
  EXPECT_EQ(std::count(label.begin(), label.end(), ';'), 1);
  EXPECT_EQ(label.find(','), std::string::npos);
  EXPECT_EQ(STLabel().add(pf::Table{{"k", "v;w"}}).str().find(';'), std::string::npos);
}

}  // namespace
}  // namespace mj
