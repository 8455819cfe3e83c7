/*
 * Opens the settlement screens for four and for two players with made-up results and reads the
 * texts on their cards. The data go from a short list of Seat values through seatRow and settle
 * into the rows of a SeatLocalSettleData, and screen() shows the layer and waits until its cards
 * have flown in. The tests then call the click handlers directly, stepping the clock after each
 * one, to open and close the detail of a card.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "table/seat/SeatLocalSettleData.h"
#include "table/seat/mjGuoBiao/GuoBiaoSeatLocalSettlePlayerData.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/mjGuoBiao/DaZhongSettleLayer.h"
#include "ui/views/game/mjGuoBiao/ErRenSettleLayer.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteFrameCache.h"
#include "support/Screenshot.h"
#include "support/HandNotation.h"

namespace mj {
namespace {

// The part of a player's result that the tests vary. seatRow fills in the rest, and gold is the
// signed change for that player.
struct Seat {
  const char* action;
  int points, doubleCount, taskTimes;
  long long gold;
};

GuoBiaoSeatLocalSettlePlayerDataPtr seatRow(const Seat& seat, int index) {
  auto row = std::make_shared<GuoBiaoSeatLocalSettlePlayerData>();
  // settle() counts from 1, so the uids are -1, -2 and so on, distinct and never 0.
  row->setUid(-index);
  row->setNickname("玩家" + std::to_string(index));
  row->setWinActionName(seat.action);
  row->setAllPoint(seat.points);
  row->setDoubleCount(seat.doubleCount);
  row->setTaskTimes(seat.taskTimes);
  row->setDeltaGold(seat.gold);
  // Points decide who has won: a seat with 0 points is a loser, whatever its action says, and gets
  // no scoring patterns below.
  row->setWinStatus(seat.points > 0 ? 1 : 0);
  // Four sets and a pair, 14 tiles in all, so the list of melds can stay empty. Winners and losers
  // hold the same hand.
  row->setHandCardDataArr(testsupport::tiles("1w 1w 1w 2w 3w 4w 3s 4s 5s 4t 5t 6t N N"));
  row->setPairDataArr(PairDataArr{});
  if (seat.points > 0) {
    SeatLocalSettlePlayerData::PointDataArr patterns;
    for (const char* name : {"不求人", "三色三步高", "平和", "断幺"}) {
      auto pattern = std::make_shared<PointDataBase>();
      pattern->setName(name);
      // Integer division among the four patterns: 24 points give 6 each and 8 give 2. The patterns
      // add up to the total for multiples of 4.
      pattern->setPoint(seat.points / 4);
      patterns.push_back(pattern);
    }
    row->setPointDataArr(patterns);
  }
  return row;
}

SeatLocalSettleDataPtr settle(const std::vector<Seat>& seats) {
  SeatLocalSettleData::RowArr rows;
  for (std::size_t i = 0; i < seats.size(); ++i) rows.push_back(seatRow(seats[i], static_cast<int>(i) + 1));
  return std::make_shared<SeatLocalSettleData>(-1, nullptr, 0, rows);
}

std::string labelText(const pf::NodePtr& panel, const std::string& name) {
  auto label = panel ? std::dynamic_pointer_cast<pf::Label>(panel->getChildByName(name)) : nullptr;
  return label ? label->getString() : "<none>";
}

class GuoBiaoSettleLayerTest : public testsupport::SeatViewFixture {
 protected:
  void SetUp() override {
    SeatViewFixture::SetUp();
    // Sprites look their frames up by name in the cache, so the sheet has to be loaded before a
    // screen is built.
    pf::SpriteFrameCache::getInstance().addSpriteFramesWithFile("res/texture/alert.plist");
  }
  template <class Screen>
  std::shared_ptr<Screen> screen(const SeatLocalSettleDataPtr& data) {
    auto layer = SettleLayer::create<Screen>(pf::Table{{"settleCellName", "SettleCell"}}, data);
    scene_->addChild(layer, 10);
    // Runs 0.2 s past the end of the fly-in, so the tests meet the cards at rest.
    step(SettleLayer::kFlyInTotal + 0.2f);
    return layer;
  }
};

TEST_F(GuoBiaoSettleLayerTest, FourPlayerCardsWriteTheWayTheHandEndedAndOpenTheNationalDetail) {
  // The winner's row has a task multiplier of 2, yet the line must read 24: the four-player text
  // leaves the multiplier out. The gold balances, 144 against three times 48.
  auto layer = screen<DaZhongSettleLayer>(
      settle({{"自摸", 24, 0, 2, 144}, {"被自摸", 0, 0, 1, -48}, {"被自摸", 0, 0, 1, -48}, {"被自摸", 0, 0, 1, -48}}));
  const auto& groups = layer->getCellGroups();
  ASSERT_EQ(groups.size(), 4u);
  struct Expected {
    std::string name, line;
  };
  const std::vector<Expected> expected = {
      {"自摸", "合  计  24番"}, {"被自摸", "<none>"}, {"被自摸", "<none>"}, {"被自摸", "<none>"}};
  for (std::size_t i = 0; i < groups.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(std::dynamic_pointer_cast<DaZhongSettleCellGameUINode>(groups[i]->getGameUINode()), nullptr);
    const auto& cell = groups[i]->getSettleCell();
    EXPECT_EQ(labelText(cell->getWinActionPanel(), "winActionName"), expected[i].name);
    EXPECT_EQ(labelText(cell->getSpecialPanel(), "pointLine"), expected[i].line);
  }

  // Calls the handler without a sender. The step after it gives the detail time to open before it
  // is inspected.
  groups[0]->cellOnClicked(nullptr);
  step(1);
  auto detail = std::dynamic_pointer_cast<DaZhongPlayerSettleDetailNode>(groups[0]->getDetailNode());
  ASSERT_NE(detail, nullptr);
  EXPECT_NE(detail->getPointGrid(), nullptr);
  EXPECT_EQ(detail->getActionNode()->getPosition(), pf::Vec2(375, 205));
  testsupport::screenshot("settle_dazhong_detail_open");

  // The detail's close button closes it as a second tap on its card would.
  detail->cellOnClicked(detail->getCloseButton().get());
  step(1);
  // The layer remembers which card is open. Null here shows that the close button reset that as
  // well as hiding the node.
  EXPECT_EQ(layer->getClickedCell(), nullptr);
  EXPECT_FALSE(detail->getActionNode()->isVisible());
}

TEST_F(GuoBiaoSettleLayerTest, TwoPlayerWinnerReadsTheMultipliedTotal) {
  // The total is 8 * 4 * 3 = 96 for 8 points, two doublings and a multiplier of 3.
  auto layer = screen<ErRenSettleLayer>(settle({{"捉炮胡", 8, 2, 3, 96}, {"点炮", 0, 0, 1, -96}}));
  const auto& groups = layer->getCellGroups();
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(labelText(groups[0]->getSettleCell()->getSpecialPanel(), "pointLine"), "共  计  96番");
  EXPECT_EQ(labelText(groups[1]->getSettleCell()->getWinActionPanel(), "winActionName"), "点炮");
  // The loser's card opens a detail too, but seatRow gave that row no patterns, so there is
  // nothing to put in a grid.
  groups[1]->cellOnClicked(nullptr);
  step(1);
  auto detail = std::dynamic_pointer_cast<ErRenPlayerSettleDetailNode>(groups[1]->getDetailNode());
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->getPointGrid(), nullptr);  // the loser's detail has no grid
}

}  // namespace
}  // namespace mj
