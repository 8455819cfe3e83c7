// After each online round the player's gold is met against the room: forced up, moved down to the
// lowest room with the broke offers, offered a down-room charge, or pointed to a higher room.
#include "ui/views/game/table/GameOnlineRootLayer.h"

#include <gtest/gtest.h>

#include "services/configs/PackageIdConfig.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/game/table/ModeTableFixture.h"

namespace mj::tabletest {
namespace {

// Plays one visit in a fixed order: sit down with some gold, end a round, then read which dialogs,
// toasts and triggers came of it.
class GameOnlineRootLayerTest : public ModeTableFixture {
 protected:
  // A cast to a reference throws when the running root is of another type, so a test at the wrong
  // table fails at once.
  static GameOnlineRootLayer& onlineRoot() { return dynamic_cast<GameOnlineRootLayer&>(root()); }
  // The table of that room with that gold, without the dialogs its entry check opened.
  void sitAt(int roomId, long long gold) {
    // Entering runs its own check of the gold and may open dialogs. They are closed here so that
    // later lists hold what the end of the round brought.
    enterOnline(roomId, gold);
    closeDialogs();
  }
  // Ends the round and runs one very short frame. Offers made at once are open after it, while
  // delayed ones are still waiting.
  static void afterRound() {
    onlineRoot().retsetGame();
    step(0.001f);
  }
};

TEST_F(GameOnlineRootLayerTest, BrokeInTheLowestRoomOffersAtOnceAndHigherUpAfterTheMoveDown) {
  struct Case {
    int room;
    bool moved;
  };
  // The same 500 gold in both rooms: in 2011 there is nowhere lower to go, while from 2013 the
  // player is first moved to 2011.
  for (const Case c : {Case{2011, false}, Case{2013, true}}) {
    SCOPED_TRACE(c.room);
    sitAt(c.room, 500);
    afterRound();
    EXPECT_EQ(roomNow(), 2011);
    EXPECT_EQ(showsDownRoomBanner(), c.moved);
    if (c.moved) {
      EXPECT_TRUE(dialogs().empty()) << "the offer waits for the banner";
      // Runs out the wait set by the layer itself, so the test follows if the duration changes.
      step(GameRootLayerBase::kBrokeMoveWait);
    }
    EXPECT_EQ(dialogs(), std::vector<int>{AlertId::kOnlineBroke});
    // The counter runs on over both cases, one charge in each: 1 after the first and 2 after the
    // second.
    EXPECT_EQ(packages_->getDidShowNormalBrokeChargeTimes(), c.moved ? 2 : 1);
    EXPECT_TRUE(packages_->getIsTodayDidShowSeatRecharge());
    ASSERT_FALSE(packages_->triggers.empty());
    EXPECT_EQ(packages_->triggers.back(), std::make_pair(PackageIdConfig::kPoChanKuaiChong, 501));
  }
}

TEST_F(GameOnlineRootLayerTest, TheBrokeOffersGiveWayInTurn) {
  struct Case {
    const char* what;
    bool zhuanYun;
    int reliefLeft;
    bool claiming;
    std::vector<int> dialogs;
    std::vector<std::string> toasts;
    int plainBrokeCharges;
  };
  // Rows stand in order of precedence. The first still has relief left and yet shows the luck-turn
  // package alone; the second and third differ in the pending claim, which turns the relief dialog
  // into a toast.
  const Case cases[] = {
      {"a pending luck-turn package alone", true, 1, false, {AlertId::kZhuanYunPackageAlertLayer}, {}, 0},
      {"relief being claimed", false, 1, true, {}, {GameOnlineRootLayer::kReliefClaimingToast}, 0},
      {"relief to claim", false, 1, false, {AlertId::kGoldRelief}, {}, 0},
      {"relief used up: the plain broke charge", false, 0, false, {AlertId::kOnlineBroke}, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    packages_->zhuanYun = c.zhuanYun ? pf::Table{{"gid", 7}} : pf::Table();
    setNetRelief(c.reliefLeft);
    gMgr().getReliefManager()->setRequestingReliefAward(c.claiming);
    // Leaves the table of the previous case, so that each row is a visit of its own.
    leaveTable();
    sitAt(2011, 500);
    // The count is not reset between cases, so the difference over one round is compared.
    const int chargesBefore = packages_->getDidShowNormalBrokeChargeTimes();
    afterRound();
    EXPECT_EQ(dialogs(), c.dialogs);
    EXPECT_EQ(toasts(), c.toasts);
    EXPECT_EQ(packages_->getDidShowNormalBrokeChargeTimes() - chargesBefore, c.plainBrokeCharges);
  }
}

TEST_F(GameOnlineRootLayerTest, BelowTheMinimumWithALowerRoomFittingOffersTheShortfallWithoutAMove) {
  sitAt(2013, 10000);
  // Drops what sitting down may have recorded, so the list holds the request made after the round.
  goods_->goldShortfalls.clear();
  afterRound();
  EXPECT_EQ(roomNow(), 2013);
  EXPECT_EQ(dialogs(), std::vector<int>{AlertId::kOnlineDownRoom});
  // Room 2013 asks for 15000, so a player with 10000 is offered goods for the missing 5000 and
  // stays seated.
  EXPECT_EQ(goods_->goldShortfalls, std::vector<long long>{15000 - 10000});
  EXPECT_TRUE(packages_->triggers.empty()) << "the down-room offers tell the server nothing";
}

TEST_F(GameOnlineRootLayerTest, NoGoodsMeansNoChargeOffer) {
  goods_->none = true;
  for (const int room : {2011, 2013}) {
    SCOPED_TRACE(room);
    // Covers both kinds of offer: 500 is broke in the lowest room, and 10000 is short of the
    // minimum in 2013 while a lower room fits.
    sitAt(room, room == 2011 ? 500 : 10000);
    afterRound();
    // Waits as long as a delayed offer would take, so that an empty list means none is coming.
    step(GameRootLayerBase::kBrokeMoveWait);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(packages_->getDidShowNormalBrokeChargeTimes(), 0);
  }
}

TEST_F(GameOnlineRootLayerTest, AHigherRoomIsHintedOnceAVisitThenOfferedByTheStartMenu) {
  sitAt(2011, 40000);
  afterRound();
  // The last room above whose minimum lies below the gold: 2014 (30000).
  ASSERT_EQ(dialogs(), std::vector<int>{AlertId::kSeatUpRoomHint});
  const auto hint = std::dynamic_pointer_cast<NormalAlertLayer>(screen().getAlertRootLayer()->getAlertArr().back());
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->getFields().at("upRoomData").value("roomId", 0), 2014);
  // While the hint is up, the room is not yet handed to the start menu; that happens after the
  // next round.
  EXPECT_EQ(online().getCanUpRoomData(), nullptr);
  hint->hide(false);
  // Lets the closed hint leave the list, or it would be counted as a second hint below.
  settle();

  afterRound();
  EXPECT_TRUE(dialogs().empty()) << "the hint shows once a visit";
  ASSERT_NE(online().getCanUpRoomData(), nullptr);
  EXPECT_EQ(online().getCanUpRoomData()->getRoomId(), 2014);
  // The start menu comes up after the clearing delay; the extra tenth of a second puts the check
  // clearly behind it.
  step(GameRootLayerBase::kClearDelay + 0.1f);
  const auto& menu = root().getUiLayer()->getStartMenu();
  ASSERT_NE(menu->getUpRoomBtn(), nullptr);
  EXPECT_TRUE(menu->getUpRoomBtn()->isVisible()) << "升场挑战 beside the other buttons";

  online().setCanUpRoomData(gMgr().getRoomManager()->getRoomWithRoomId(2014));
  afterRound();
  EXPECT_EQ(online().getCanUpRoomData()->getRoomId(), 2014) << "found again after being cleared";
}

TEST_F(GameOnlineRootLayerTest, AtTheMaximumTheForcedUpRoomDialogComesWhateverIsPending) {
  packages_->zhuanYun = {{"gid", 7}};
  setNetRelief(1);
  // With 40000 the same room gives a hint that can be closed; 50000 reaches its maximum. The
  // package and the relief set above would otherwise be candidates for a dialog.
  sitAt(2011, 50000);
  afterRound();
  EXPECT_EQ(dialogs(), std::vector<int>{AlertId::kForceUpRoom});
}

}  // namespace
}  // namespace mj::tabletest
