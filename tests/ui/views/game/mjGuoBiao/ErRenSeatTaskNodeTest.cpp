/*
 * Tests the task panel on its own, without a table: records built by task() go into resetData, and
 * the tests look at the nodes it makes. The kind of task, its id, decides whether the condition is
 * a tile group or a text, and whether a help button and its tip come with it. The done flags are
 * state apart from the record, and clear is what resets them.
 */
#include <gtest/gtest.h>

#include "rules/mahjongLogic/MjPointConfig.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/mjGuoBiao/ErRenSeatTaskNode.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"

namespace mj {
namespace {

class ErRenSeatTaskNodeTest : public testsupport::SeatViewFixture {
 protected:
  void SetUp() override {
    SeatViewFixture::SetUp();
    panel_ = ErRenSeatTaskNode::create();
    panel_->setPosition(269, 400);
    scene_->addChild(panel_);
    step(0);
  }
  static SeatTaskDataPtr task(int id, int value, int multiple) {
    return SeatTaskData::create(pf::Table{{"id", id}, {"value", value}, {"double", multiple}});
  }
  // The first scoring pattern whose help has fewer (or more) characters than the count.
  static const PointRow* patternWithHelp(bool longer, std::size_t characters) {
    // The length is counted in characters, since a Chinese character takes three bytes in UTF-8. A
    // row without help has length 0 and would pass as shorter, so row.help is tested as well. The
    // result is null if no row fits, which the caller has to check.
    for (const auto& row : MjPointConfig::getRows()) {
      const std::size_t length = RichLabel::stringToChars(row.help.value_or("")).size();
      if (row.help && (longer ? length > characters : length < characters)) return &row;
    }
    return nullptr;
  }
  std::shared_ptr<ErRenSeatTaskNode> panel_;
};

TEST_F(ErRenSeatTaskNodeTest, TheMultipleShowsFromTwoInDigitImages) {
  struct Case {
    int multiple;
    bool shown;
  };
  // Below 2 the label is hidden and its text is not looked at. From 2 on the markup needs two
  // images, the X and the digit.
  for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}}) {
    panel_->resetData(task(1, 5, c.multiple));
    EXPECT_EQ(panel_->getDoubleLabel()->isVisible(), c.shown) << c.multiple;
    if (!c.shown) continue;
    const std::string markup = panel_->getDoubleLabel()->getString().value_or("");
    EXPECT_NE(markup.find("#renwu_num_X.png"), std::string::npos) << markup;
    EXPECT_NE(markup.find("#renwu_num_" + std::to_string(c.multiple) + ".png"), std::string::npos) << markup;
  }
}

TEST_F(ErRenSeatTaskNodeTest, EachKindShowsItsCondition) {
  panel_->resetData(task(3, 5, 2));  // a kong of 5 characters
  EXPECT_TRUE(panel_->isVisible());
  ASSERT_TRUE(panel_->getCardNode());
  EXPECT_EQ(panel_->getCardNode()->getPosition(), pf::Vec2(5, 15));
  EXPECT_FLOAT_EQ(panel_->getCardNode()->getScale(), 0.8f);
  EXPECT_FALSE(panel_->getHelpButton());

  // One panel takes all the records in turn, so each call must also remove what the previous one
  // built.
  panel_->resetData(task(6, 2, 2));
  ASSERT_TRUE(panel_->getConditionLabel());
  EXPECT_EQ(panel_->getConditionLabel()->getString(), "加倍2次");
  EXPECT_FALSE(panel_->getCardNode()) << "the previous condition is removed";

  const PointRow& row = MjPointConfig::getRows().front();
  // For this kind the value is the id of a scoring pattern: the pattern's name goes into the text,
  // and its help is behind the button.
  panel_->resetData(task(5, row.id, 2));
  ASSERT_TRUE(panel_->getConditionLabel());
  EXPECT_EQ(panel_->getConditionLabel()->getString(), "胡\n" + row.name);
  EXPECT_TRUE(panel_->getHelpButton());

  // An unknown pattern leaves the panel visible with an empty root node. A null record, as below,
  // hides the panel itself.
  panel_->resetData(task(5, 100000, 2));  // no such pattern
  EXPECT_TRUE(panel_->isVisible());
  EXPECT_FALSE(panel_->getConditionLabel());
  EXPECT_EQ(panel_->getRootNode()->getChildrenCount(), 0u);

  panel_->resetData(nullptr);
  EXPECT_FALSE(panel_->isVisible());
}

TEST_F(ErRenSeatTaskNodeTest, TheSameRecordKeepsAnOpenTipAndATouchClosesIt) {
  // Kept in a variable because the test passes the very same object twice. The second resetData
  // must leave the built condition alone, otherwise a table reload would close a tip the player is
  // reading.
  const auto record = task(5, MjPointConfig::getRows().front().id, 2);
  panel_->resetData(record);
  panel_->helpOnClicked(*panel_->getHelpButton());
  const auto tip = panel_->getTipNode();
  ASSERT_TRUE(tip && tip->isVisible());
  panel_->resetData(record);
  EXPECT_EQ(panel_->getTipNode(), tip) << "the condition was rebuilt";
  EXPECT_TRUE(tip->isVisible());
  panel_->helpOnClicked(*panel_->getHelpButton());
  EXPECT_FALSE(tip->isVisible()) << "the help button toggles the tip";
  // Opens the tip again after the toggle above closed it, so that the tap has something to close.
  panel_->helpOnClicked(*panel_->getHelpButton());
  // A touch anywhere else closes it, and the touch is not taken from the table.
  tap(pf::Vec2(900, 100));
  EXPECT_FALSE(tip->isVisible());
}

TEST_F(ErRenSeatTaskNodeTest, ALongerHelpMakesTheTipTaller) {
  struct Case {
    bool longer;
    std::size_t characters;
    float height;
  };
  // Fewer than 25 characters give a height of 118 and more than 40 give 136, at the same width of
  // 630. Lengths from 25 to 40 are not picked, so the test does not fix the exact length at which
  // the tip grows.
  for (const Case c : {Case{false, 25, 118}, Case{true, 40, 136}}) {
    const PointRow* row = patternWithHelp(c.longer, c.characters);
    ASSERT_TRUE(row);
    panel_->resetData(task(5, row->id, 2));
    ASSERT_TRUE(panel_->getTipNode());
    EXPECT_FLOAT_EQ(panel_->getTipNode()->getContentSize().height, c.height) << *row->help;
    EXPECT_FLOAT_EQ(panel_->getTipNode()->getContentSize().width, 630);
  }
}

TEST_F(ErRenSeatTaskNodeTest, DoneFlagsStayUntilCleared) {
  panel_->resetData(task(1, 5, 2));
  panel_->showBDoneFlag();
  EXPECT_TRUE(panel_->getBDoneFlag()->isVisible());
  EXPECT_FALSE(panel_->getADoneFlag()->isVisible());
  // y counts upward, so the smaller value is the lower flag.
  EXPECT_LT(panel_->getBDoneFlag()->getPositionY(), panel_->getADoneFlag()->getPositionY()) << "own flag is lower";
  panel_->showADoneFlag();
  // Both flags are on by now, and a different task goes in. They have to survive it, which means
  // that a caller starting afresh must call clear and cannot count on resetData.
  panel_->resetData(task(2, 7, 2));
  EXPECT_TRUE(panel_->getADoneFlag()->isVisible()) << "a new task alone keeps the flags";
  EXPECT_TRUE(panel_->getBDoneFlag()->isVisible());
  panel_->clear();
  EXPECT_FALSE(panel_->getADoneFlag()->isVisible());
  EXPECT_FALSE(panel_->getBDoneFlag()->isVisible());
  EXPECT_FALSE(panel_->isVisible());
}

}  // namespace
}  // namespace mj
