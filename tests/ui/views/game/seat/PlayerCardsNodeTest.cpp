/*
 * Exercises the card areas of the seats against the seat manager: a hand-made round is published
 * to the manager, views are loaded from the seat data it yields, and the checks read the views,
 * the callback target and the messages on the bus. startRound has to come before resetData, which
 * needs that data. A discard spans time: discardSlot starts the throw, and the request goes out
 * only when step has carried the clock past its end. The derived fixture has this preparation done
 * before its tests begin.
 */
#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatWillAction.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "rules/mahjongLogic/MjAction.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/seat/bottom/BottomHandNode.h"
#include "ui/views/game/seat/bottom/BottomPlayerCardsNode.h"
#include "ui/views/game/seat/left/LeftHandCardsNode.h"
#include "ui/views/game/seat/left/LeftPlayerCardsNode.h"
#include "ui/views/game/seat/right/RightHandCardsNode.h"
#include "ui/views/game/seat/right/RightPlayerCardsNode.h"
#include "ui/views/game/seat/top/TopHandCardsNode.h"
#include "ui/views/game/seat/top/TopPlayerCardsNode.h"
#include "support/HandNotation.h"

namespace mj {
namespace {

using testsupport::ids;

// Fourteen tiles against thirteen for the others. The ids in slot order are 1 1 1 2 3 4 5 6 7 8 9
// 9 9 10, so slot 14 holds the one bamboo, id 10, and the discard tests count on that place.
const std::vector<int> kOwnHand = ids("1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w 1s");
const std::vector<int> kOtherHand = ids("1t 1t 3t 4t 5t 6t 7t E E S S W W");
// The hands of the third and fourth seats: no tile is dealt more than four times at the table.
const std::vector<std::vector<int>> kOtherHands = {kOtherHand, ids("1s 1s 5s 6s 7s 7t 8t 9t Z Z F F N"),
                                                   ids("2t 2t 5w 2s 4s 8s B B B 9t W E 6s")};

// A round of four seats with the own seat first (the banker, just dealt).
pf::Table roundTable(int hall, const std::vector<int>& uids) {
  pf::Table players = pf::Table::array(), cards = pf::Table::array();
  for (std::size_t i = 0; i < uids.size(); ++i) {
    // A uid below 1000000 is a robot unless it is kSelfRobotId: -1001 is one, 1000001 is not.
    players.push_back({{"uid", uids[i]}, {"isRobot", uids[i] < 1000000 && uids[i] != kSelfRobotId}, {"online", true}});
    // Seats 1, 2 and 3 take entries 0, 1 and 2. A fifth seat would wrap to entry 0, and the limit
    // of four equal tiles would no longer hold.
    cards.push_back({{"uid", uids[i]}, {"ready", true}, {"handList", i == 0 ? kOwnHand : kOtherHands[(i - 1) % kOtherHands.size()]}});
  }
  // uids must not be empty, as its first entry becomes the banker. The room number follows from
  // the hall: 102 gives 1021.
  return {{"bid", uids[0]},
          {"status", kSeatPlaying},
          {"gameId", 99},
          {"room", {{"hall", hall}, {"room", hall * 10 + 1}, {"base", 1}, {"gameType", kGuoBiaoDaZhongGame}}},
          {"players", players},
          {"playerCards", cards},
          {"lastAction", {{"action", MjAction::kGameStart}, {"number", 1}}}};
}

// Takes pairs of part and item id, so {1, 3003} puts item 3003 on part 1. Every call allocates a
// new list: equal pairs give distinct objects, and no pairs give an empty list, not a null
// pointer. The skin test depends on both.
EquipDataArrPtr equips(const std::vector<std::pair<int, int>>& parts) {
  auto list = std::make_shared<EquipDataArr>();
  for (auto [part, item] : parts) list->push_back({{"partId", part}, {"item", {{"id", item}}}});
  return list;
}

// Records the seat's calls on its target and the actions the seat manager publishes.
struct SeatTarget : PlayerCardsNodeCallback, BottomPlayerCardsNodeCallback {
  // Counters, not flags, so that a second call for the same throw would show up as 2.
  int outCardAnims = 0, hides = 0;
  void playerCardsNodeDidOutCardAnim(PlayerCardsNodeBase&) override { ++outCardAnims; }
  void hideActionMenu() override { ++hides; }
};

// gtest builds a new fixture object for each test, so the recorders below start empty every time.
class PlayerCardsNodeTest : public testsupport::SeatViewFixture {
 protected:
  // The base SetUp resets the bus, so the handlers have to be registered after it.
  void SetUp() override {
    SeatViewFixture::SetUp();
    resetVKData();
    regMsg(this, [this](const std::string&, const BusPayload& msg) { published.push_back(msg.data.value("data", pf::Table())); },
           ON_SEAT_LAST_ACTION);
    regMsg(this, [this](const std::string&, const BusPayload& msg) { tips.push_back(msg.data.value("id", 0)); },
           EVENT_SHOW_TUTORIAL_TIPS);
  }
  // The handlers capture this, so they leave the bus before the fixture goes. VKData is wiped here
  // as well as in SetUp, which keeps tutorial counts from reaching another test.
  void TearDown() override {
    unregAllMsg(this);
    resetVKData();
    SeatViewFixture::TearDown();
  }
  void startRound(int hall, const std::vector<int>& uids) {
    gMgr().getSeatManager()->onPublishStart(roundTable(hall, uids));
    ASSERT_TRUE(round());
  }
  // Asks the manager on every call, so after another startRound it yields the round then current.
  static std::shared_ptr<SeatData> round() { return gMgr().getSeatManager()->getSeatData(); }
  // The seat and its hand are siblings in the scene, the hand at 15 above the seat at 10, and
  // setHandNode ties them together. The caller still has to load the player's data with resetData.
  std::shared_ptr<BottomPlayerCardsNode> makeOwnSeat() {
    auto seat = PlayerCardsNodeBase::create<BottomPlayerCardsNode>();
    scene_->addChild(seat, 10);
    seat->setTarget(target);
    auto hand = HandNodeBase::create<BottomHandNode>({.id = 1, .isHideCard = true});
    scene_->addChild(hand, 15);
    seat->setHandNode(hand);
    seat->setSelfInSeat(true);
    return seat;
  }
  // Empty slots are skipped, so the size is the number of tiles shown and not of views: 14 before
  // a discard, 13 after it.
  static std::vector<int> rowIds(const BottomPlayerCardsNode& seat) {
    std::vector<int> ids;
    for (const auto& view : seat.getHandCardsNode()->getCardNodeArr())
      if (view->getCardData()) ids.push_back(view->getCardData()->getId());
    return ids;
  }
  // The own discard of the tile in slot n, as a double tap on it.
  static void discardSlot(BottomPlayerCardsNode& seat, int n) {
    // Slots count from 1, so n = 14 is index 13.
    auto* row = seat.getBottomHandCardsNode();
    const auto& view = row->getCardNodeArr()[n - 1];
    row->didSelectedDiscard(view);
  }

  std::shared_ptr<SeatTarget> target = std::make_shared<SeatTarget>();
  std::vector<pf::Table> published;
  std::vector<int> tips;
};

TEST_F(PlayerCardsNodeTest, TheSeatHandsWearTheEquippedSkinWhenTheListChanges) {
  startRound(202, {1000001, 1000002, 1000003, 1000004});
  auto seat = makeOwnSeat();
  const auto data = round()->getPlayerCardsDataWithUid(1000001);
  // The hand that plays the throw belongs to the discard area and is dressed by its own rule: ring
  // 3105 alone appears on the seat hand but not on this one, while together with skin 3003 both
  // hands wear ring and tattoo.
  const auto thrown = seat->getOutCardsNode()->getHandNodeCardAnim();
  struct Case {
    const char* name;
    EquipDataArrPtr list;
    int skin;
    std::vector<int> adorns, thrownAdorns;
  };
  // A list without part 1 means skin 1, so the later cases also prove that skin 3003 and the
  // adornments of the first case come off again.
  const Case cases[] = {
      {"skin, ring, tattoo", equips({{1, 3003}, {2, 3102}, {3, 3201}}), 3003, {3102, 3201}, {3102, 3201}},
      {"a ring alone", equips({{2, 3105}}), 1, {3105}, {}},
      {"an empty list", equips({}), 1, {}, {}},
  };
  for (const Case& c : cases) {
    data->setEquipDataArr(c.list);
    seat->resetData(data);
    EXPECT_EQ(seat->getHandNode()->getId(), c.skin) << c.name;
    EXPECT_EQ(seat->getHandNode()->getAdornIds(), c.adorns) << c.name;
    EXPECT_EQ(thrown->getId(), c.skin) << c.name;
    EXPECT_EQ(thrown->getAdornIds(), c.thrownAdorns) << c.name;
  }
  // The same list object is not applied again; a new equal one is.
  const auto list = equips({{1, 3003}});
  data->setEquipDataArr(list);
  seat->resetData(data);
  // Skin 1 is set by hand as a mark: if it survives the next reset, the list was skipped; 3003
  // would mean it was applied again.
  seat->getHandNode()->setHandData(1);
  seat->resetData(data);
  EXPECT_EQ(seat->getHandNode()->getId(), 1);
  data->setEquipDataArr(equips({{1, 3003}}));
  seat->resetData(data);
  EXPECT_EQ(seat->getHandNode()->getId(), 3003);

  // Re-dressing skips the list check, waits while a throw plays and works again after it.
  seat->getHandNode()->setHandData(1);
  // The list object has not changed since the last reset, so another resetData would leave skin 1
  // in place; updateHandAdorns is what has to bring 3003 back.
  seat->playHandOutCardAnim(CardData::create(5), nullptr, true);
  seat->updateHandAdorns();
  EXPECT_EQ(seat->getHandNode()->getId(), 1) << "not during a throw";
  step(3);
  seat->updateHandAdorns();
  EXPECT_EQ(seat->getHandNode()->getId(), 3003);
}

// The list {1, 3003} that dresses the hand in the hall 202 round has no effect in this hall 102
// round against robots.
TEST_F(PlayerCardsNodeTest, SinglePlayNeverReskins) {
  startRound(102, {kSelfRobotId, -1001, -1002, -1003});
  auto seat = makeOwnSeat();
  const auto data = round()->getPlayerCardsDataWithUid(kSelfRobotId);
  data->setEquipDataArr(equips({{1, 3003}}));
  seat->resetData(data);
  EXPECT_EQ(seat->getHandNode()->getId(), 1);
}

// A side's hand row that keeps the options of its last reset, plugged in as the Guiyang views plug in theirs.
template <class Row>
struct RecordingRow : Row {
  // Empty until the first reset, so a row that was never reset can be told from one that was reset
  // with default options.
  std::optional<HandCardsNodeBase::ResetParams> last;
  void resetData(const HandCardsNodeBase::ResetParams& params) override {
    // A copy is taken because params belongs to the caller. The base call after it keeps the row's
    // normal layout running.
    last = params;
    Row::resetData(params);
  }
};
// The seat gets its row from this factory method, so overriding it swaps in the recorder and
// leaves the rest of the seat as it is. The other two sides work the same way.
struct RecordingLeftSeat : LeftPlayerCardsNode {
  std::shared_ptr<HandCardsNodeBase> getLeftHandCardsNodeClass() override {
    return HandCardsNodeBase::create<RecordingRow<LeftHandCardsNode>>();
  }
};
struct RecordingRightSeat : RightPlayerCardsNode {
  std::shared_ptr<HandCardsNodeBase> getRightHandCardsNodeClass() override {
    return HandCardsNodeBase::create<RecordingRow<RightHandCardsNode>>();
  }
};
struct RecordingTopSeat : TopPlayerCardsNode {
  std::shared_ptr<HandCardsNodeBase> getTopHandCardsNodeClass() override {
    return HandCardsNodeBase::create<RecordingRow<TopHandCardsNode>>();
  }
};

TEST_F(PlayerCardsNodeTest, AnOtherSideTellsItsRowWhetherOnlyTheDrawnTileMayGo) {
  startRound(202, {1000001, 1000002, 1000003, 1000004});
  const auto data = round()->getPlayerCardsDataWithUid(1000002);
  // All three sides are loaded with the same player's data, so a difference between them can come
  // only from the view classes.
  const std::vector<std::shared_ptr<PlayerCardsNodeBase>> seats = {PlayerCardsNodeBase::create<RecordingLeftSeat>(),
                                                                   PlayerCardsNodeBase::create<RecordingRightSeat>(),
                                                                   PlayerCardsNodeBase::create<RecordingTopSeat>()};
  // The template makes three separate recorder types, so each is tried in turn. The final cast is
  // to a reference and throws std::bad_cast when the row is none of them, so a seat that no longer
  // uses its recorder cannot pass unnoticed.
  auto lastOptions = [](const PlayerCardsNodeBase& seat) {
    const auto* row = seat.getHandCardsNode().get();
    if (auto* r = dynamic_cast<const RecordingRow<LeftHandCardsNode>*>(row)) return r->last;
    if (auto* r = dynamic_cast<const RecordingRow<RightHandCardsNode>*>(row)) return r->last;
    return dynamic_cast<const RecordingRow<TopHandCardsNode>&>(*row).last;
  };
  // True comes first, so the second pass also shows both options going back to false on views that
  // had them set.
  for (bool ready : {true, false}) {
    data->setTing(ready);
    for (const auto& seat : seats) {
      scene_->addChild(seat, 8);
      seat->resetData(data);
      const auto options = lastOptions(*seat);
      ASSERT_TRUE(options) << seat->getDirection();
      EXPECT_EQ(options->onlyEnableDiscardDrawCard, ready) << seat->getDirection();
      EXPECT_EQ(options->isTinged, ready) << seat->getDirection();
      // The vector still owns the seat; detaching it lets the next pass add it to the scene again.
      seat->removeFromParent();
    }
  }
}

// Puts each test at the banker's first turn, with the full row shown and a discard allowed.
class OwnSeatTest : public PlayerCardsNodeTest {
 protected:
  void SetUp() override {
    PlayerCardsNodeTest::SetUp();
    startRound(102, {kSelfRobotId, -1001, -1002, -1003});
    seat = makeOwnSeat();
    data = round()->getPlayerCardsDataWithUid(kSelfRobotId);
    // A failed assertion in SetUp makes gtest skip the test body, so no test tries to throw when
    // it is not the seat's turn.
    ASSERT_TRUE(data->getEnableDiscard()) << "the banker discards first";
    seat->resetData(data);
  }
  std::shared_ptr<BottomPlayerCardsNode> seat;
  std::shared_ptr<SeatPlayerCardsData> data;
};

TEST_F(OwnSeatTest, TheRequestLeavesWhenTheThrowEndsNumberedWhenItBegan) {
  discardSlot(*seat, 14);
  EXPECT_TRUE(published.empty()) << "not before the throw ends";
  EXPECT_EQ(target->hides, 1);
  EXPECT_EQ(rowIds(*seat).size(), 13u) << "the tile left the row at once";
  step(3);
  ASSERT_EQ(published.size(), 1u);
  EXPECT_EQ(published[0].value("action", 0), MjAction::kDiscard);
  // The round's start action carried number 1, so the first request carries 2.
  EXPECT_EQ(published[0].value("number", 0), 2);
  EXPECT_EQ(target->outCardAnims, 1);
  // The thrown tile rests in the first slot, which shows the flag.
  const auto& slot = seat->getOutCardsNode()->getCardNodeArr()[0];
  ASSERT_TRUE(slot->getCardData());
  EXPECT_EQ(slot->getCardData()->getId(), 10);
  EXPECT_EQ(seat->getOutCardsNode()->getLastOutCardNode(), slot);
  EXPECT_TRUE(seat->getOutCardsNode()->getOutFlag()->isVisible());
  EXPECT_FALSE(seat->getIsDiscarding()) << "re-dressing works again after a throw";
  EXPECT_FALSE(seat->getHandNode()->isVisible());
}

// Counts the node itself and everything below it, hidden nodes included. With tilesOnly a plain
// node adds 0, but its children are still searched.
int countNodes(const pf::Node& node, bool tilesOnly) {
  int n = tilesOnly ? dynamic_cast<const CardNode*>(&node) != nullptr : 1;
  for (const auto& child : node.getChildren()) n += countNodes(*child, tilesOnly);
  return n;
}

TEST_F(OwnSeatTest, AReloadCreatesNoNodeAndAThrowOneTileView) {
  // The baseline is taken after SetUp has loaded the seat once, so views made on that first load
  // are in it and later reloads have to reuse them.
  const int nodes = countNodes(*seat, false), tiles = countNodes(*seat, true);
  for (int i = 0; i < 3; ++i) seat->resetData(data);
  EXPECT_EQ(countNodes(*seat, false), nodes);
  discardSlot(*seat, 14);
  EXPECT_EQ(countNodes(*seat, true), tiles + 1) << "the flying tile";
  step(3);
  // Back to the baseline although a discard now lies on the table: the slot's existing view shows
  // it and the flying view is gone.
  EXPECT_EQ(countNodes(*seat, true), tiles);
}

TEST_F(OwnSeatTest, TheDiscardHintShowsUntilTheFirstOwnDiscard) {
  ASSERT_TRUE(seat->getDiscardTutorial());
  EXPECT_EQ(seat->getDiscardTutorial()->getLocalZOrder(), BottomPlayerCardsNode::kDiscardTutorialDepth);
  EXPECT_NEAR(seat->getDiscardTutorial()->getPosition().y, 150, 1e-3);
  discardSlot(*seat, 14);
  EXPECT_FALSE(seat->getDiscardTutorial());
  step(3);
  // Repeats the call SetUp made, after which the hint was there; this time it must not return.
  seat->resetData(data);
  EXPECT_FALSE(seat->getDiscardTutorial()) << "followed once, it stays away";
}

// showTingTips sets the claim and the next discard uses it up. A reload in between drops it, so
// the same tile then goes out as a plain discard.
TEST_F(OwnSeatTest, AReadyClaimMakesTheNextDiscardAReadyDeclarationUnlessAReloadCameBetween) {
  struct Case {
    bool reloadBetween;
    int action;
  };
  for (const Case& c : {Case{false, MjAction::kTing}, Case{true, MjAction::kDiscard}}) {
    published.clear();
    // The first case has already thrown, so each case starts a new round, fetches the data
    // belonging to it and empties the discard area.
    startRound(102, {kSelfRobotId, -1001, -1002, -1003});
    data = round()->getPlayerCardsDataWithUid(kSelfRobotId);
    seat->getOutCardsNode()->clear();
    seat->resetData(data);
    seat->showTingTips();
    if (c.reloadBetween) seat->resetData(data);
    EXPECT_EQ(seat->getIsWillTing(), !c.reloadBetween);
    discardSlot(*seat, 14);
    EXPECT_FALSE(seat->getIsWillTing());
    step(3);
    // A ready declaration the model refuses is not published; the kind asked for is what counts.
    if (c.action == MjAction::kDiscard) {
      ASSERT_EQ(published.size(), 1u);
    }
    for (const auto& action : published) EXPECT_EQ(action.value("action", 0), c.action);
    step(1.1f);
  }
}

// Both requests use number 2. The other one is made while our tile is still flying, so it is the
// single message published, and the end of our throw adds none. The full fourteen tiles afterwards
// show that a request alone takes nothing out of the model.
TEST_F(OwnSeatTest, ARefusedRequestDrawsTheTileAgainAtOnce) {
  discardSlot(*seat, 14);
  // Meanwhile another discard of the seat goes out for the same number: ours is refused.
  const auto other = SeatWillAction::createWillAction(round().get(), kSelfRobotId, MjAction::kDiscard, CardData::create(1), nullptr);
  ASSERT_TRUE(gMgr().getSeatManager()->requestAction(other, 2));
  ASSERT_EQ(published.size(), 1u);
  step(3);
  EXPECT_EQ(published.size(), 1u);
  EXPECT_EQ(rowIds(*seat), kOwnHand) << "redrawn from the model, which still holds the tile";
}

TEST_F(OwnSeatTest, VoidSuitDiscardsAreCountedOncePerRoundAndWarnedAbout) {
  data->lack(kWanType);
  seat->resetData(data);
  // A bamboo while characters remain: tip 501.
  const auto& views = seat->getHandCardsNode()->getCardNodeArr();
  // The slot is looked up by id, so the test does not depend on where the bamboo stands once a
  // void suit is set. Slots count from 1, which leaves 0 to mean not found.
  int bamboo = 0;
  for (int i = 0; i < 14; ++i)
    if (views[i]->getCardData() && views[i]->getCardData()->getId() == 10) bamboo = i + 1;
  ASSERT_GT(bamboo, 0);
  discardSlot(*seat, bamboo);
  EXPECT_EQ(tips, (std::vector<int>{501}));
  step(3);

  // Reads the stored value afresh on each call; a missing table or key counts as 0, as it is after
  // SetUp.
  auto counter = [] { return VKData().value(kTutorialIds, pf::Table::object()).value(BottomPlayerCardsNode::kOutLackCardNum, 0); };
  for (int round = 1; round <= 3; ++round) {
    for (int throwInRound = 0; throwInRound < 2; ++throwInRound) {
      seat->getOutCardsNode()->clear();
      seat->resetData(data);
      step(1.1f);
      // The expression gives slot 1, then slot 2; the reset above has filled the row from the
      // model again.
      discardSlot(*seat, 14 - 13 + throwInRound);  // a character
      step(3);
    }
    // Two throws in a round add one, and the count stops at 2: it reads 1, 2, 2 after rounds 1, 2,
    // 3. The clear below closes the round, so that the next one may count.
    EXPECT_EQ(counter(), std::min(round, 2)) << "round " << round;
    seat->clear();
  }
}

}  // namespace
}  // namespace mj
