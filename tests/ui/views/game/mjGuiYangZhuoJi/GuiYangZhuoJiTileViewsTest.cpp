/*
 * Checks how Guiyang tiles are coloured and where a claimed kong's arrow sits, on views built
 * directly in the fixture's scene. Each tint test feeds tiles through resetData or
 * setPairCardDataArr, applies end marks and reads the colour of a tile's back. Refreshes and marks
 * act on the same slots, so their order is part of what is tested. The arrow tests also need a
 * running four-seat round, because a giver's uid is turned into a direction through its seat data.
 */
#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/EquipPartIdConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatOutData.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "services/network/ProtoConfig.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/mjGuiYangZhuoJi/FourSeatRound.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiBottomHandCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiBottomPairListNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiLeftOutCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiLeftPairListNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiRightPairListNode.h"
#include "support/HandNotation.h"

namespace mj {
namespace {

using testsupport::tiles;

// The colours are written out here instead of being asked of the card node, so a changed tint in
// the view fails these tests.
constexpr pf::Color3B kWhite{255, 255, 255}, kYaoJi{255, 183, 183}, kFanJi{146, 235, 238}, kJinJi{255, 252, 184};

// Every call makes new records, so a second refresh with the same ids gets equal tiles but not the
// same objects.
OutCardsNodeBase::OutDataArr discards(const std::vector<int>& ids) {
  OutCardsNodeBase::OutDataArr outs;
  for (int id : ids) outs.push_back(std::make_shared<SeatOutData>(id, 0));
  return outs;
}

// The tint of a tile's back, or none without a back.
std::optional<pf::Color3B> tint(const CardNodePtr& view) {
  if (!view->getBgSprite()) return std::nullopt;
  return view->getBgSprite()->getColor();
}

// The reference cast throws std::bad_cast if a slot holds another kind of card node, which fails
// the test.
GuiYangZhuoJiCardNode& gy(const CardNodePtr& view) { return dynamic_cast<GuiYangZhuoJiCardNode&>(*view); }

// Comparing text makes a failure readable: pink prints as "255,183,183". A missing back gives "no
// back", which equals no colour, so a tile without a back cannot pass as white.
std::string show(const std::optional<pf::Color3B>& c) {
  if (!c) return "no back";
  return std::to_string(c->r) + "," + std::to_string(c->g) + "," + std::to_string(c->b);
}

class GuiYangZhuoJiTileViewsTest : public testsupport::SeatViewFixture {
 protected:
  // A left discard area showing `ids`, refreshed twice as a table in play does (a tile that newly
  // fills a slot takes its tint at the next refresh).
  std::shared_ptr<GuiYangZhuoJiLeftOutCardsNode> area(const std::vector<int>& ids) {
    auto view = OutCardsNodeBase::create<GuiYangZhuoJiLeftOutCardsNode>();
    scene_->addChild(view);
    // No won tiles and no breakpoint are given, so the k-th id lands in slot k. The last argument,
    // false, means the round has not ended, so the tints are worked out anew.
    for (int i = 0; i < 2; ++i) view->resetData(discards(ids), {}, std::nullopt, false, false);
    return view;
  }
};

// Mark 1 is a counting seat, 0 a waiting seat that does not count, and -1 a seat not waiting. The
// chicken is the id of the caught tile, 0 for none. With mark 1 and chicken 10 the bamboo one
// turns gold instead of pink, while id 1 stays white because it was not caught.
TEST_F(GuiYangZhuoJiTileViewsTest, DiscardTintsFollowTheSeatMarkAndTheCaughtChicken) {
  // Tiles: character 1, bamboo 1, character 5.
  struct Case {
    const char* name;
    int mark, chicken;
    pf::Color3B wan1, suo1, wan5;
  };
  const Case cases[] = {
      {"a flipped 9 catches id 1, counting seat", 1, 1, kFanJi, kYaoJi, kWhite},
      {"a flipped 18 catches the bamboo one", 1, 10, kWhite, kJinJi, kWhite},
      {"not waiting: ones of bamboos only", -1, 1, kWhite, kYaoJi, kWhite},
      {"not waiting, bamboo one caught", -1, 10, kWhite, kJinJi, kWhite},
      {"waiting but not counting clears all", 0, 1, kWhite, kWhite, kWhite},
      {"no chicken caught", 1, 0, kWhite, kYaoJi, kWhite},
  };
  for (const Case& c : cases) {
    auto view = area({1, 10, 5});
    // This leaves slot 1 blue and slot 2 pink. Every row that expects white at id 1 therefore also
    // proves that the second call takes the old blue away.
    view->setEndCardStatus(1, 1);  // an earlier mark, which mark 0 must clear
    view->setEndCardStatus(c.mark, c.chicken);
    const auto& slots = view->getCardNodeArr();
    EXPECT_EQ(show(tint(slots[0])), show(c.wan1)) << c.name;
    EXPECT_EQ(show(tint(slots[1])), show(c.suo1)) << c.name;
    EXPECT_EQ(show(tint(slots[2])), show(c.wan5)) << c.name;
    EXPECT_FALSE(gy(slots[3]).getGameCardStatus()) << "an empty slot records nothing";
  }
}

// The hand takes only the chicken and no seat mark. One row serves all cases, so each call must
// replace the tints of the one before: id 1 is blue after the first case and must be white after
// the second.
TEST_F(GuiYangZhuoJiTileViewsTest, HandEndMarksTintTheChickenAndTheOnesOfBamboos) {
  struct Case {
    const char* name;
    int chicken;
    pf::Color3B wan1, suo1, wan5;
  };
  const Case cases[] = {
      {"id 1 caught", 1, kFanJi, kYaoJi, kWhite},
      {"bamboo one caught", 10, kWhite, kJinJi, kWhite},
      {"no chicken", 0, kWhite, kYaoJi, kWhite},
  };
  auto row = HandCardsNodeBase::create<GuiYangZhuoJiBottomHandCardsNode>();
  scene_->addChild(row);
  row->setSelfInSeat(true);
  BottomHandCardsNode::OwnResetParams params;
  params.handCardDataArr = tiles("1w 1s 5w 6w 7w 8w 9w 2s 3s 4s");
  row->resetData(params);
  const auto& slots = row->getCardNodeArr();  // ten tiles fill slots 4 to 13
  // A bamboo one in hand stays white until the end marks come, unlike a discarded one, which is
  // tinted during play.
  for (int slot = 4; slot <= 13; ++slot) EXPECT_EQ(show(tint(slots[slot - 1])), show(kWhite)) << "untinted during play";
  for (const Case& c : cases) {
    row->setEndCardStatus(c.chicken);
    // Index 3 is slot 4, the first filled one, so indices 3, 4 and 5 hold 1w, 1s and 5w in the
    // order given.
    EXPECT_EQ(show(tint(slots[3])), show(c.wan1)) << c.name;
    EXPECT_EQ(show(tint(slots[4])), show(c.suo1)) << c.name;
    EXPECT_EQ(show(tint(slots[5])), show(c.wan5)) << c.name;
    EXPECT_FALSE(gy(slots[0]).getGameCardStatus()) << "empty slots are left";
  }
}

// One view goes through the whole sequence, so each step starts from the tints the last one left.
// Slot 2 carries the bamboo one and shows when a tint is applied, replaced, kept and dropped.
TEST_F(GuiYangZhuoJiTileViewsTest, ANewOneOfBamboosShowsUntintedUntilTheNextRefreshAndEndMarksStay) {
  auto view = OutCardsNodeBase::create<GuiYangZhuoJiLeftOutCardsNode>();
  scene_->addChild(view);
  const auto& slots = view->getCardNodeArr();
  view->resetData(discards({3, 10}), {}, std::nullopt, false, false);
  EXPECT_EQ(show(tint(slots[1])), show(kWhite)) << "the slot had no back to tint";
  view->resetData(discards({3, 10}), {}, std::nullopt, false, false);
  EXPECT_EQ(show(tint(slots[1])), show(kYaoJi));
  // A slot taking another tile takes its status first.
  view->resetData(discards({3, 4}), {}, std::nullopt, false, false);
  // The slot already has a back, so the change from id 10 to id 4 shows white in this same
  // refresh.
  EXPECT_EQ(show(tint(slots[1])), show(kWhite));

  // After the end marks, a refresh of an ended round leaves them; one during play does not.
  view->resetData(discards({1, 10}), {}, std::nullopt, false, false);
  view->setEndCardStatus(1, 1);
  view->resetData(discards({1, 10}), {}, std::nullopt, false, true);
  // The last argument of the refresh was true, for an ended round. Id 1 has no tint of its own in
  // play, so blue here can only be the kept end mark.
  EXPECT_EQ(show(tint(slots[0])), show(kFanJi));
  view->resetData(discards({1, 10}), {}, std::nullopt, false, false);
  // With the flag false the statuses are worked out again: id 1 loses the end mark, and the bamboo
  // one is pink by the rule of play.
  EXPECT_EQ(show(tint(slots[0])), show(kWhite));
  EXPECT_EQ(show(tint(slots[1])), show(kYaoJi));

  // Emptying a slot removes its back and so its tint.
  view->clear();
  EXPECT_FALSE(tint(slots[1]));
}

// The tint sits on the back sprite, so a new skin that replaces the back would lose the colour
// unless the view applied it again.
TEST_F(GuiYangZhuoJiTileViewsTest, ANewCardBackKeepsEveryTintInDiscardsAndMelds) {
  auto out = area({10, 1, 2});
  out->setEndCardStatus(1, 1);
  auto melds = PairListNode::create<GuiYangZhuoJiBottomPairListNode>();
  scene_->addChild(melds);
  melds->setPairCardDataArr({PairData::createPeng(10), PairData::createPeng(1)});
  melds->setGamePaifCardStatus(1, 1);
  // The old frame is kept for comparison. If the skin did not change, the tint checks below would
  // pass without proving anything.
  const auto oldBack = out->getCardNodeArr()[0]->getBgSprite()->getSpriteFrame();

  // The item is installed before the background data is read, since that data is for the current
  // card back.
  bag().setInstalledItemId(kCardPartId, 3504);
  const auto skin = bag().getCurrentCardBackgroundData();
  out->setCardBackground(skin);
  melds->setCardBackground(skin);

  EXPECT_NE(out->getCardNodeArr()[0]->getBgSprite()->getSpriteFrame(), oldBack) << "the back was rebuilt";
  EXPECT_EQ(show(tint(out->getCardNodeArr()[0])), show(kYaoJi));
  EXPECT_EQ(show(tint(out->getCardNodeArr()[1])), show(kFanJi));
  EXPECT_EQ(show(tint(out->getCardNodeArr()[2])), show(kWhite));
  const auto& pung10 = melds->getPairNodeArr()[0]->getCardNodeArr();
  const auto& pung1 = melds->getPairNodeArr()[1]->getCardNodeArr();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(show(tint(pung10[i])), show(kYaoJi)) << i;
    EXPECT_EQ(show(tint(pung1[i])), show(kFanJi)) << i;
  }
  melds->setGamePaifCardStatus(0, 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(show(tint(pung10[i])), show(kWhite)) << "mark 0 clears the melds too";
}

// A single-play round of four seats with the own seat first; the others sit right, top and left.
class GuiYangZhuoJiArrowTest : public GuiYangZhuoJiTileViewsTest {
 protected:
  void SetUp() override {
    GuiYangZhuoJiTileViewsTest::SetUp();
    seattest::startFourSeatRound(kGuoBiaoDaZhongGame);
    // uidAt reads through this pointer and through the optional uid without a check, so it may be
    // used only once the round exists and for a seated direction.
    ASSERT_TRUE(gMgr().getSeatManager()->getSeatData());
  }
  static int uidAt(int direction) { return *gMgr().getSeatManager()->getSeatData()->getUidWithDirection(direction); }
  // Sets the giver on the pair passed in and returns that same pair, so it can be nested in a list
  // of melds.
  static PairDataPtr from(PairDataPtr pair, int uid) {
    pair->setFromUid(uid);
    return pair;
  }
};

// Each direction gets a new meld list of four kongs, and only the first, claimed from a seated
// player, may carry an arrow.
TEST_F(GuiYangZhuoJiArrowTest, OnlyTheFourthTileOfAClaimedKongPointsAtTheDiscarder) {
  struct Case {
    int direction;
    float rotation;
  };
  // The unturned arrow points up at the top seat. Positive angles turn it clockwise, so 90 points
  // right, -90 left and 180 down to the own seat.
  for (const Case& c : {Case{kBottomIndex, 180}, Case{kRightIndex, 90}, Case{kLeftIndex, -90}, Case{kTopIndex, 0}}) {
    auto melds = PairListNode::create<GuiYangZhuoJiBottomPairListNode>();
    scene_->addChild(melds);
    // The added kong has a giver too, so its missing arrow shows that the kind of kong decides.
    // The last one is of the right kind but from uid 0, which is no seat.
    melds->setPairCardDataArr({from(PairData::createChowGang(5), uidAt(c.direction)), from(PairData::createMingGang(6), uidAt(kRightIndex)),
                               PairData::createAnGang(7), from(PairData::createChowGang(8), 0)});
    const auto& claimed = melds->getPairNodeArr()[0]->getCardNodeArr();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(gy(claimed[i]).getJianTou()) << "tile " << i + 1;
    // Held as a copy, so the sprite still exists for the parent check after the meld is gone.
    const pf::SpritePtr arrow = gy(claimed[3]).getJianTou();
    ASSERT_TRUE(arrow) << c.direction;
    EXPECT_FLOAT_EQ(arrow->getRotation(), c.rotation) << c.direction;
    EXPECT_EQ(arrow->getParent(), claimed[3]->getContentNode().get());
    EXPECT_EQ(arrow->getLocalZOrder(), GuiYangZhuoJiCardNode::kJianTouDepth);
    const pf::Size size = claimed[3]->getContentSize();
    EXPECT_EQ(arrow->getPosition(), pf::Vec2(size.width / 2, size.height / 2 + 13)) << "a lying own tile";
    for (int m : {1, 2, 3})
      for (const auto& tile : melds->getPairNodeArr()[m]->getCardNodeArr())
        EXPECT_FALSE(gy(tile).getJianTou()) << "added, concealed and from-seat-0 kongs carry none (meld " << m + 1 << ")";
    // The reference claimed still points at the first meld's tiles, so the next line looks at the
    // same fourth tile after it was emptied.
    melds->setPairCardDataArr({});
    EXPECT_FALSE(gy(claimed[3]).getJianTou()) << "the arrow goes with the tile";
    EXPECT_EQ(arrow->getParent(), nullptr);
  }
}

// The sideways shift is mirrored, 4 to the left on the left seat and 4 to the right on the right,
// with the same 8 upwards. The rotation is 180 on both, as for the own melds, because it follows
// the giver's direction and not the seat that shows the kong.
TEST_F(GuiYangZhuoJiArrowTest, SideMeldsPlaceTheArrowOnTheirLyingTiles) {
  auto left = PairListNode::create<GuiYangZhuoJiLeftPairListNode>();
  auto right = PairListNode::create<GuiYangZhuoJiRightPairListNode>();
  struct Case {
    std::shared_ptr<PairListNode> melds;
    float dx;
  };
  for (const Case& c : {Case{left, -4}, Case{right, 4}}) {
    c.melds->setPairCardDataArr({from(PairData::createChowGang(5), uidAt(kBottomIndex))});
    const auto& tile = c.melds->getPairNodeArr()[0]->getCardNodeArr()[3];
    const auto& arrow = gy(tile).getJianTou();
    ASSERT_TRUE(arrow);
    const pf::Size size = tile->getContentSize();
    EXPECT_EQ(arrow->getPosition(), pf::Vec2(size.width / 2 + c.dx, size.height / 2 + 8));
    EXPECT_FLOAT_EQ(arrow->getRotation(), 180);
  }
}

}  // namespace
}  // namespace mj
