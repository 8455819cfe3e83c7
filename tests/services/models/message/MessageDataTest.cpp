/*
 * Checks how one mail is cut to a summary, built from a server entry, written back to a table and
 * timed out. The summary cases and the entry cases need no fixture, while the timeout case needs
 * one that can set the device time.
 */
#include "services/models/message/MessageData.h"

#include <gtest/gtest.h>

#include "services/utils/ServicesFixture.h"

namespace mj {
namespace {

TEST(MessageDataTest, TheSummaryCountsWholeCharactersAndNeverCutsATag) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t count;
    std::string expected;
  };
  // The count is in characters, not bytes: three characters of 一二三四五 are nine bytes. Tags are
  // copied without being counted, and a tag still open at the cut gets its closing tag.
  const Case cases[] = {
      {"three-byte characters", "一二三四五", 3, "一二三"},
      {"two-byte characters stay whole", "éàüö", 2, "éà"},
      {"four-byte characters stay whole", "😀😁😂", 2, "😀😁"},
      {"a tag counts for nothing and is closed", "<div fontcolor=#ff0000>红色文字</div>后面", 2,
       "<div fontcolor=#ff0000>红色</div>"},
      {"a short text is kept whole", "短", 30, "短"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MessageData::cutSummary(c.text, c.count), c.expected);
  }
}

TEST(MessageDataTest, OnlyEntriesWhoseContentNamesTitleAndMessageMakeAMail) {
  struct Case {
    const char* what;
    pf::Table entry;
    bool made;
  };
  // The content is itself JSON text inside the entry, so it can fail on its own. Each bad case
  // yields a null pointer, which callers must check for.
  const Case cases[] = {
      {"a whole mail", {{"id", 1}, {"timestamp", 5}, {"content", R"({"title":"t","message":"m"})"}}, true},
      {"no content", {{"id", 1}}, false},
      {"content not JSON", {{"id", 1}, {"content", "{oops"}}, false},
      {"no message", {{"id", 1}, {"content", R"({"title":"t"})"}}, false},
      {"an id that is not a number", {{"id", "x"}, {"content", R"({"title":"t","message":"m"})"}}, false},
      {"not a table", pf::Table(3), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MessageData::create(c.entry) != nullptr, c.made);
  }
}

class MessageTimeTest : public fixture::ServicesFixture {};

TEST_F(MessageTimeTest, AMailKeepsItsStoredFormAndTimesOutAfterSevenDays) {
  const pf::Table entry{{"id", 9},
                        {"timestamp", fixture::kMidnight},
                        {"content", R"({"title":"t","message":"m","items":[{"id":901,"count":5}]})"},
                        {"done", false}};
  const auto mail = MessageData::create(entry);
  ASSERT_NE(mail, nullptr);
  // The table must equal the entry field for field, since this is the form in which a mail is
  // stored.
  EXPECT_EQ(mail->toTable(), entry);
  EXPECT_NE(mail->getAwardData(), nullptr);
  // The limit is inclusive: one second short of it the mail is valid, and at exactly
  // kTimeoutSeconds it has timed out.
  setDeviceTime(fixture::kMidnight + MessageData::kTimeoutSeconds - 1);
  EXPECT_FALSE(mail->isTimeout());
  setDeviceTime(fixture::kMidnight + MessageData::kTimeoutSeconds);
  EXPECT_TRUE(mail->isTimeout());
}

}  // namespace
}  // namespace mj
