/*
 * Runs the two-player seat layer on a real single-play table and checks the doubling marks beside
 * the heads and the task panel with its done flags. The tests write doublings and done flags into
 * the seat data through reloadWith, which also reloads the table, and then read the nodes. A task
 * is part of the round itself, so restartWithTask has to start the round again before the flags
 * can be tested. The last test draws the whole table and samples one pixel of the panel.
 */
#include <gtest/gtest.h>

#include "services/configs/IdConfig.h"
#include "ui/views/game/mjGuoBiao/ERSeatManagerPlayerLayer.h"
#include "ui/views/game/mjGuoBiao/ErRenSeatLayer.h"
#include "ui/views/game/table/TableFixture.h"
#include "support/ScreenBox.h"
#include "support/Screenshot.h"

namespace mj {
namespace {

using tabletest::TableFixture;

// A two-player single-play table (room 1011) with a dealt hand.
class ErRenSeatLayerTest : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    single().didExitScene();
    gMgr().getUserManager()->setBean(20000);
    // A result other than 0 ends SetUp here, so no hand is dealt without a table.
    ASSERT_EQ(single().enterRoomWithId(101, 1011, false), 0);
    dealHand();
    layer_ = std::dynamic_pointer_cast<ErRenSeatLayer>(root_->getSeatLayer());
    ASSERT_TRUE(layer_);
    overlay_ = std::dynamic_pointer_cast<ERSeatManagerPlayerLayer>(layer_->getManagerPlayerLayer());
    ASSERT_TRUE(overlay_);
  }
  static std::shared_ptr<SeatPlayerCardsData> handAt(int direction) {
    for (const auto& hand : single().getSeatData()->getPlayerCardsDataArr()) {
      if (hand->getDirection() == direction) return hand;
    }
    return nullptr;
  }
  // The running round restarted with a task, dealt, and reloaded once after its deal.
  void restartWithTask(const pf::Table& task) {
    // The running round is taken as a table and sent back as a new start with the task swapped in,
    // so its other data stay the same. The deal has to finish before the reload, which also resets
    // doublings and done flags.
    pf::Table table = single().getSeatData()->toTable();
    table["task"] = task;
    sendMsg(ON_SEAT_START, pf::Table{{"data", table}});
    finishDeal();
    reloadWith({});
  }
  // Each seat's doublings and done flag as given (none: 0 and not done), then a reload.
  void reloadWith(const std::map<int, std::pair<int, bool>>& byDirection) {
    // Seats missing from the map are written as well, otherwise a value from the previous case
    // would carry over into the next.
    for (const auto& hand : single().getSeatData()->getPlayerCardsDataArr()) {
      const auto found = byDirection.find(hand->getDirection());
      hand->setDouble(found == byDirection.end() ? 0 : found->second.first);
      hand->setDoneTask(found != byDirection.end() && found->second.second);
    }
    root_->immediateReloadData(false);
    frame(0.05f);  // the seat layer's reloads coalesce over 1/30 s
  }
  std::shared_ptr<ErRenSeatLayer> layer_;
  std::shared_ptr<ERSeatManagerPlayerLayer> overlay_;
};

TEST_F(ErRenSeatLayerTest, GameTypeOneGetsTheTwoPlayerLayerWithItsPanelAndMarks) {
  EXPECT_EQ(layer_->getGameType(), 1);
  ASSERT_TRUE(layer_->getTaskNode());
  // Position and z order count relative to the parent, so the two checks below mean something only
  // with this parent.
  EXPECT_EQ(layer_->getTaskNode()->getParent(), layer_->getBottomLayer().get());
  EXPECT_EQ(layer_->getTaskNode()->getPosition(), pf::Vec2(269, 400));
  EXPECT_EQ(layer_->getTaskNode()->getLocalZOrder(), ErRenSeatLayer::kTaskNodeZ);
  // The overlay keeps the marks under two keys, the seat direction and the player's uid. Both maps
  // must hold the two seats.
  const auto& marks = overlay_->getDoubleNodeMap();
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_TRUE(marks.count(kBottomIndex) && marks.count(kTopIndex));
  EXPECT_EQ(overlay_->getDoubleNodeUidMap().size(), 2u) << "the marks are bound to the players";
}

TEST_F(ErRenSeatLayerTest, ADoublingMarkShowsFromOneDoubling) {
  struct Case {
    int bottom, top;
  };
  // The cases run one after another on the same table, so hiding is tested too: the top mark goes
  // through 0, 3, 1 and 0 doublings, and must appear, change its count and vanish again.
  for (const Case c : {Case{1, 0}, Case{0, 3}, Case{2, 1}, Case{0, 0}}) {
    reloadWith({{kBottomIndex, {c.bottom, false}}, {kTopIndex, {c.top, false}}});
    for (const auto& [direction, count] : {std::pair{kBottomIndex, c.bottom}, std::pair{kTopIndex, c.top}}) {
      const auto& mark = overlay_->getDoubleNodeMap().at(direction);
      EXPECT_EQ(mark->isVisible(), count >= 1) << direction << " with " << count;
      if (count < 1) continue;
      EXPECT_EQ(mark->getLabel()->getString().value_or(""), SeatDoubleNode::countMarkup(count));
      // The check above compares the label with countMarkup itself. This one ties that markup to a
      // real digit image, so a count of 3 needs the frame ending in 3.
      EXPECT_NE(SeatDoubleNode::countMarkup(count).find("#table_word_num_y_" + std::to_string(count) + ".png"),
                std::string::npos);
    }
  }
}

// Each mark stands on its head's middle line: the own one over the head, the opponent's under his
// stake plate; neither covers the nickname or the beans of its head.
TEST_F(ErRenSeatLayerTest, TheDoublingMarksStandByTheirHeadsAndCoverNoneOfTheirWords) {
  reloadWith({{kBottomIndex, {1, false}}, {kTopIndex, {2, false}}});
  for (int direction : {kBottomIndex, kTopIndex}) {
    SCOPED_TRACE(direction);
    const auto& mark = overlay_->getDoubleNodeMap().at(direction);
    ASSERT_TRUE(mark->isVisible());
    const auto head = SeatManagerPlayerLayer::getHeadNodeRect(direction);
    EXPECT_FLOAT_EQ(mark->getPositionX(), head.x + head.width / 2);
    if (direction == kBottomIndex) {
      // With y counted upward and the anchor at the bottom middle, the mark's lower edge lies 18
      // below the top edge of the head and the mark extends upward from there.
      EXPECT_FLOAT_EQ(mark->getPositionY(), head.y + head.height - 18);
      EXPECT_EQ(mark->getAnchorPoint(), pf::Vec2(0.5f, 0));
    } else {
      // Anchored at its top middle, the opponent's mark hangs down from a point below the lower
      // edge of the head.
      EXPECT_LT(mark->getPositionY(), head.y);
      EXPECT_FLOAT_EQ(mark->getScale(), 0.85f);
      EXPECT_EQ(mark->getAnchorPoint(), pf::Vec2(0.5f, 1));
    }
    // The mark belongs to the overlay and the head's labels to another layer, so they are compared
    // as boxes on the screen instead of by local position.
    const pf::Rect words = testsupport::screenBox(*mark->getLabel());
    const auto& seat = root_->getUiLayer()->getHeadNode(direction);
    ASSERT_TRUE(seat->getGoldLabel());
    EXPECT_FALSE(words.intersectsRect(testsupport::screenBox(*seat->getGoldLabel()))) << "the beans";
    EXPECT_FALSE(words.intersectsRect(testsupport::screenBox(*seat->getNicknameLabel()))) << "the nickname";
  }
}

TEST_F(ErRenSeatLayerTest, TheFlagsFollowTheSeatsThatMetTheTask) {
  struct Case {
    bool own, opponent;
  };
  restartWithTask(pf::Table{{"id", 1}, {"value", 5}, {"double", 2}});
  for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
    // Done flags outlast a reload. Without this clear the own flag of the first case would still
    // be visible in the second, where the opponent alone is done.
    layer_->getTaskNode()->clear();
    reloadWith({{kBottomIndex, {0, c.own}}, {kTopIndex, {0, c.opponent}}});
    EXPECT_TRUE(layer_->getTaskNode()->isVisible());
    EXPECT_EQ(layer_->getTaskNode()->getBDoneFlag()->isVisible(), c.own);
    EXPECT_EQ(layer_->getTaskNode()->getADoneFlag()->isVisible(), c.opponent);
  }
}

TEST_F(ErRenSeatLayerTest, ScreenshotOfTheTableWithTaskAndDoublings) {
  restartWithTask(pf::Table{{"id", 3}, {"value", 23}, {"double", 2}});
  reloadWith({{kBottomIndex, {1, true}}, {kTopIndex, {2, false}}});
  frame(0.1f);
  const pf::Image shot = testsupport::screenshot("erren_table_task_double");
  ASSERT_EQ(shot.width(), 1138);
  // The panel's board is drawn at its place: a dark teal inside its gold rim.
  const auto board = shot.pixel(269 + 80, 640 - 1 - (400 - 60));
  // The point read lies 80 right of and 60 below the panel's position (269, 400), at (349, 340)
  // from the bottom left. Image rows count from the top, so in a picture 640 high that is row 639
  // - 340 = 299.
  EXPECT_LT(board.r, 80);
  EXPECT_GT(board.b, 30);
}

}  // namespace
}  // namespace mj
