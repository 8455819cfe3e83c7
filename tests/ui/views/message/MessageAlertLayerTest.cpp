/*
 * Checks the inbox dialog with its message rows, and the function that cuts a marked-up text to a
 * summary. Messages are put straight into the message manager, and the dialog shows what it finds
 * there on opening. Later changes reach it through the list response, sent by hand, or through the
 * manager's own calls for claiming and deleting. Rows are found by message id among the table's
 * cells in use, so a row is looked up again after a step that may rebuild the table.
 */
#include "ui/views/message/MessageAlertLayer.h"

#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/models/login/LoginManager.h"
#include "services/models/message/MessageManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "services/utils/MsgManager.h"
#include "services/utils/UserDefaultManager.h"
#include "platform/engine/Director.h"
#include "support/ResourcePaths.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "support/ScreenFixture.h"

namespace mj {
namespace {

using testsupport::tapAt;

using pf::Table;

TEST(MessageSummaryTest, CountsOnlyShownCharactersAndNeverCutsATag) {
  struct Case {
    const char* text;
    std::size_t count;
    const char* summary;
  };
  // The count is in shown characters, not bytes, and tags cost nothing. With 3, "ab" and "c" use
  // up the count inside the div, which still gets its closing tag. With 4 the count runs out at
  // the end of the div and the text behind it is dropped. A count above the length, 30 for three
  // characters, gives the text unchanged.
  const Case cases[] = {
      {"abcdef", 4, "abcd"},
      {"短文本", 30, "短文本"},
      {"一二三四五六", 3, "一二三"},
      {"ab<div fontcolor=#00FF00>cdef</div>gh", 3, "ab<div fontcolor=#00FF00>c</div>"},
      {"ab<div fontcolor=#00FF00>cd</div>ef", 4, "ab<div fontcolor=#00FF00>cd</div>"},
      {"a<img src=x.png scale=0.8 />bcd", 2, "a<img src=x.png scale=0.8 />b"},
      {"ab<div fontcolor=#00FF00", 5, "ab"},  // a tag that never closes is not copied
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageData::cutSummary(c.text, c.count), c.summary) << c.text;
  }
}

// The inbox over a store screen's dialog root, with the messages the mail manager holds.
class MessageAlertLayerTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    gMgr().getUserDefaultManager();
    enterStore();
  }
  static MessageDataPtr message(int id, const std::string& text, bool award = false) {
    Table content{{"title", "系统消息" + std::to_string(id)}, {"message", text}};
    // The items are what makes a message an award, and so what gives its row a claim button.
    if (award) content["items"] = Table::array({{{"id", 1}, {"num", 500}}});
    // Each higher id is a minute older, so ids counting up give a list from newest to oldest. The
    // content goes in as dumped text, not as a nested table.
    return MessageData::create({{"id", id}, {"timestamp", 1709740800 - id * 60}, {"content", content.dump()}});
  }
  // Has more than 30 shown characters, with a tag among the first 30, so its summary has to be cut
  // around markup.
  static std::string longText() {
    return "恭喜您获得本周<div fontcolor=#00FF00>牌友赛</div>冠军奖励，奖励已经放入您的背包，请注意查收。"
           "活动期间每天登录都可以领取一份额外的欢乐豆，连续登录七天还有神秘大礼等着您，快来参加吧！";
  }
  // Only replaces the manager's list. With a dialog already open, the list response must be sent
  // afterwards for the rows to follow.
  static void hold(std::vector<MessageDataPtr> messages) { gMgr().getMessageManager()->setSysDataArr(std::move(messages)); }
  std::shared_ptr<MessageAlertLayer> open() {
    auto layer = MessageAlertLayer::create();
    runningScene().getController()->getAlertRootLayer()->pushAlertLayer(layer);
    layer->show();
    settle();
    return layer;
  }
  // Searches only the cells in use, so a row scrolled out of view gives null just like an unknown
  // id. The pointer is not owned and should not be kept across a reload.
  static MessageCell* rowOf(MessageAlertLayer& layer, int id) {
    for (const auto& cell : layer.getTableView()->getCellsInUse()) {
      auto* row = dynamic_cast<MessageCell*>(cell.get());
      if (row && row->getData() && row->getData()->getId() == id) return row;
    }
    return nullptr;
  }
  // A row takes its taps on its text.
  static pf::Vec2 rowPoint(const MessageCell& row) { return pf::Vec2(300, row.getContentSize().height / 2); }
};

TEST_F(MessageAlertLayerTest, TheEmptyTipShowsUntilTheAnswerBringsMessages) {
  hold({});
  auto layer = open();
  EXPECT_TRUE(layer->getEmptyTip()->isVisible());
  EXPECT_EQ(layer->getTableView()->getNumberOfCells(), 0u);
  hold({message(1, "欢迎"), message(2, "再见")});
  sendMsg(MessageManager::kResponseSystemMessageList);
  EXPECT_FALSE(layer->getEmptyTip()->isVisible());
  EXPECT_EQ(layer->getTableView()->getNumberOfCells(), 2u);
}

TEST_F(MessageAlertLayerTest, AShortTextShowsWholeAndALongOneOpensOnATapAndStaysOpen) {
  hold({message(1, "今晚八点维护"), message(2, longText())});
  auto layer = open();
  MessageCell* shortRow = rowOf(*layer, 1);
  ASSERT_NE(shortRow, nullptr);
  EXPECT_EQ(shortRow->getTextLabel()->getString(), "今晚八点维护");
  tapAt(*shortRow, rowPoint(*shortRow));
  EXPECT_FALSE(layer->isExpanded(1)) << "a text that fits takes no taps";
  // 146 is the height of a closed row. Indices count from 0 in the order held, so message 1 is at
  // 0 and message 2 at 1.
  EXPECT_FLOAT_EQ(layer->cellSizeForTable(*layer->getTableView(), 0).height, 146);

  MessageCell* longRow = rowOf(*layer, 2);
  ASSERT_NE(longRow, nullptr);
  const std::string summary = MessageData::cutSummary(longText(), 30) + MessageCell::kMoreMarkup;
  EXPECT_EQ(longRow->getTextLabel()->getString(), summary);
  tapAt(*longRow, rowPoint(*longRow));
  ASSERT_TRUE(layer->isExpanded(2));
  // The row may have another cell after opening, so the old pointer is not relied on.
  longRow = rowOf(*layer, 2);
  EXPECT_EQ(longRow->getTextLabel()->getString(), longText());
  const float open = layer->cellSizeForTable(*layer->getTableView(), 1).height;
  EXPECT_FLOAT_EQ(open, *longRow->getData()->getTextHeight() + 96);
  EXPECT_GT(open, 146);
  // Neither a second tap nor a new list closes the text. The layer keeps what is open by message
  // id, so it does not depend on the cell that shows it.
  tapAt(*longRow, rowPoint(*longRow));
  sendMsg(MessageManager::kResponseSystemMessageList);
  EXPECT_EQ(rowOf(*layer, 2)->getTextLabel()->getString(), longText()) << "open until the dialog closes";
  testsupport::screenshot("inbox_message_open");
}

TEST_F(MessageAlertLayerTest, TheRowShowsClaimOnlyForAnUnclaimedAwardAndTheRedPointFollows) {
  gMgr().getLoginManager()->setIsLogin(true);  // the red point shows only to a logged-in player
  hold({message(1, "奖励到了", true), message(2, "通知")});
  auto layer = open();
  auto messages = gMgr().getMessageManager();
  struct Row {
    int id;
    bool claim;
  };
  // A failed ASSERT in here leaves only the lambda: the remaining rows of that call are skipped,
  // but the test itself goes on.
  auto expectRows = [&](std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
      MessageCell* cell = rowOf(*layer, row.id);
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->getAwardButton()->isVisible(), row.claim) << row.id;
      EXPECT_EQ(cell->getDeleteButton()->isVisible(), !row.claim) << row.id;
      // Both buttons are measured, also the hidden one, since either can take the place. The
      // column is 144 wide and ends 10 points before the row's right edge.
      for (const VKButtonPtr& button : {cell->getAwardButton(), cell->getDeleteButton()}) {
        const pf::Rect box = button->getBoundingBox();
        EXPECT_GE(box.getMinX(), MessageCell::getMessageWidth() - 10 - 144) << "the button keeps to its column";
        EXPECT_LE(box.getMaxX(), MessageCell::getMessageWidth() - 10) << "the button stays inside its row";
      }
    }
  };
  expectRows({{1, true}, {2, false}});
  EXPECT_TRUE(messages->getIsHasUnread()) << "an unclaimed award keeps the red point";
  // An answer of 500 must change nothing: the claim button stays for another try. Only the 200
  // below turns it into delete and clears the red point.
  messages->responseMessageAward(1, 500);
  expectRows({{1, true}, {2, false}});
  messages->responseMessageAward(1, 200);
  expectRows({{1, false}, {2, false}});
  EXPECT_FALSE(messages->getIsHasUnread());
}

TEST_F(MessageAlertLayerTest, DeletingKeepsTheScrollPositionAndAShortListSitsAtItsTop) {
  std::vector<MessageDataPtr> many;
  for (int id = 1; id <= 12; ++id) many.push_back(message(id, "第" + std::to_string(id) + "条"));
  hold(many);
  auto layer = open();
  pf::TableView& table = *layer->getTableView();
  const float view = table.getContentSize().height;
  const float inner = table.getInnerContainerSize().height;
  // At the top of the list the container's y is view - inner, and it grows by the distance
  // scrolled: 146 * 6 = 876 points, or six closed rows.
  table.setInnerContainerPosition(pf::Vec2(0, view - inner + 146 * 6));
  ASSERT_FLOAT_EQ(layer->getScrolled(), 146 * 6);
  // Message 9 is below the six rows scrolled past. Its removal makes the container shorter, so y
  // has to move with the new height; an unchanged y would shift the rows above.
  gMgr().getMessageManager()->deleteMessageDataWithId(9);
  EXPECT_FLOAT_EQ(layer->getScrolled(), 146 * 6) << "the rows above the deleted one stay put";

  hold({message(1, "一"), message(2, "二")});
  sendMsg(MessageManager::kResponseSystemMessageList);
  gMgr().getMessageManager()->deleteMessageDataWithId(2);
  EXPECT_FLOAT_EQ(layer->getScrolled(), 0);
  // The rule for the top must also hold when the rows left do not fill the view, or the list would
  // hang at the wrong end.
  EXPECT_FLOAT_EQ(table.getInnerContainerPosition().y, view - table.getInnerContainerSize().height);
}

}  // namespace
}  // namespace mj
