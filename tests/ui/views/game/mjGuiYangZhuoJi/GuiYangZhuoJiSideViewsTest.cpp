/*
 * Tests the side views during play: where discards and won tiles land, how tiles are tinted, and
 * how the own hand answers taps. The layout tests fill a discard area directly and read it back
 * through filled. The seat tests run on a shared four-seat round and record each last-action
 * message in published. The own-hand tests need no round and use a bare hand row whose callbacks
 * go to a recording target. The stored settings are reset before and after the seat and hand
 * tests, because they change how a tap is handled.
 */
#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatOutData.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/seat/bottom/BottomHandNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/FourSeatRound.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiBottomHandCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiBottomOutCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiBottomPlayerCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiLeftOutCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiLeftPlayerCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiRightOutCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiRightPlayerCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiTopPlayerCardsNode.h"
#include "support/HandNotation.h"

namespace mj {
namespace {

using testsupport::ids;
using testsupport::tiles;

// The background tint expected on bamboo one, tile id 10.
constexpr pf::Color3B kYaoJi{255, 183, 183};

// Ids cycle through 1 to 27, so up to 27 discards are all different and a 28th would be id 1
// again.
OutCardsNodeBase::OutDataArr discards(int count) {
  OutCardsNodeBase::OutDataArr outs;
  for (int i = 0; i < count; ++i) outs.push_back(std::make_shared<SeatOutData>(1 + i % 27, 0));
  return outs;
}

// Ids start at 28, just above the discards, so a won tile can never be mistaken for a discard:
// five tiles are 28 to 32.
CardDataArr wonTiles(int count) {
  CardDataArr wins;
  for (int i = 0; i < count; ++i) wins.push_back(CardData::create(28 + i));
  return wins;
}

// Slot numbers (from 1) holding a discard (the k-th at index k-1) and holding a won tile (the
// first won tile first), read from the slots' tiles: discards are ids 1.., won tiles 28...
struct Filled {
  // A 0 means the tile was not drawn, which is unambiguous because slots count from 1.
  std::vector<int> outs, wins;
};
// Turns the slot list round, from "what lies in this slot" to "where did this tile go". The info
// list runs parallel to the slots and its indices count from 1. The numbers d and w must cover the
// highest index recorded, since the writes are not range checked.
Filled filled(const OutCardsNodeBase& area, int d, int w) {
  Filled f{std::vector<int>(d, 0), std::vector<int>(w, 0)};
  const auto& slots = area.getCardNodeArr();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const auto& tile = slots[i]->getCardData();
    if (!tile) continue;
    const int slot = static_cast<int>(i) + 1;
    const auto& record = area.getInfoList()[i];
    if (record.outIndex) f.outs[*record.outIndex - 1] = slot;
    if (record.winIndex) f.wins[*record.winIndex - 1] = slot;
  }
  return f;
}

// Both ends are included; a start above the end gives an empty list.
std::vector<int> range(int from, int to) {
  std::vector<int> out;
  for (int i = from; i <= to; ++i) out.push_back(i);
  return out;
}

class GuiYangZhuoJiSideViewsTest : public testsupport::SeatViewFixture {};

TEST_F(GuiYangZhuoJiSideViewsTest, OwnDiscardsFlowAroundTheWonTilesAtTheNearRowsEnd) {
  auto area = OutCardsNodeBase::create<GuiYangZhuoJiBottomOutCardsNode>();
  scene_->addChild(area);
  // With the breakpoint at 19, discards 1 to 19 take the slots of the same number. The last three
  // jump to 22, 23 and 24, because slots 20 and 21 belong to won tiles. The won tiles fill from
  // the far end: the first goes to slot 30 and the fifth to slot 20.
  area->resetData(discards(22), wonTiles(5), 19, false, false);
  std::vector<int> outs = range(1, 19);
  for (int s : {22, 23, 24}) outs.push_back(s);
  const Filled f = filled(*area, 22, 5);
  EXPECT_EQ(f.outs, outs);
  EXPECT_EQ(f.wins, (std::vector<int>{30, 29, 28, 21, 20}));
}

TEST_F(GuiYangZhuoJiSideViewsTest, OwnThrowsTakeBothHandModesOnlyWhileTheAreaIsNearlyEmpty) {
  auto area = OutCardsNodeBase::create<GuiYangZhuoJiBottomOutCardsNode>();
  struct Case {
    int d, w;
    bool both;
  };
  // 14 discards with 3 won tiles is the last combination that allows both modes; one more of
  // either turns it off.
  for (const Case& c : {Case{14, 3, true}, Case{15, 3, false}, Case{14, 4, false}, Case{0, 0, true}}) {
    area->resetData(discards(c.d), wonTiles(c.w), std::nullopt, false, false);
    EXPECT_EQ(area->getEnableBothHandMode(), c.both) << c.d << " discards, " << c.w << " won";
  }
}

TEST_F(GuiYangZhuoJiSideViewsTest, NeighboursKeepThePlainOrderAndDropWhatDoesNotFit) {
  auto left = OutCardsNodeBase::create<GuiYangZhuoJiLeftOutCardsNode>();
  auto right = OutCardsNodeBase::create<GuiYangZhuoJiRightOutCardsNode>();
  for (const std::shared_ptr<OutCardsNodeBase>& area : {std::shared_ptr<OutCardsNodeBase>(left), std::shared_ptr<OutCardsNodeBase>(right)}) {
    // 27 discards leave room for one won tile, so the first goes to slot 28 and the second is
    // dropped.
    area->resetData(discards(27), wonTiles(2), 5, false);
    const Filled f = filled(*area, 27, 2);
    EXPECT_EQ(f.outs, range(1, 27)) << area->getDirection() << ": the breakpoint changes nothing here";
    EXPECT_EQ(f.wins[0], 28) << area->getDirection();
    EXPECT_EQ(f.wins[1], 0) << area->getDirection() << ": the second won tile is not drawn";
    EXPECT_EQ(area->getCardNodeArr()[27]->getCardData()->getId(), 28);
  }
}

// A single-play round, the own seat first (the banker), each seat holding `hand`.
class GuiYangZhuoJiSeatTest : public GuiYangZhuoJiSideViewsTest {
 protected:
  void SetUp() override {
    GuiYangZhuoJiSideViewsTest::SetUp();
    resetVKData();
    // Registered before the round starts. The handler captures this fixture, so TearDown must
    // unregister it before the fixture is destroyed. A message without data is stored as an empty
    // table, so it still counts.
    regMsg(this, [this](const std::string&, const BusPayload& msg) { published.push_back(msg.data.value("data", pf::Table())); },
           ON_SEAT_LAST_ACTION);
    startRound();
  }
  void TearDown() override {
    unregAllMsg(this);
    resetVKData();
    GuiYangZhuoJiSideViewsTest::TearDown();
  }
  void startRound() {
    seattest::startFourSeatRound(kGuoBiaoDaZhongGame, kOwnHand, kOtherHand);
    // A fatal assertion in a helper only leaves that helper. As this runs inside SetUp, googletest
    // then skips the test body, which would otherwise use a null round.
    ASSERT_TRUE(round());
  }
  static std::shared_ptr<SeatData> round() { return gMgr().getSeatManager()->getSeatData(); }
  // Each side gets a hand node of the same bottom type, set before the seat is marked as the
  // player's own.
  template <class Seat>
  std::shared_ptr<Seat> makeSeat() {
    auto seat = PlayerCardsNodeBase::create<Seat>();
    scene_->addChild(seat, 10);
    auto hand = HandNodeBase::create<BottomHandNode>({.id = 1, .isHideCard = true});
    scene_->addChild(hand, 15);
    seat->setHandNode(hand);
    seat->setSelfInSeat(true);
    return seat;
  }
  static std::shared_ptr<SeatPlayerCardsData> dataAt(int direction) { return round()->getPlayerCardsDataWithDirection(direction); }

  // Bamboo one (SUO_1) is the last tile of the own hand: discarding it leaves a nine-gates wait.
  const std::vector<int> kOwnHand = ids("1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w 1s");
  // Thirteen tiles against the own hand's fourteen: the banker holds the extra tile and is the one
  // to discard.
  const std::vector<int> kOtherHand = ids("1t 1t 3t 4t 5t 6t 7t E E S S W W");
  std::vector<pf::Table> published;
};

TEST_F(GuiYangZhuoJiSeatTest, EverySideTintsOnesOfBamboosInDiscardsAndMeldsDuringPlay) {
  const std::vector<std::pair<std::shared_ptr<PlayerCardsNodeBase>, int>> seats = {
      {makeSeat<GuiYangZhuoJiBottomPlayerCardsNode>(), kBottomIndex},
      {makeSeat<GuiYangZhuoJiLeftPlayerCardsNode>(), kLeftIndex},
      {makeSeat<GuiYangZhuoJiRightPlayerCardsNode>(), kRightIndex},
      {makeSeat<GuiYangZhuoJiTopPlayerCardsNode>(), kTopIndex}};
  for (const auto& [seat, direction] : seats) {
    const auto data = dataAt(direction);
    // Each area gets a bamboo one and another tile, so the test also catches a tint spread over
    // everything.
    data->setOutDataArr(SeatPlayerCardsData::OutDataArr{std::make_shared<SeatOutData>(10, 0), std::make_shared<SeatOutData>(3, 0)});
    data->setPairDataArr(PairDataArr{PairData::createPeng(10), PairData::createPeng(4)});
    seat->resetData(data);
    const auto& outs = seat->getOutCardsNode()->getCardNodeArr();
    const auto& melds = seat->getPairListNode()->getPairNodeArr();
    EXPECT_EQ(outs[0]->getBgSprite()->getColor(), pf::Color3B(255, 255, 255)) << direction << ": a new discard shows untinted";
    // Nodes without a card are skipped, as a pung need not fill all the tile nodes of its meld.
    for (const auto& tile : melds[0]->getCardNodeArr())
      if (tile->getCardData()) {
        EXPECT_EQ(tile->getBgSprite()->getColor(), kYaoJi) << direction;
      }
    // The second load of the same data is what tints the discard; the meld already had its tint
    // after the first.
    seat->resetData(data);
    EXPECT_EQ(outs[0]->getBgSprite()->getColor(), kYaoJi) << direction;
    EXPECT_EQ(outs[1]->getBgSprite()->getColor(), pf::Color3B(255, 255, 255)) << direction;
    for (const auto& tile : melds[1]->getCardNodeArr())
      if (tile->getCardData()) {
        EXPECT_EQ(tile->getBgSprite()->getColor(), pf::Color3B(255, 255, 255)) << direction;
      }
    // Once the round has ended a reload keeps the end marks of the discards.
    dynamic_cast<GuiYangZhuoJiCardNode&>(*outs[1]).setGameCardStatus(GYZJCardStatus::FANJI);
    // The marked tile is id 3, which a reload during play leaves white. If the mark's colour is
    // still there afterwards, the reload did not repaint the discards.
    round()->setStatus(kSeatEnd);
    seat->resetData(data);
    EXPECT_EQ(outs[1]->getBgSprite()->getColor(), pf::Color3B(146, 235, 238)) << direction;
    // All four sides share this round, so it must be back in play before the next side is checked.
    round()->setStatus(kSeatPlaying);
  }
}

TEST_F(GuiYangZhuoJiSeatTest, AReloadWhileChoosingATingDiscardKeepsTheHandAndThePendingTing) {
  auto seat = makeSeat<GuiYangZhuoJiBottomPlayerCardsNode>();
  const auto data = dataAt(kBottomIndex);
  ASSERT_TRUE(data->getEnableDiscard());
  seat->resetData(data);
  auto* row = seat->getBottomHandCardsNode();
  ASSERT_FALSE(data->getTingDict().empty());
  seat->showTingTips();
  // The masks are copied before the reload, as the views themselves may change with it.
  std::vector<bool> masks;
  for (const auto& view : row->getCardNodeArr()) masks.push_back(view->isVisibleMask());
  ASSERT_FALSE(masks[13]) << "the bamboo one is a ting discard";

  seat->resetData(data);
  EXPECT_TRUE(row->getIsShowTingTips());
  for (std::size_t i = 0; i < masks.size(); ++i) EXPECT_EQ(row->getCardNodeArr()[i]->isVisibleMask(), masks[i]) << i;
  EXPECT_TRUE(seat->getIsWillTing());

  // Choosing the tile clears the pending ting at once, while the message is checked only after
  // time has passed. Index 13 is the fourteenth tile, the bamboo one.
  row->didSelectedDiscard(row->getCardNodeArr()[13]);
  EXPECT_FALSE(seat->getIsWillTing());
  step(3);
  // Exactly one message: the ting and its discard travel together, not as two actions.
  ASSERT_EQ(published.size(), 1u);
  EXPECT_EQ(published[0].value("action", 0), MjAction::kTing) << "not a plain discard";

  // Without a tile to discard the tips are hidden and the reset goes on, dropping the pending ting.
  seat->showTingTips();
  // Thirteen tiles are a hand that waits for a draw, so there is nothing left to choose.
  data->setHandCardDataArr(tiles("1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w"));
  seat->resetData(data);
  EXPECT_FALSE(row->getIsShowTingTips());
  EXPECT_FALSE(seat->getIsWillTing());
}

class GuiYangZhuoJiOwnHandTest : public testsupport::SeatViewFixture {
 protected:
  // Records what the row reports. It changes nothing in the hand, so the tile stays in its slot
  // after a discard.
  struct Target : BottomHandCardsNodeCallback {
    std::vector<int> discarded;
    int tingClicks = 0;
    void handCardsNodeDidSelectedDiscard(BottomHandCardsNode&, const CardNodePtr& view) override {
      discarded.push_back(view->getCardData()->getId());
    }
    void handCardsNodeDidClickedTing(BottomHandCardsNode&) override { ++tingClicks; }
  };
  void SetUp() override {
    SeatViewFixture::SetUp();
    resetVKData();
    row = HandCardsNodeBase::create<GuiYangZhuoJiBottomHandCardsNode>();
    row->setPosition(20, 10);
    scene_->addChild(row);
    row->setTarget(target);
    row->setSelfInSeat(true);
  }
  void TearDown() override {
    resetVKData();
    SeatViewFixture::TearDown();
  }
  // In slots 1 to 9 the tile id equals the slot number, which lets the tests compare tapped slots
  // with discarded ids directly. Slot 14 is the drawn tile.
  void fill(bool locked = false, SeatPlayerCardsData::TingDict ting = {}) {
    BottomHandCardsNode::OwnResetParams params;
    params.handCardDataArr = tiles("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 3s 4s 5s 6s");
    params.onlyEnableDiscardDrawCard = locked;
    params.tingDict = std::move(ting);
    row->resetData(params);
  }
  // The centre of slot n in world coordinates, with n counted from 1. The row must have been
  // filled first.
  pf::Vec2 slotPoint(int n) const {
    const auto& view = row->getCardNodeArr()[n - 1];
    return view->convertToWorldSpace(pf::Vec2(view->getContentSize().width / 2, view->getContentSize().height / 2));
  }
  std::shared_ptr<Target> target = std::make_shared<Target>();
  std::shared_ptr<GuiYangZhuoJiBottomHandCardsNode> row;
};

TEST_F(GuiYangZhuoJiOwnHandTest, TapsDiscardAsAtThePlainTable) {
  struct Case {
    bool singleTap;
    std::vector<int> taps;  // slots
    std::vector<int> discarded;
  };
  // Without single tap, a discard needs two taps in a row on the same tile: after 3, 5, 5 only
  // tile 5 goes, and a lone tap on 3 discards nothing.
  const Case cases[] = {
      {false, {3, 5, 5}, {5}},  // a tap on another tile in between makes that one the first tap
      {false, {3}, {}},
      {true, {4}, {4}},
  };
  for (const Case& c : cases) {
    VKData()[kClickDiscard] = c.singleTap;
    target->discarded.clear();
    fill();
    for (int slot : c.taps) tap(slotPoint(slot));
    EXPECT_EQ(target->discarded, c.discarded) << c.singleTap << " " << c.taps.size();
    // Time runs on and the selection is cleared, so a tile lifted in this case cannot count as the
    // first tap of the next.
    step(1.1f);
    row->setSelectedCardNode(nullptr);
  }
}

TEST_F(GuiYangZhuoJiOwnHandTest, TheMaskIsTestedOnlyAtTouchDown) {
  VKData()[kClickDiscard] = true;
  // The only ting choice is to discard id 5 and wait for 3w, so slot 5 stays bright and the others
  // are masked.
  fill(false, {{5, tiles("3w")}});
  row->showTingTips();
  // Down on a masked tile: not claimed, nothing lifts.
  tap(slotPoint(2));
  EXPECT_FALSE(row->getSelectedCardNode());
  EXPECT_TRUE(target->discarded.empty());
  // Down on the bright tile, released over a masked one: that one is the tap.
  drag(slotPoint(5), slotPoint(7));
  EXPECT_EQ(target->discarded, (std::vector<int>{7}));
}

TEST_F(GuiYangZhuoJiOwnHandTest, OnlyTheDrawnTileStaysBrightOnceTheHandIsLocked) {
  fill(true);
  const auto& slots = row->getCardNodeArr();
  for (int n = 1; n <= 13; ++n) EXPECT_TRUE(slots[n - 1]->isVisibleMask()) << n;
  EXPECT_FALSE(slots[13]->isVisibleMask());
  // One tap on a masked tile and one on the bright drawn tile. Both are reported as ting clicks,
  // and neither selects or discards.
  tap(slotPoint(3));
  tap(slotPoint(14));
  EXPECT_EQ(target->tingClicks, 2) << "any tile asks for the winning tiles";
  EXPECT_FALSE(row->getSelectedCardNode());
  EXPECT_TRUE(target->discarded.empty());
}

}  // namespace
}  // namespace mj
