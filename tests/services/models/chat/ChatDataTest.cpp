/*
 * Checks which chat texts decode to a record and that a record's text form decodes back to the
 * same fields.
 */
#include "services/models/chat/ChatData.h"

#include <gtest/gtest.h>

#include "platform/base/Json.h"

namespace mj {
namespace {

TEST(ChatData, OnlyWhatDecodesToTheThreeFieldsIsKept) {
  struct Case {
    const char* text;
    bool kept;
  };
  // A tagId must be a whole number that fits an int: 2.0 passes, while 1.5, "3" and 99999999999 do
  // not. Content is a string or 0 for no text, so 7 is refused. One bad field rejects the whole
  // message.
  const Case cases[] = {
      {R"({"type":0,"tagId":3,"content":"没梦游吧"})", true},
      {R"({"type":1,"tagId":4})", true},  // a face carries no text
      {R"({"type":0,"content":"随便说说"})", true},
      {R"({"type":0,"tagId":2.0,"content":0})", true},
      {R"({"type":2,"tagId":1})", false},
      {R"({"type":"0","tagId":1})", false},
      {R"({"type":0,"tagId":1.5})", false},
      {R"({"type":0,"tagId":"3"})", false},
      {R"({"type":0,"content":{"b":"<b>粗</b>"}})", false},
      {R"({"type":0,"content":7})", false},
      {R"([0,3,"x"])", false},
      {"not json {", false},
      {R"({"type":0,"tagId":99999999999})", false},
      {R"({"type":1,"tag_id":"4"})", false},  // snake-case keys are read like their camel-case names
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChatData::decodeText(c.text) != nullptr, c.kept) << c.text;
  }
  // An unknown key is ignored and does not cause a refusal.
  const auto phrase = ChatData::decodeText(R"({"type":0,"tagId":3,"content":"没梦游吧","extra":1})");
  ASSERT_TRUE(phrase);
  EXPECT_EQ(phrase->getType(), ChatData::kChat);
  EXPECT_EQ(phrase->getTagId(), 3);
  EXPECT_EQ(phrase->getContent(), "没梦游吧");
  const auto face = ChatData::decodeText(R"({"type":1,"tagId":4})");
  ASSERT_TRUE(face);
  // Absent content reads as the number 0, not as an empty string.
  EXPECT_EQ(face->getContent(), 0);
  EXPECT_EQ(ChatData::decodeText(R"({"type":1,"tag_id":6})")->getTagId(), 6);
}

TEST(ChatData, TheTextFormCarriesAllThreeFieldsDefaultsIncluded) {
  ChatData face;
  face.setType(ChatData::kFace);
  face.setTagId(5);
  // Parsed before comparing, so the order of keys in the text does not matter.
  EXPECT_EQ(pf::readJson(face.tostring()).value(), (pf::Table{{"type", 1}, {"tagId", 5}, {"content", 0}}));
  ChatData typed;
  // Type and tagId stay at their defaults, which must themselves be values that decoding accepts.
  typed.setContent("打快点");
  const auto back = ChatData::decodeText(typed.tostring());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->getTagId(), 0) << "a typed text has no phrase";
  EXPECT_EQ(back->getContent(), "打快点");
}

}  // namespace
}  // namespace mj
