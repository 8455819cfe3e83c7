// After each round the table meets the player's money against the room: it stays, is moved, or
// offers relief and recharges; a seat that runs out of money mid-round tops up or gives up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/models/room/RoomManager.h"
#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "services/network/ProtoConfig.h"
#include "ui/views/game/table/SeatUpRoomAnimateNode.h"
#include "ui/views/game/table/TableFixture.h"

namespace mj::tabletest {
namespace {

// A single-play root layer whose mode offers are written down; relief is on screen when asked to be.
class OfferingRootLayer : public GameSingleRootLayer {
 public:
  using GameSingleRootLayer::GameSingleRootLayer;
  // The answer steers the caller: false lets the broke path go on to the recharge offer, true ends
  // it there.
  bool showRelief() override {
    offers.push_back("relief");
    return reliefShown;
  }
  // The room id goes into the entry, so a test sees which room the offer was made for as well as
  // its kind.
  bool showBrokeCharge(const RoomData& room) override {
    offers.push_back("broke " + std::to_string(room.getRoomId()));
    return true;
  }
  bool showDownRoomCharge(const RoomData& room) override {
    offers.push_back("down " + std::to_string(room.getRoomId()));
    return true;
  }
  std::vector<std::string> offers;
  bool reliefShown = false;
};

// Hall 102: room 1021 admits 2000..30000 beans, 1022 10000..120000, 1023 30000..300000.
class GameRootLayerRoomFlowTest : public TableFixture {
 protected:
  // The recording layer takes the place of the fixture's own root. root_ is pointed at the same
  // object, so helpers that work through root_ and tests that use offering_ act on one table.
  void SetUp() override {
    TableFixture::SetUp();
    root_->removeFromParent();
    offering_ = LayerBase::create<OfferingRootLayer>(gMgr().getGameSingleManager());
    offering_->initLayout();
    scene_->addChild(offering_);
    root_ = offering_;
  }
  // The money is set after entering, so a seat can hold an amount outside the room's range, such
  // as 500 in room 1021.
  void sitIn(int roomId, long long beans) {
    ASSERT_EQ(single().enterRoomWithId(102, roomId, false).has_value(), true);
    gMgr().getUserManager()->setBean(beans);
  }
  static int roomNow() { return single().getGameRoom()->getRoomId(); }

  std::shared_ptr<OfferingRootLayer> offering_;
};

TEST_F(GameRootLayerRoomFlowTest, TheMoneyAfterTheRoundDecidesTheRoomAndTheOffers) {
  struct Case {
    int room;
    long long beans;
    int roomAfter;
    std::vector<std::string> offersAtOnce, offersAfterASecond;
  };
  // 5000 in room 1022 is below its 10000 but inside the 2000..30000 of 1021, so the player stays
  // and is offered a recharge at once. 500 in room 1023 is below even the 2000 of the lowest room,
  // so the player is moved to 1021 and the offers come later.
  const Case cases[] = {
      {1021, 20000, 1021, {}, {}},                                // fits: nothing
      {1021, 30000, 1021, {}, {}},                                // exactly the maximum: forced up, no offer
      {1022, 5000, 1022, {"down 1022"}, {"down 1022"}},           // a lower room fits: stays, offered a recharge
      {1021, 500, 1021, {}, {"relief", "broke 1021"}},            // broke in the lowest room: no move
      {1023, 500, 1021, {}, {"relief", "broke 1021"}},            // broke higher up: moved down, offers a second later
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.room) + " with " + std::to_string(c.beans));
    sitIn(c.room, c.beans);
    // The cases share one layer, so the entries of the previous case must go first.
    offering_->offers.clear();
    offering_->retsetGame();
    EXPECT_EQ(roomNow(), c.roomAfter);
    EXPECT_EQ(offering_->offers, c.offersAtOnce);
    frame(0.001f);
    // The case that starts in 1023 also ends in 1021 with 500, but its offers wait for the move,
    // so it is left out of this early check.
    if (c.room == 1021 && c.beans == 500) {
      EXPECT_EQ(offering_->offers, c.offersAfterASecond) << "the broke offers follow on the next frame";
    }
    // Comparing the whole list again also catches an offer made twice during the wait.
    frame(GameRootLayerBase::kBrokeMoveWait);
    EXPECT_EQ(offering_->offers, c.offersAfterASecond);
  }
}

TEST_F(GameRootLayerRoomFlowTest, BrokeOffersStopAtAReliefOnScreen) {
  sitIn(1021, 500);
  offering_->reliefShown = true;
  offering_->retsetGame();
  frame(0.001f);
  // With relief shown, the "broke 1021" entry of the table above is missing.
  EXPECT_EQ(offering_->offers, std::vector<std::string>{"relief"});
}

TEST_F(GameRootLayerRoomFlowTest, TheAfterRoundStepDropsTheRoundAndClearsTheTableHalfASecondLater) {
  dealHand();
  const auto& drawn = root_->getSeatLayer()->getPlayerCardsNode(kBottomIndex);
  // The side must hold data now, or finding it empty at the end would prove nothing.
  ASSERT_NE(drawn->getData(), nullptr);
  offering_->retsetGame();
  EXPECT_EQ(single().getSeatData(), nullptr);
  EXPECT_NE(drawn->getData(), nullptr) << "the table is cleared after a delay";
  frame(GameRootLayerBase::kClearDelay + 0.05f);
  EXPECT_EQ(root_->getSeatLayer()->getPlayerCardsNode(kBottomIndex)->getData(), nullptr);
}

TEST_F(GameRootLayerRoomFlowTest, AMoveForgetsTheUpRoomOfferAndStartsARoundOnlyWhenAsked) {
  // 40000 lies within both 1022 (10000..120000) and 1023 (30000..300000), so the money fits either
  // room of the moves below.
  sitIn(1021, 40000);
  auto* higher = gMgr().getRoomManager()->getRoomWithRoomId(1023);
  // Set beforehand, so that the null found after the move shows that the move cleared it.
  single().setCanUpRoomData(higher);
  offering_->upRoom(higher, false);
  EXPECT_EQ(roomNow(), 1023);
  EXPECT_EQ(single().getCanUpRoomData(), nullptr);
  EXPECT_EQ(single().getSeatData(), nullptr) << "no round without the start-after flag";

  offering_->downRoom(gMgr().getRoomManager()->getRoomWithRoomId(1022));
  EXPECT_EQ(roomNow(), 1022);
  EXPECT_EQ(single().getSeatData(), nullptr);

  // The round starts once the up banner has played.
  offering_->upRoom(higher, true);
  EXPECT_EQ(roomNow(), 1023);
  EXPECT_EQ(single().getSeatData(), nullptr) << "the banner plays first";
  frame(SeatUpRoomAnimateNode::kEndTime + 0.05f);
  ASSERT_NE(single().getSeatData(), nullptr);
  // The round that follows the banner still has its deal ahead of it.
  EXPECT_TRUE(single().getSeatData()->getNeedDeal());

  // The start flag is set here too, yet a null room leaves the player where he is.
  offering_->upRoom(nullptr, true);
  EXPECT_EQ(roomNow(), 1023) << "no room, no move";
}

// The own seat runs out of money during a dealt round.
class ChargeStateTest : public GameRootLayerRoomFlowTest {
 protected:
  // The recording layer has to be in place before the deal, and the deal before the status,
  // because own() looks the seat up in the round's data.
  void SetUp() override {
    GameRootLayerRoomFlowTest::SetUp();
    dealHand();
    own()->setChargeStatus(ChargeStatus::kCharge);
  }
  static std::shared_ptr<SeatPlayerCardsData> own() {
    return single().getSeatData()->getPlayerCardsDataWithUid(kSelfRobotId);
  }
};

TEST_F(ChargeStateTest, ASeatOnAutoPlayGivesUpAtOnceWithoutOffers) {
  BusLog log({ON_SEAT_CONFIRM_LOSE});
  // Auto-play is switched on for the own seat; the assert below makes sure that it took effect
  // before the handler runs.
  gMgr().getSeatManager()->requestHost(kSelfRobotId);
  ASSERT_TRUE(single().getSeatData()->getIsHostWithUid(kSelfRobotId));
  offering_->handleOnChangeChargeStatus();
  // Not even relief is tried, unlike the case without auto-play in the next test.
  EXPECT_TRUE(offering_->offers.empty());
  ASSERT_EQ(log.count(ON_SEAT_CONFIRM_LOSE), 1);
  EXPECT_EQ(log.events[0].second["data"]["lose"], true);
}

TEST_F(ChargeStateTest, ReliefIsTriedFirstAndItsFlagFollowsTheAnswer) {
  offering_->reliefShown = true;
  offering_->handleOnChangeChargeStatus();
  EXPECT_EQ(offering_->offers, std::vector<std::string>{"relief"});
  EXPECT_TRUE(offering_->getChargeingShowRelief());

  offering_->reliefShown = false;
  // The second call starts with the flag still true, so this shows that a refused relief resets
  // it.
  offering_->handleOnChangeChargeStatus();
  EXPECT_FALSE(offering_->getChargeingShowRelief());

  own()->setChargeStatus(ChargeStatus::kInit);
  offering_->offers.clear();
  offering_->handleOnChangeChargeStatus();
  EXPECT_TRUE(offering_->offers.empty()) << "only the charge state asks for offers";
}

TEST_F(ChargeStateTest, TheConfirmGoldDecidesBetweenGoingOnAndGivingUp) {
  struct Case {
    long long gold;
    bool lose;
  };
  // No gold gives up the round, while 5000 plays on; the message carries the amount along with the
  // decision.
  for (const Case c : {Case{0, true}, Case{5000, false}}) {
    SCOPED_TRACE(c.gold);
    // A log per case keeps events[0] from being the message of the case before.
    BusLog log({ON_SEAT_CONFIRM_LOSE});
    // This is the player's gold in the round's data, not the bean balance that sitIn() sets.
    single().getSeatData()->getPlayerDataWithUid(kSelfRobotId)->setGold(c.gold);
    offering_->checkChargeStatus();
    ASSERT_EQ(log.count(ON_SEAT_CONFIRM_LOSE), 1);
    EXPECT_EQ(log.events[0].second["data"]["lose"], c.lose);
    EXPECT_EQ(log.events[0].second["data"]["gold"], c.gold);
  }
}

}  // namespace
}  // namespace mj::tabletest
