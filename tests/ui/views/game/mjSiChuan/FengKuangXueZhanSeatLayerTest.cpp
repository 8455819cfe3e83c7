// The crazy blood battle table run as the client runs it: the single-play scene, its controller,
// the real seat driver and robots on the virtual clock.
#include "ui/views/game/mjSiChuan/FengKuangXueZhanSeatLayer.h"

#include <gtest/gtest.h>

#include <set>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/room/RoomData.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "table/seat/SeatWaitWinData.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "table/seat/mjSiChuan/SiChuanRealTimeSettleData.h"
#include "services/utils/MsgManager.h"
#include "ui/views/game/mjSiChuan/FengKuangXueZhanSettleCellGroup.h"
#include "ui/views/game/mjSiChuan/FengKuangXueZhanSettleLayer.h"
#include "ui/views/game/mjSiChuan/FKXZSeatManagerPlayerLayer.h"
#include "ui/views/game/mjSiChuan/FengKuangXueZhanTingGroupNode.h"
#include "ui/views/game/mjSiChuan/SeatRealTimeSettleAnimateNode.h"
#include "ui/views/game/table/TableSceneFixture.h"
#include "platform/base/Random.h"
#include "platform/render/Label.h"
#include "support/Screenshot.h"

namespace mj {
namespace {

// Besides driving the table, the fixture listens on the message bus and collects what passes while
// the clock is stepped, so a test can look for payments and tips after the fact.
class FengKuangXueZhanSeatLayerTest : public tabletest::TableSceneFixture {
 protected:
  void SetUp() override {
    TableSceneFixture::SetUp();
    // A fixed seed makes the deal and the robots' play repeatable, and the long test below needs a
    // hand in which a kong occurs. It is set before the room is joined, so that no random choice
    // there escapes it.
    pf::setRandom(std::make_shared<pf::Random>(20261229));
    // A Sichuan single-play room played by the crazy blood battle rules.
    ASSERT_NO_FATAL_FAILURE(joinSingleRoom(103, 1031));
    // The room is joined as an ordinary one and its type changed afterwards. This has to come
    // before the scene is entered, because the scene builds its seat layer according to the type.
    single().getRoomData()->setGameType(kSiChuanFengKuangGame);
    enter("GameSingleScene");
    settle();
    regMsg(this, [this](const std::string&, const BusPayload& msg) {
      if (const auto* record = msg.getObject<SiChuanRealTimeSettleDataPtr>()) records_.push_back(*record);
    }, EVENT_ON_REAL_TIME_SETTLE);
    regMsg(this, [this](const std::string&, const BusPayload& msg) {
      // The payload has to be known as an object before it is asked for a key. A message without
      // typeId reads as 0 and is not counted.
      if (msg.data.is_object() && msg.data.value("typeId", 0) == 1) ++allLackTips_;
    }, EVENT_SHOW_TUTORIAL_TIPS);
  }
  void TearDown() override {
    // The handlers capture this and are registered under it, so they must go before the test
    // object does, or a later message would call into a destroyed object.
    unregAllMsg(this);
    TableSceneFixture::TearDown();
  }
  static void deal() { dealRound(0.01f); }
  // The cast to a reference throws if the table has another kind of seat layer, so each use checks
  // the type as well.
  static FengKuangXueZhanSeatLayer& seat() { return dynamic_cast<FengKuangXueZhanSeatLayer&>(*root().getSeatLayer()); }
  static std::shared_ptr<SeatPlayerCardsData> ownHand() {
    return single().getSeatData()->getPlayerCardsDataWithUid(seat().getSelfUid());
  }
  // Gives the first open alert of the wanted type, or null. The waiting loops below read null as
  // "not yet".
  template <class Dialog>
  static std::shared_ptr<Dialog> openDialog() {
    for (const auto& alert : alerts().getAlertArr()) {
      if (auto found = std::dynamic_pointer_cast<Dialog>(alert)) return found;
    }
    return nullptr;
  }

  // Payments in order of arrival. The list is not emptied during a test, so a search always starts
  // from the first one.
  std::vector<SiChuanRealTimeSettleDataPtr> records_;
  int allLackTips_ = 0;
};

TEST_F(FengKuangXueZhanSeatLayerTest, TheTableBringsTheVariantsOverlayPanelAndUnit) {
  deal();
  EXPECT_EQ(seat().getGameType(), kSiChuanFengKuangGame);
  EXPECT_NE(std::dynamic_pointer_cast<FKXZSeatManagerPlayerLayer>(seat().getManagerPlayerLayer()), nullptr);
  auto panel = std::dynamic_pointer_cast<FengKuangXueZhanTingGroupNode>(seat().getTingGroupNode());
  ASSERT_NE(panel, nullptr);
  // The second and third values, 4 and 2, become the texts expected below. The first, 5, does not
  // appear among the labels.
  panel->showGroup({std::make_shared<SeatWaitWinData>(5, 4, 2)}, true, false);
  std::vector<std::string> texts;
  // The labels sit two levels down, inside the entries. Parts that are not labels are passed over.
  for (const auto& entry : panel->getContentNode()->getChildren()) {
    for (const auto& part : entry->getChildren()) {
      if (auto label = std::dynamic_pointer_cast<pf::Label>(part)) texts.push_back(label->getString());
    }
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"4倍", "2张"}));
}

TEST_F(FengKuangXueZhanSeatLayerTest, ThePickerReopensOnReloadsWhileTheOwnSuitIsUnsetAndClosesOnceSet) {
  deal();
  ASSERT_EQ(single().getSeatData()->getStatus(), kSeatLack);
  const auto first = picker();
  ASSERT_TRUE(first);
  // A restore in the void-suit phase: the reload finds the suit unset and opens it again.
  seat().hideLackingLayer();
  root().reloadData();
  step(0.1f);
  const auto reopened = picker();
  ASSERT_TRUE(reopened);
  EXPECT_NE(reopened, first);
  EXPECT_EQ(reopened->getBestLack(), ownHand()->getBestLackCardType());
  root().reloadData();
  step(0.1f);
  EXPECT_EQ(picker(), reopened) << "an open picker is kept";
  // The suit set from elsewhere: the next reload closes it.
  single().getSeatData()->lack(seat().getSelfUid(), 2);
  // The seat data now have a suit for the own seat while the picker is still open, and this reload
  // is what makes the two agree.
  root().reloadData();
  step(0.5f);
  EXPECT_FALSE(picker());
}

// Follows one hand through its phases, and each phase starts from the state the one before it
// left: the void suits, play by the robots, the first kong with its payment, and the settlement.
// The ASSERTs between them stop the test at the phase that failed.
TEST_F(FengKuangXueZhanSeatLayerTest, AHandRunsFromTheDealThroughTheVoidSuitsAndAKongToItsSettlement) {
  deal();
  ASSERT_TRUE(picker());
  ASSERT_FALSE(ownHand()->getLack());
  for (int second = 1; second <= 11; ++second) step(1.0f);
  // The test makes no choice for the own seat, so the suit stays unset until the time is up. An
  // unset suit reads as 0 and fails the check.
  EXPECT_GT(ownHand()->getLack().value_or(0), 0) << "chosen by the system at the 11th second";
  step(0.05f);
  EXPECT_FALSE(picker());
  // Waits up to 100 * 0.05 = 5 s for the other seats to declare. The ASSERT below tells a finished
  // phase from a wait that ran out.
  for (int i = 0; i < 100 && single().getSeatData()->getStatus() == kSeatLack; ++i) step(0.05f);
  ASSERT_EQ(single().getSeatData()->getStatus(), kSeatPlaying);
  EXPECT_EQ(allLackTips_, 1) << "every seat declared";

  // The robots play the own seat too; wait for the first kong's payment.
  gMgr().getSeatManager()->requestHost(seat().getSelfUid());
  SiChuanRealTimeSettleDataPtr kong;
  // At most 20000 steps of 0.05 s, or 1000 s of table time. The loop also ends when the settlement
  // opens, since the hand is then over and no kong can follow.
  for (int i = 0; i < 20000 && !kong && !openDialog<SettleLayer>(); ++i) {
    step(0.05f);
    for (const auto& record : records_) {
      // There is no break, so if one step brings several kongs the last one is kept.
      if (record->isGangAction()) kong = record;
    }
  }
  ASSERT_NE(kong, nullptr) << "no kong in this hand";
  ASSERT_TRUE(kong->getSettles());
  auto overlay = std::dynamic_pointer_cast<FKXZSeatManagerPlayerLayer>(seat().getManagerPlayerLayer());
  ASSERT_NE(overlay, nullptr);
  const auto& nodes = overlay->getRealTimeSettleAnimateNodeUidMap();
  // Collects the players whose amount is visible at the moment of the call. As a set it can be
  // compared with the players in the payment regardless of order, and a player with several rows
  // counts once.
  auto risen = [&] {
    std::set<int> uids;
    for (const auto& [uid, node] : nodes) {
      auto amount = std::dynamic_pointer_cast<SeatRealTimeSettleAnimateNode>(node);
      if (amount && amount->getRootNode()->isVisible()) uids.insert(uid);
    }
    return uids;
  };
  std::set<int> concerned;
  for (const auto& row : *kong->getSettles()) concerned.insert(row.uid);
  // The batch holds a kong, so its effect plays first: nothing rises before 2 s.
  for (int i = 0; i < 36; ++i) step(0.05f);
  EXPECT_TRUE(risen().empty());
  // The 36 steps so far make 1.8 s, just short of the 2 s. Eight more bring it to 2.2 s, when the
  // amounts of all players in the payment must be up.
  for (int i = 0; i < 8; ++i) step(0.05f);
  // In the failure text 99 means that no batch is held, which sets it apart from an empty batch
  // with size 0.
  EXPECT_EQ(risen(), concerned) << nodes.size() << " nodes; batch "
                                << (seat().getTmpRealTimeSettleArr() ? seat().getTmpRealTimeSettleArr()->size() : 99)
                                << " playing " << overlay->getShowRealTimeSettling() << " records " << records_.size();
  testsupport::screenshot("crazy_blood_battle_kong_settle");

  // From here on this variable hides the settle() that SetUp calls, so the rest of the test
  // advances the clock with step.
  std::shared_ptr<SettleLayer> settle;
  for (int i = 0; i < 20000 && !settle; ++i) {
    step(0.05f);
    settle = openDialog<SettleLayer>();
  }
  // Casting a null pointer gives null, so this also fails if the wait above ran out without a
  // settlement.
  ASSERT_NE(std::dynamic_pointer_cast<FengKuangXueZhanSettleLayer>(settle), nullptr);
  // An empty list would let the loop below pass without checking a card, and front() further down
  // needs at least one.
  ASSERT_FALSE(settle->getCellGroups().empty());
  for (const auto& group : settle->getCellGroups()) {
    EXPECT_NE(std::dynamic_pointer_cast<FengKuangXueZhanSettleCellGroup>(group), nullptr);
  }
  step(2);
  // The cards get 2 s to come to rest before the first one is opened, and the detail gets another
  // second before the picture is taken.
  settle->getCellGroups().front()->showDetail(nullptr);
  step(1);
  testsupport::screenshot("crazy_blood_battle_settle_screen");
}

}  // namespace
}  // namespace mj
