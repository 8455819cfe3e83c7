/*
 * Loads message records into the chat list and checks what the cells show, how their sizes are
 * worked out and when the list reports a message as read. Records go in by pointer through
 * reloadView, which measures those without a size and writes the result back into them, so the
 * tests read sizes from their own table. What the player would trigger, by tapping or scrolling,
 * comes back through a recording target as words in the order of the calls. The container's y
 * position links the scroll tests: 0 is the newest end, negative values lie among older messages.
 */
#include "ui/views/friend/chat/ChatMessageListView.h"

#include <gtest/gtest.h>

#include "services/configs/fromExcel/FaceConfig.h"
#include "support/DrawnScreen.h"
#include "ui/uikit/KitFixture.h"

namespace mj {
namespace {

// All five callbacks write into one list, so a comparison checks their order and catches a call
// too many as well as a missing one.
struct ListEvents : ChatMessageListViewTarget {
  std::vector<std::string> calls;
  void chatMessageListViewCellPlayVoiceOnClicked(ChatMessageListView&, ChatMessageCell&) override { calls.push_back("voice"); }
  void chatMessageListViewCellResendOnClicked(ChatMessageListView&, ChatMessageCell&) override { calls.push_back("resend"); }
  void chatMessageListViewDidReadNewMessage(ChatMessageListView&) override { calls.push_back("read"); }
  void chatMessageListViewShowNewMessageTip(ChatMessageListView&) override { calls.push_back("show tip"); }
  void chatMessageListViewHideNewMessageTip(ChatMessageListView&) override { calls.push_back("hide tip"); }
};

// The type is 1 for text, 2 for a face and 3 for voice. The status is -1 while sending, 0 when
// sent and 1 when failed. The time is a fixed text, which keeps screenshots the same from run to
// run.
pf::Table record(bool own, int type, const std::string& content, int status = 0) {
  return {{"senderIsSelf", own}, {"senderNickname", own ? "我自己" : "阿美"}, {"sendTimeFormat", "2026-12-31 09:15:00"},
          {"msgType", type}, {"content", content}, {"voiceTime", 5}, {"sendStatus", status}, {"touid", 4100001}};
}

class ChatMessageListViewTest : public testsupport::KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    // Loaded before the first reloadView, since a face message looks up its row in this config.
    FaceConfig().reload();
    list_ = ChatMessageListView::create(pf::Size(418, 400));
    events_ = std::make_shared<ListEvents>();
    list_->setTarget(events_);
    list_->setPosition(360, 120);
    scene_->addChild(list_);
  }
  // Null when the message at idx has no cell at the moment, as happens to messages scrolled out of
  // view; callers check before they use it.
  ChatMessageCellPtr cellAt(std::size_t idx) const {
    return std::dynamic_pointer_cast<ChatMessageCell>(list_->getTableView()->cellAtIndex(idx));
  }
  // A conversation of n short texts, alternating sides.
  static pf::Table conversation(int n) {
    pf::Table list = pf::Table::array();
    // Even indexes are the player's own, so a conversation of 12 ends with a message from the
    // friend at index 11.
    for (int i = 0; i < n; ++i) list.push_back(record(i % 2 == 0, 1, "第" + std::to_string(i) + "句"));
    return list;
  }
  float offsetY() const { return list_->getTableView()->getInnerContainerPosition().y; }

  ChatMessageListViewPtr list_;
  std::shared_ptr<ListEvents> events_;
};

TEST_F(ChatMessageListViewTest, OwnMessagesShowTheirSendStatusAndTheFriendsNeverDo) {
  struct Case {
    bool own;
    int status;
    bool spinner, failed;
  };
  // The last two cases give a friend's message the sending and the failed status; neither mark may
  // appear, as the status counts for own messages alone.
  const Case cases[] = {{true, -1, true, false}, {true, 0, false, false}, {true, 1, false, true},
                        {false, -1, false, false}, {false, 1, false, false}};
  pf::Table list = pf::Table::array();
  // Rows are added in the order of the cases, so cell i belongs to cases[i] in the loop below.
  for (const Case& c : cases) list.push_back(record(c.own, 1, "好", c.status));
  list_->reloadView(&list);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    auto cell = cellAt(i);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->isSpinning(), cases[i].spinner);
    EXPECT_EQ(cell->getFailedMark()->isVisible(), cases[i].failed);
    EXPECT_EQ(cell->getRightBubble()->isVisible(), cases[i].own);
    EXPECT_EQ(cell->getLeftBubble()->isVisible(), !cases[i].own);
    EXPECT_EQ(cell->getTimeLabel()->getString(), "（ 2026-12-31 09:15:00 ）");
  }
  // A reused cell shows its new record from scratch: no spinner stays from the old one.
  list[0]["sendStatus"] = 0;
  list_->reloadView(&list);
  EXPECT_FALSE(cellAt(0)->isSpinning());
}

// A cell is its content plus 60 points: 25 + 60 = 85 for voice and 85 + 60 = 145 for a face.
// Content that is not a number falls back to face 1, whereas a number without a row shows no face
// but keeps the face's height.
TEST_F(ChatMessageListViewTest, ContentIsSizedByKindMeasuredOnceAndStoredInTheRecord) {
  struct Case {
    const char* name;
    pf::Table record;
    float cellHeight;  // 0: only bounded (wrapped text)
    bool face;
  };
  const Case cases[] = {
      {"voice", record(true, 3, "clip"), 25 + 60, false},
      {"face", record(false, 2, "3"), 85 + 60, true},
      {"face content not a number shows face 1", record(false, 2, "笑"), 85 + 60, true},
      {"face without a row", record(true, 2, "99"), 85 + 60, false},
      {"one long word", record(true, 1, std::string(60, 'w')), 0, false},
  };
  pf::Table list = pf::Table::array();
  for (const Case& c : cases) list.push_back(c.record);
  list_->reloadView(&list);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    const pf::Table& info = list[i]["sizeInfo"];
    ASSERT_TRUE(info.is_object()) << "the size is written into the store's record";
    EXPECT_EQ(info["cellWidth"].get<float>(), 418);
    if (cases[i].cellHeight > 0) {
      EXPECT_EQ(info["cellHeight"].get<float>(), cases[i].cellHeight);
    }
    // Not all rows have a cell. The voice message and the three faces already take 85 + 3 * 145 =
    // 520 points in a view 400 high, so rows out of view are checked through their stored size
    // alone.
    if (auto cell = cellAt(i)) {
      EXPECT_EQ(cell->getFaceNode()->isVisible(), cases[i].face);
      EXPECT_LE(cell->getRightBubble()->getContentSize().width, 360);
    }
  }
  // The text may be 325 wide at most, which leaves room for the bubble's edges within the 360
  // checked above.
  EXPECT_LE(list[4]["sizeInfo"]["contentWidth"].get<float>(), 325);
  EXPECT_GT(list[4]["sizeInfo"]["contentHeight"].get<float>(), 20) << "the long word wraps";

  // A record that comes with its size (loaded from the file) is not measured again.
  pf::Table stored = pf::Table::array();
  stored.push_back(record(true, 1, "短"));
  // 77 + 60 = 137 is far more than one character needs, so a second measurement would replace it
  // with a smaller height and show up below.
  stored[0]["sizeInfo"] = {{"contentWidth", 40}, {"contentHeight", 77}, {"cellWidth", 418}, {"cellHeight", 137}};
  list_->reloadView(&stored);
  EXPECT_EQ(stored[0]["sizeInfo"]["cellHeight"], 137);
  // One cell of 137 does not fill the view; the container is then kept at the view's 400 instead
  // of shrinking to its content.
  EXPECT_EQ(list_->getTableView()->getInnerContainerSize().height, 400) << "shorter than the view";
  ASSERT_TRUE(cellAt(0));
  EXPECT_EQ(cellAt(0)->getContentSize().height, 137);
}

TEST_F(ChatMessageListViewTest, TouchingTheFailedMarkTurnsTheSpinnerThereAndAsksForOneResend) {
  pf::Table list = pf::Table::array();
  list.push_back(record(true, 1, "没发出去", 1));
  list_->reloadView(&list);
  auto cell = cellAt(0);
  ASSERT_TRUE(cell);
  const auto mark = cell->getFailedMark();
  // Read before the tap, because the spinner is expected to take over exactly the place of the
  // mark, which is hidden afterwards.
  const pf::Vec2 middle = mark->getPosition();
  tap(mark->convertToWorldSpace(pf::Vec2(13, 13)));
  // The second tap lands on the same spot, where the mark is hidden by now. It must not reach the
  // listener, or the message would be sent twice.
  tap(mark->convertToWorldSpace(pf::Vec2(13, 13)));
  EXPECT_FALSE(mark->isVisible());
  EXPECT_TRUE(cell->isSpinning());
  EXPECT_EQ(cell->getSpinner()->getPosition(), middle);
  EXPECT_EQ(events_->calls, std::vector<std::string>{"resend"});
}

TEST_F(ChatMessageListViewTest, APushedMessageKeepsAnOlderReadingPlaceAndScrollingDownReadsItOnce) {
  pf::Table list = conversation(12);
  list_->reloadView(&list);
  EXPECT_EQ(offsetY(), 0) << "opening shows the newest end";
  EXPECT_TRUE(events_->calls.empty());

  // The player reads older messages; a message arrives.
  list_->getTableView()->setInnerContainerPosition(pf::Vec2(0, -300));
  const float before = offsetY();
  list.push_back(record(false, 1, "新来的"));
  // The two flags mark this reload as one for a pushed message; a plain reload, as above, opens at
  // the newest end and reports nothing.
  list_->reloadView(&list, true, true);
  const float growth = list.back()["sizeInfo"]["cellHeight"].get<float>();
  // The new cell goes in below, at the newest end, so the offset has to drop by its height: a cell
  // 85 high would move it from -300 to -385. An unchanged offset would make the text jump under
  // the reader.
  EXPECT_FLOAT_EQ(offsetY(), before - growth) << "the messages in view stay where they were";
  EXPECT_EQ(events_->calls, std::vector<std::string>{"show tip"});

  // Scrolling down to within 10 points of the newest message's bottom reads it, once.
  events_->calls.clear();
  // 40 points away is still too far. At -9 the message counts as read, and the further step to 0
  // must not report it again.
  list_->getTableView()->setInnerContainerPosition(pf::Vec2(0, -40));
  EXPECT_TRUE(events_->calls.empty());
  list_->getTableView()->setInnerContainerPosition(pf::Vec2(0, -9));
  list_->getTableView()->setInnerContainerPosition(pf::Vec2(0, 0));
  EXPECT_EQ(events_->calls, (std::vector<std::string>{"hide tip", "read"}));
}

// The same push as in the test before, but with the player at offset 0: the list stays at the
// newest end and reads the message at once, so "show tip" never appears among the calls.
TEST_F(ChatMessageListViewTest, APushedMessageAtTheNewestEndIsScrolledToAndRead) {
  pf::Table list = conversation(12);
  list_->reloadView(&list);
  list.push_back(record(false, 1, "新来的"));
  list_->reloadView(&list, true, true);
  EXPECT_EQ(offsetY(), 0);
  EXPECT_EQ(events_->calls, (std::vector<std::string>{"hide tip", "read"}));
  EXPECT_FALSE(list_->hasPendingNewMessage());

  // Nothing to show: no cells.
  list_->reloadView(nullptr);
  EXPECT_EQ(list_->getTableView()->getNumberOfCells(), 0u);
}

// Puts the kinds and states side by side: text from both sides, a wrapped text, a face, a failed
// voice message and one still sending.
TEST_F(ChatMessageListViewTest, ScreenshotOfAConversation) {
  pf::Table list = pf::Table::array();
  list.push_back(record(false, 1, "今天打几圈？"));
  list.push_back(record(true, 1, "四圈，晚上八点开始，不见不散哦，记得带上好运气", 0));
  list.push_back(record(false, 2, "1"));
  list.push_back(record(true, 3, "clip", 1));
  list.push_back(record(true, 1, "好", -1));
  list_->reloadView(&list);
  // A step of zero seconds, so that no animation moves on before the picture is taken.
  step(0);
  testsupport::screenshotWithAllArt("friend_chat_messages");
}

}  // namespace
}  // namespace mj
