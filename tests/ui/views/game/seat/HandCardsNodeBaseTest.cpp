/*
 * Tests what the hand rows share whatever their seat: placing tiles in 14 slots, the drop of a
 * drawn tile, the deal animation, the choice of tile states and the win effect. LineRow supplies
 * plain positions, scales and draw orders, so the expected numbers can be worked out by hand. A
 * deal is started, moved forward with step() and reports its end to DealTarget once, whether it
 * runs out, is stopped or is started over. The state tests set the seat or pause flags first, then
 * call resetData() and read back the state numbers.
 */
#include "ui/views/game/seat/HandCardsNodeBase.h"

#include <gtest/gtest.h>

#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"
#include "services/utils/MsgManager.h"
#include "ui/views/game/seat/SeatHuPaiAnim.h"
#include "ui/views/game/seat/SeatViewFixture.h"

namespace mj {
namespace {

// A row laid out in a line, slot i at x = 60 (i - 1); the states are the given ones.
class LineRow : public HandCardsNodeBase {
 public:
  explicit LineRow(const pf::Table& params = {}, int direction = kBottomIndex) : HandCardsNodeBase(params) {
    setDirection(direction);
  }

 protected:
  void initPosInfo() override {
    // Here i counts from 0, so the slots run from x = 100 to 60 * 13 + 100 = 880. The offset of
    // 100 on both axes is what updateLayout() later takes away.
    for (int i = 0; i < kSlotCount; ++i) records_[i].x = 60.0f * i + 100, records_[i].y = 100;
  }
  void initScaleInfo() override {
    for (auto& r : records_) r.scale = 0.5f;
  }
  void initZorderInfo() override {
    for (int i = 0; i < kSlotCount; ++i) records_[i].zorder = i;
  }
};

// 33 stands, 35 lies face up and 34 lies face down. The drawn slot uses the same numbers, so a
// test can expect one number for the whole row. Standing tiles have 33 for shown and hidden alike.
const pf::Table kLeftStates = {{"showStandState", 33}, {"hideStandState", 33}, {"showFallState", 35},
                               {"hideFallState", 34},  {"drawShowStandState", 33}, {"drawHideStandState", 33},
                               {"drawShowFallState", 35}, {"drawHideFallState", 34}};

struct DealTarget : HandCardsNodeCallback {
  // A count and not a flag, so that an end reported twice is noticed.
  void handCardsNodeDidFinishedDealAction(HandCardsNodeBase&) override { ++finished; }
  int finished = 0;
};

class HandRowTest : public testsupport::SeatViewFixture {
 protected:
  std::shared_ptr<LineRow> row(const pf::Table& params = {}, int direction = kBottomIndex) {
    auto r = HandCardsNodeBase::create<LineRow>(params, direction);
    scene_->addChild(r);
    return r;
  }
  // Ids are 1 to n in hand order, so a slot list shows directly which tile of the hand landed
  // where.
  static CardDataArr tiles(int n) {
    CardDataArr out;
    for (int i = 1; i <= n; ++i) out.push_back(CardData::create(i));
    return out;
  }
  // Tile id per slot, 0 for an empty one.
  static std::vector<int> slots(const HandCardsNodeBase& r) {
    std::vector<int> ids;
    for (const auto& view : r.getCardNodeArr()) ids.push_back(view->getCardData() ? view->getCardData()->getId() : 0);
    return ids;
  }
  static std::vector<int> states(const HandCardsNodeBase& r) {
    std::vector<int> out;
    // A view without a state is listed as 0.
    for (const auto& view : r.getCardNodeArr()) out.push_back(view->getCardState().value_or(0));
    return out;
  }
};

TEST_F(HandRowTest, BuildsFourteenEmptySlotsFromItsRecords) {
  auto r = row();
  ASSERT_EQ(r->getCardNodeArr().size(), 14u);
  EXPECT_EQ(r->getDrawCardNode(), r->getCardNodeArr().back());
  const auto& third = r->getCardNodeArr()[2];
  EXPECT_EQ(third->getPosition(), pf::Vec2(220, 100));
  EXPECT_FLOAT_EQ(third->getScale(), 0.5f);
  EXPECT_EQ(third->getLocalZOrder(), 2);
  EXPECT_EQ(third->getCardState(), MjConfig::kBottomHandFallShowState) << "every view is made fallen and shown";
  EXPECT_EQ(third->getContentSize(), pf::Size(80, 106));
}

TEST_F(HandRowTest, TheHandSitsAtTheEndOfTheRow) {
  struct Case {
    int tiles;
    std::vector<int> slots;
  };
  // With 14, 11 and 2 tiles, counts that leave 2 when divided by 3, the last tile sits in the
  // drawn slot. The other counts end at slot 13 and leave slot 14 empty. With 15, slot 13 takes
  // tile 15, so slot 1 takes tile 3 and tiles 1 and 2 drop out.
  const std::vector<Case> cases = {
      {13, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0}},
      {14, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {11, {0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {10, {0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}},
      {2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2}},
      {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // More tiles than slots: the first ones are not shown.
      {15, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0}},
  };
  auto r = row();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tiles);
    // Filling the 14 slots first means that a tile left over from the old hand would show up where
    // the case expects 0.
    r->setHandCardDataArr(tiles(14));
    r->setHandCardDataArr(tiles(c.tiles));
    EXPECT_EQ(slots(*r), c.slots);
  }
  r->clear();
  EXPECT_EQ(slots(*r), std::vector<int>(14, 0));
}

TEST_F(HandRowTest, ADrawnTileArrivingInAnEmptySlotDrops) {
  auto r = row();
  r->setHandCardDataArr(tiles(13));
  r->setHandCardDataArr(tiles(14));
  EXPECT_EQ(r->getDrawCardNode()->getContentNode()->getPosition(), pf::Vec2(0, 50));
  // 0.3 s is longer than the drop, so the tile is at rest when the same hand is set again.
  step(0.3f);
  r->setHandCardDataArr(tiles(14));
  EXPECT_EQ(r->getDrawCardNode()->getContentNode()->getPosition(), pf::Vec2(0, 0)) << "an occupied slot does not drop";
}

TEST_F(HandRowTest, DealFliesInGroupsOfFourAndEndsAfterOnePointEightSeconds) {
  auto r = row();
  auto target = std::make_shared<DealTarget>();
  r->setTarget(target);
  r->setSelfInSeat(true);
  r->playDealAction(tiles(13), 2);
  EXPECT_TRUE(r->getIsPlayingDeal());
  // The tiles fly from one world point, converted because view positions are relative to the row.
  const pf::Vec2 centre = r->convertToNodeSpace(pf::Vec2(569, 320));
  // (slot, second it leaves)
  const std::pair<int, float> leaves[] = {{1, 0.2f}, {4, 0.2f}, {5, 0.6f}, {8, 0.6f}, {9, 1.0f}, {12, 1.0f}, {13, 1.4f}, {14, 1.4f}};
  // step() takes a span while the table holds absolute times, so now keeps the time reached. The
  // groups leave at 0.2, 0.6, 1.0 and 1.4 s. A view is checked 0.02 s before it leaves, when it
  // must still wait at the centre with scale 0; the second slot of a pair needs no further step.
  float now = 0;
  for (const auto& [slot, at] : leaves) {
    SCOPED_TRACE(slot);
    const auto& view = r->getCardNodeArr()[slot - 1];
    if (at - 0.02f > now) {
      step(at - 0.02f - now);
      now = at - 0.02f;
    }
    EXPECT_EQ(view->getPosition(), centre);
    EXPECT_FLOAT_EQ(view->getScale(), 0);
  }
  // Just before the end the last view has landed, but the target has not been told yet. The drawn
  // slot flies along even though 13 tiles leave it empty.
  step(1.78f - now);
  EXPECT_EQ(target->finished, 0);
  EXPECT_EQ(r->getCardNodeArr()[13]->getPosition(), pf::Vec2(880, 100));
  EXPECT_FLOAT_EQ(r->getCardNodeArr()[13]->getScale(), 0.5f);
  step(0.04f);
  EXPECT_EQ(target->finished, 1);
  EXPECT_FALSE(r->getIsPlayingDeal());
  EXPECT_EQ(states(*r), std::vector<int>(14, 17)) << "the own seated row deals standing and shown";
}

TEST_F(HandRowTest, StoppingADealPutsEveryTileInPlaceAndTellsTheTarget) {
  auto r = row(kLeftStates, kLeftIndex);
  auto target = std::make_shared<DealTarget>();
  r->setTarget(target);
  r->stopPlayDealAction();
  EXPECT_EQ(target->finished, 0) << "nothing to stop";
  r->playDealAction(tiles(13));
  // At 0.3 s the first group alone has left, so slot 13 would still be at the centre if the stop
  // did not place it at 60 * 12 + 100 = 820.
  step(0.3f);
  r->stopPlayDealAction();
  EXPECT_EQ(target->finished, 1);
  EXPECT_EQ(r->getCardNodeArr()[12]->getPosition(), pf::Vec2(820, 100));
  EXPECT_EQ(states(*r), std::vector<int>(14, 34)) << "a watcher's deal lies face down";
  step(2);
  EXPECT_EQ(target->finished, 1) << "the stopped deal's end does not come again";
}

TEST_F(HandRowTest, ASecondDealStartsOverAndEndsOnce) {
  auto r = row();
  auto target = std::make_shared<DealTarget>();
  r->setTarget(target);
  r->playDealAction(tiles(13));
  step(1);
  // The first deal would have ended 0.8 s from here. At 1.7 s the second is still running, and at
  // 1.9 s it has ended, with one call in total.
  r->playDealAction(tiles(14));
  step(1.7f);
  EXPECT_EQ(target->finished, 0) << "the first deal's end does not cut the second one short";
  EXPECT_TRUE(r->getIsPlayingDeal());
  step(0.2f);
  EXPECT_EQ(target->finished, 1);
  step(2);
  EXPECT_EQ(target->finished, 1);
}

TEST_F(HandRowTest, LayoutStartsTheRowAtItsOriginAndDealsLandThere) {
  auto r = row();
  // Shifts the slots so that the first lies at (0, 0) and sizes the row to its tiles: 780 for slot
  // 14 plus its width of 40 gives 820.
  r->updateLayout();
  // Slots at x 100 ... 880, y 100, anchored at their corner, 40 x 53 at scale 0.5.
  EXPECT_EQ(r->getContentSize(), pf::Size(820, 53));
  EXPECT_EQ(r->getCardNodeArr().front()->getPosition(), pf::Vec2(0, 0));
  EXPECT_EQ(r->getCardNodeArr().back()->getPosition(), pf::Vec2(780, 0));
  r->playDealAction(tiles(13));
  step(2);
  // Slot 5 lands at 60 * 4 = 240, without the old offset, so the deal uses the shifted positions.
  EXPECT_EQ(r->getCardNodeArr()[4]->getPosition(), pf::Vec2(240, 0));
}

TEST_F(HandRowTest, ResetChoosesStandingAndShownFromTheSeat) {
  struct Case {
    const char* what;
    bool selfInSeat;
    HandCardsNodeBase::ResetParams params;
    int state;
    bool gray;
  };
  // The end of the round outranks a surrender: the tiles lie face up and are not grey. Grey
  // appears when a seated viewer looks at a surrendered seat during the round. A watcher gets 35
  // for the watched seat or at the end, and 34 for another seat. Fields that a case does not name
  // keep their defaults.
  const std::vector<Case> cases = {
      {"an opponent of a seated viewer", true, {}, 33, false},
      {"an open hand", true, {.isMingCard = true}, 35, false},
      {"a surrendered seat", true, {.isSurred = true}, 34, true},
      {"a seat that won out", true, {.isWined = true}, 34, false},
      {"the end of the round", true, {.isSurred = true, .isEnd = true}, 35, false},
      {"a seat the watcher does not watch", false, {.isSurred = true}, 34, false},
      {"the watched seat", false, {.needShow = true}, 35, false},
      {"the watched seat at the end", false, {.isEnd = true}, 35, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new row for each case, so that grey or a state cannot carry over from the one before.
    auto r = row(kLeftStates, kLeftIndex);
    r->setSelfInSeat(c.selfInSeat);
    auto params = c.params;
    params.handCardDataArr = tiles(13);
    params.lack = 2;
    r->resetData(params);
    EXPECT_EQ(states(*r), std::vector<int>(14, c.state));
    EXPECT_EQ(r->getGray(), c.gray);
    EXPECT_EQ(r->getCardNodeArr()[12]->getLackType(), 2);
  }
}

TEST_F(HandRowTest, APausedTableLaysEveryTileDown) {
  auto r = row();
  r->setSelfInSeat(true);
  r->setIsPause(true);
  // isMingCard would lay the hand face up, so the hidden states show that the pause comes first.
  r->resetData({.handCardDataArr = tiles(14), .isMingCard = true});
  std::vector<int> expected(13, MjConfig::kBottomHandFallHideState);
  expected.push_back(MjConfig::kBottomHandStandShowState);  // the drawn slot's hidden fallen state
  EXPECT_EQ(states(*r), expected);
  r->setIsPause(false);
  r->setCardStandAndShowState(true, true);
  EXPECT_EQ(states(*r), std::vector<int>(14, 17));
}

TEST_F(HandRowTest, MaskSparesTheDrawnTileAndGreyReachesEveryTile) {
  auto r = row();
  r->setHandCardDataArr(tiles(14));
  r->setMask(true);
  for (int i = 0; i < 13; ++i) EXPECT_TRUE(r->getCardNodeArr()[i]->isVisibleMask()) << i;
  EXPECT_FALSE(r->getDrawCardNode()->isVisibleMask());
  r->setGray(true);
  for (const auto& view : r->getCardNodeArr()) EXPECT_TRUE(view->isNumGray());
  // Slots are counted from 1 here: 14 is the drawn tile and 3 is index 2. A number past the row
  // gives null, which the caller has to check.
  EXPECT_EQ(r->getAutoOutCard(14), r->getDrawCardNode());
  EXPECT_EQ(r->getAutoOutCard(3), r->getCardNodeArr()[2]);
  EXPECT_FALSE(r->getAutoOutCard(30));
}

TEST_F(HandRowTest, WinEffectPlaysOnTheDrawnTileOfItsOwnSeatOnly) {
  auto r = row({}, kRightIndex);
  auto effects = [&] {
    int n = 0;
    // The effect is attached to the drawn tile's view and not to the row, so its children are
    // searched, by type.
    for (const auto& child : r->getDrawCardNode()->getChildren())
      if (std::dynamic_pointer_cast<SeatHuPaiAnim>(child)) {
        ++n;
        EXPECT_EQ(child->getLocalZOrder(), 100);
      }
    return n;
  };
  r->setHandCardDataArr(tiles(14));
  // The first event names another seat; the second names this seat but has isSiChuanGame set.
  // Neither may start the effect, and 0.6 s is long enough for a delayed one to appear.
  for (const pf::Table& event : {pf::Table{{"targetDir", kLeftIndex}, {"isSiChuanGame", false}},
                                 pf::Table{{"targetDir", kRightIndex}, {"isSiChuanGame", true}}}) {
    sendMsg("show_hupai_anim", event);
  }
  step(0.6f);
  EXPECT_EQ(effects(), 0);
  sendMsg("show_hupai_anim", pf::Table{{"targetDir", kRightIndex}, {"isSiChuanGame", false}});
  // The effect comes with a delay: none after 0.45 s, one after 0.55 s.
  step(0.45f);
  EXPECT_EQ(effects(), 0);
  step(0.1f);
  EXPECT_EQ(effects(), 1);
  // 13 tiles empty the drawn slot. The earlier effect is still attached, so a count of 1 means
  // that no second one was added.
  r->setHandCardDataArr(tiles(13));
  sendMsg("show_hupai_anim", pf::Table{{"targetDir", kRightIndex}});
  step(0.6f);
  EXPECT_EQ(effects(), 1) << "an empty drawn slot shows nothing";

  // After the row starts to leave the screen it hears nothing.
  r->onExitTransitionDidStart();
  EXPECT_EQ(getMsgManager()->getListenerCount("show_hupai_anim"), 0u);
}

}  // namespace
}  // namespace mj
