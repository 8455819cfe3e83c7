// The lucky wheel and its pack dialog: the walk's distance and stop, the end cell of an award, the
// stop remembered per player, the buy limit, the award after the stop and the dialog's answers.
#include "ui/views/package/LuckyWheelWalk.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "services/configs/EventConfig.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/OrderStatus.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/GameState.h"
#include "services/utils/VKData.h"
#include "support/TempDir.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/controllers/components/PackageAlertProtocal.h"
#include "ui/views/reward/GainAwardAlertLayer.h"
#include "ui/views/reward/RewardViews.h"
#include "ui/views/package/PackageViews.h"
#include "ui/views/package/XingYunPackageAlertLayer.h"
#include "ui/views/pay/PayOfferFixture.h"

namespace mj {
namespace {

using testsupport::tap;

// Runs the walk without a wheel: whatever the frame length, it must cover exactly the computed
// distance and light the end cell.
TEST(LuckyWheelWalkTest, DistanceAndStopForEveryFrameStep) {
  struct Case {
    int start, end, slow, distance;
  };
  // Each distance is whole laps of ten cells plus the way forward from start to end: 5 to 4 is 9
  // cells on, and with two laps 29; 3 to 3 is no way at all, so three laps give 30.
  const Case cases[] = {{3, 3, 12, 30}, {10, 1, 16, 21}, {1, 10, 8, 39}, {5, 4, 16, 29}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start * 100 + c.end);
    for (const char* steps : {"1/60", "1/30", "jittered 1/10"}) {
      SCOPED_TRACE(steps);
      LuckyWheelWalk walk(c.start, c.end, c.slow);
      EXPECT_EQ(walk.getDistance(), c.distance);
      // The fixed seed, set anew for each walk, makes the jittered frames repeat from run to run,
      // so a failure can be reproduced.
      std::mt19937 random(7);
      std::uniform_real_distribution<double> jitter(0.05, 0.15);
      int frames = 0, last = 0;
      // The third character of the name picks the frame length: '6' in "1/60", '3' in "1/30", and
      // the 't' of "jittered" falls through to a random 0.05 to 0.15 s.
      while (!walk.step(steps[2] == '6' ? 1.0 / 60 : steps[2] == '3' ? 1.0 / 30 : jitter(random))) {
        ASSERT_GE(walk.getWalked(), last) << "the light never steps back";
        last = walk.getWalked();
        // At 1/60 s a frame this allows about 100 s, so a walk that never ends fails here and does
        // not hang the run.
        ASSERT_LT(++frames, 6000) << "the walk never stopped";
      }
      EXPECT_EQ(walk.getWalked(), c.distance);
      EXPECT_EQ(walk.getLitId(), c.end);
    }
  }
  // A frame long enough to jump the whole slowing still stops on the end cell.
  LuckyWheelWalk jump(2, 7, 8);
  EXPECT_TRUE(jump.step(60));
  EXPECT_EQ(jump.getLitId(), 7);
}

// Records the two wheel requests and sends nothing: pops counts the requests for delivery, spins
// keeps the goods id of each spin asked for.
struct WheelPackages : PackageManager {
  int pops = 0;
  std::vector<int> spins;
  void requestXingYunPackagePopAward() override { ++pops; }
  void requestXingYunPackageAward(int goodsId) override { spins.push_back(goodsId); }
};

// The shipped ring: ids 1 to 10 hold 100, 3, 8, 5, 3, 50, 3, 25, 5, 3 万.
pf::Table ring() {
  // Amounts in units of 万 (10000), in ring order; the row with id 3 takes wan[2] = 8 and so holds
  // 80000 gold.
  const long long wan[] = {100, 3, 8, 5, 3, 50, 3, 25, 5, 3};
  pf::Table rows = pf::Table::array();
  for (int id = 1; id <= 10; ++id) {
    rows.push_back({{"id", id}, {"gid", 77}, {"bg", id == 1 || id == 6 ? "package_luck_btn_p.png" : "package_luck_btn_o.png"},
                    {"items", pf::Table::array({{{"id", 101}, {"count", wan[id - 1] * 10000}}})}});
  }
  return rows;
}

// Has the same item shape and item id as a ring row, so the gold of an award can be compared with
// that of a cell.
pf::Table awardOf(long long gold) { return {{"items", pf::Table::array({{{"id", 101}, {"count", gold}}})}}; }

class LuckyWheelTest : public testsupport::PayOfferFixture {
 protected:
  void SetUp() override {
    PayOfferFixture::SetUp();
    offers_->recommended = 2;  // paid at once, without the pay-type dialog
    // Put in place before a dialog opens, so that the requests of the wheel reach the recorder.
    packages_ = replace<WheelPackages, PackageManager>(kPackageManagerPath);
    controller().addComponent(std::make_unique<PackageAlertProtocal>());
    // The remembered stop belongs to the current player, so the uid has to be set before a wheel
    // reads its start cell.
    VKData()[kUid] = 78;
  }
  // Opens the dialog through the alert registry by its name; the result is null if a view of
  // another type came back. The rows of the ring carry gid 77, the id that spin requests and info
  // answers go by.
  std::shared_ptr<XingYunPackageAlertLayer> open(int playCount, int buyCount = 0, int limit = 1) {
    const pf::Table row{{"name", "幸运礼包"}, {"background", "package_luck_bg01.jpg"},
                        {"desc", "<div fontcolor=#ffff00>12元</div><div>购买25000金币, 最高额外送100万金币</div>"},
                        {"ruleFormat", "<div fontColor=#ffb85f>今日还可购买#canBuyCount#次\n每次购买送#eachAwardTimes#次游戏机会</div>"},
                        {"remainTimesFormat", "<div fontColor=#592800>可抽奖, 剩余#remainTimes#次</div>"},
                        {"noRemainTimesTips", "<div fontColor=#ffffff>购买后即可抽奖</div>"},
                        {"buyDayLimit", limit}, {"eachAwardTimes", 1}, {"needCloseBtn", true}};
    auto pack = goods(101, lines({{101, 25000}}), true);
    pack->setSupportPayTypeList({2});
    auto dialog = std::dynamic_pointer_cast<XingYunPackageAlertLayer>(alerts().openView(
        "XingYunPackageAlertLayer",
        {std::nullopt, {{"alertInfo", row}, {"rollerCellInfos", ring()}, {"playCount", playCount}, {"payCount", buyCount}},
         pack},
        true));
    settle();
    return dialog;
  }
  // Plays the server's answer to a spin, not the press: the wheel has to be rolling from a tap on
  // its play button first. A code other than 200 stands for a refused spin.
  static void spin(int times, long long gold, int code = 200) {
    sendMsg(EVENT_RESPONSE_XING_YUN_PACKAGE_GET_AWARD,
            BusPayload(pf::Table{{"code", code}, {"awardId", 3}, {"awardData", awardOf(gold)}, {"times", times}}));
  }
  // Until the light stops and the stop's second has passed.
  static void untilStopped(XingYunZhuanPanNode& wheel) {
    // Capped at 1200 frames, 20 s, so a wheel that keeps rolling fails the checks that follow and
    // does not loop forever.
    for (int i = 0; i < 1200 && wheel.getRolling(); ++i) step(1.0f / 60);
  }
  std::size_t awardDialogs() {
    std::size_t count = 0;
    for (const auto& alert : alerts().getAlertArr()) {
      // The comparison adds 1 for an award dialog and 0 for another alert.
      count += std::dynamic_pointer_cast<GainAwardAlertLayer>(alert) != nullptr;
    }
    return count;
  }

  std::shared_ptr<WheelPackages> packages_;
};

TEST_F(LuckyWheelTest, AnAwardStopsOnACellOfItsGold) {
  auto dialog = open(5);
  auto& wheel = *dialog->getWheel();
  // The argument counts in 万: 3 stands for 30000 gold, which four cells of the ring hold.
  EXPECT_EQ(wheel.candidateCells(3), (std::vector<int>{2, 5, 7, 10}));
  std::set<int> stops;
  for (int i = 0; i < 12; ++i) stops.insert(wheel.chooseEndCell(3));
  EXPECT_TRUE(std::includes(std::set<int>{2, 5, 7, 10}.begin(), std::set<int>{2, 5, 7, 10}.end(), stops.begin(), stops.end()));
  // The pick is random. If the four cells are equally likely, twelve equal picks in a row come up
  // about once in four million runs (4 to the power 11).
  EXPECT_GT(stops.size(), 1u);
  // No cell holds 4万: the nearest gold, the first in ring order on a tie (3 and 5 both 1 away).
  EXPECT_EQ(wheel.chooseEndCell(4), 2);
  EXPECT_EQ(wheel.chooseEndCell(0), wheel.getLitId()) << "no gold: the start cell";
}

// A spin walks to its end cell, opens the award and asks for its delivery once, a second after the
// stop; the stop is the next wheel's start for this player only.
TEST_F(LuckyWheelTest, TheSpinEndsWithTheAwardAndIsRemembered) {
  auto dialog = open(2);
  auto& wheel = *dialog->getWheel();
  EXPECT_EQ(wheel.getLitId(), 1) << "first wheel of the player: the first row";
  tap(*wheel.getPlayButton());
  ASSERT_TRUE(wheel.getRolling());
  // The request names the gid of the ring's rows.
  EXPECT_EQ(packages_->spins, std::vector<int>{77});
  tap(*wheel.getPlayButton());
  EXPECT_EQ(packages_->spins.size(), 1u) << "rolling ignores presses";
  spin(1, 80000);  // 8万: cell 3 alone
  for (int i = 0; i < 60; ++i) step(1.0f / 60);
  testsupport::screenshot("lucky_wheel_walking");
  // Leaves at the first frame on which the walk is done, before the second of waiting has passed.
  // Only there can the checks below see the light on its cell while neither the request nor the
  // award dialog has come.
  while (wheel.getWalk()) {
    step(1.0f / 60);
    if (wheel.getWalk() && wheel.getWalk()->isDone()) break;
  }
  EXPECT_EQ(wheel.getLitId(), 3);
  EXPECT_EQ(packages_->pops, 0);
  EXPECT_EQ(awardDialogs(), 0u);
  untilStopped(wheel);
  EXPECT_EQ(packages_->pops, 1);
  EXPECT_EQ(awardDialogs(), 1u);
  // The award dialog lies on top of the wheel and would cover it in the picture.
  alerts().getAlertArr().back()->hide(false);
  settle();
  testsupport::screenshot("lucky_wheel_stopped");
  EXPECT_EQ(VKData()[XingYunZhuanPanNode::lastCellKey()], "cell_3");
  alerts().popAllAlertLayer(false);
  run(0.2f);
  EXPECT_EQ(packages_->pops, 1) << "closing after the stop asks nothing more";
  // A new wheel, opened after the first was closed, starts at the stored cell 3.
  EXPECT_EQ(open(1)->getWheel()->getLitId(), 3);
  alerts().popAllAlertLayer(false);
  run(0.2f);
  // Player 79 has no stored stop, so the wheel falls back to the first row although player 78
  // stopped on cell 3.
  VKData()[kUid] = 79;
  EXPECT_EQ(open(1)->getWheel()->getLitId(), 1);
}

// The stop reaches the device's state file a tenth of a second after the light stops, even when
// the wheel is closed at once.
TEST_F(LuckyWheelTest, TheStopIsWrittenToTheDeviceATenthOfASecondLater) {
  testsupport::TempDir dir;
  const std::string file = dir.str() + "state.dat";
  // Starts from a copy of the current values, so the uid set in SetUp is still there once the
  // file-backed state takes over.
  auto values = std::make_shared<pf::Table>(VKData());
  publishVKData(values, GameState::create("wheel-key", file, "wheel-secret"));
  auto dialog = open(1);
  auto& wheel = *dialog->getWheel();
  tap(*wheel.getPlayButton());
  spin(0, 80000);  // 8万: cell 3 alone
  while (!(wheel.getWalk() && wheel.getWalk()->isDone())) step(1.0f / 60);
  // Closed on the very frame the light stops, so the write has to come about without the wheel on
  // screen.
  alerts().popAllAlertLayer(false);
  // Seven frames are about 0.117 s, just beyond the tenth of a second; six would land right on it
  // and hang on rounding.
  for (int i = 0; i < 7; ++i) step(1.0f / 60);
  // A second GameState on the same file reads what is on disk; the values in memory would hold the
  // stop even if nothing had been written.
  const auto saved = GameState::create("wheel-key", file, "wheel-secret")->load();
  ASSERT_TRUE(saved.has_value()) << "nothing written 0.12 s after the stop";
  EXPECT_EQ(saved->value(XingYunZhuanPanNode::lastCellKey(), std::string()), "cell_3");
}

// The spin was already answered when the dialog closes, so its award must still be asked for,
// though nothing is left to show it on.
TEST_F(LuckyWheelTest, ClosingMidWalkAsksForTheAwardOnceWithoutTheDialog) {
  auto dialog = open(1);
  auto& wheel = *dialog->getWheel();
  tap(*wheel.getPlayButton());
  spin(0, 30000);
  for (int i = 0; i < 30; ++i) step(1.0f / 60);
  // Half a second after the answer the wheel must still roll, or the close below would test a
  // finished spin.
  ASSERT_TRUE(wheel.getRolling());
  dialog->frameNodeDidClickedClose(*dialog->getFrame());
  run(1.5f);
  EXPECT_EQ(packages_->pops, 1);
  EXPECT_EQ(awardDialogs(), 0u);
}

TEST_F(LuckyWheelTest, TheBuyLimitAndTheRuleLine) {
  struct Case {
    int bought, limit;
    bool enabled;
    const char* title;
    const char* count;
  };
  // The count in the rule line is limit minus bought: 1 − 1 gives a white 0 and the title for
  // tomorrow, 2 − 1 a green 1 and an open button.
  const Case cases[] = {{1, 1, false, "明日可买", "<div fontColor=#ffffff>0</div>"},
                        {1, 2, true, "购  买", "<div fontColor=#00ff00>1</div>"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    auto dialog = open(0, c.bought, c.limit);
    const auto& wheel = *dialog->getWheel();
    EXPECT_EQ(wheel.getPayButton()->getEnabled(), c.enabled);
    EXPECT_EQ(wheel.getPayButton()->getTitleForState(kNormalButtonState).value_or(""), c.title);
    EXPECT_NE(wheel.getRuleLabel()->getString().value_or("").find(c.count), std::string::npos);
    // The big lamp blinks while buying is possible, the small one while a spin is left; here there
    // are no spins, so only the big one can.
    EXPECT_EQ(wheel.isBigLampBlinking(), c.enabled);
    EXPECT_FALSE(wheel.getPlayButton()->getEnabled()) << "no spins";
    EXPECT_FALSE(wheel.isSmallLampBlinking());
    alerts().popAllAlertLayer(false);
    run(0.1f);
  }
}

// Info answers of other goods and failing spin answers change nothing; a cancelled payment of the
// pack's goods brings the pay button back, of other goods not; a paid order re-checks the limit.
TEST_F(LuckyWheelTest, TheDialogAnswers) {
  auto dialog = open(0, 0, 2);
  auto& wheel = *dialog->getWheel();
  sendMsg(EVENT_RESPONSE_XING_YUN_PACKAGE_GET_INFO,
          BusPayload(pf::Table{{"code", 200}, {"gid", 999}, {"data", {{"awardTimes", 4}, {"buyDayLimit", 5}}}}));
  EXPECT_EQ(dialog->getPlayCount(), 0);
  // Raises the limit from 2 to 3 with nothing bought yet, so the rule line must now offer 3.
  sendMsg(EVENT_RESPONSE_XING_YUN_PACKAGE_GET_INFO,
          BusPayload(pf::Table{{"code", 200}, {"gid", 77}, {"data", {{"awardTimes", 2}, {"buyDayLimit", 3}, {"eachAwardTimes", 2}}}}));
  EXPECT_EQ(wheel.getPlayCount(), 2);
  EXPECT_TRUE(wheel.getPlayButton()->getEnabled());
  EXPECT_TRUE(wheel.isSmallLampBlinking());
  EXPECT_NE(wheel.getRuleLabel()->getString().value_or("").find(">3</div>"), std::string::npos);

  tap(*wheel.getPlayButton());
  spin(1, 30000, 500);
  // The refused answer carried times 1, so a count still at 2 shows that it was not taken over.
  EXPECT_EQ(wheel.getPlayCount(), 2);
  EXPECT_FALSE(wheel.getWalk());
  EXPECT_FALSE(wheel.getRolling()) << "the wheel can be played again";

  tap(*wheel.getPayButton());
  EXPECT_FALSE(wheel.getPayButton()->getEnabled());
  // The button is off because a payment is under way, not because of the limit, so it keeps its
  // buying title.
  EXPECT_EQ(wheel.getPayButton()->getTitleForState(kNormalButtonState).value_or(""), "购  买");
  ASSERT_EQ(pays_->paid.size(), 1u);
  EXPECT_EQ(pays_->paid[0].second, "幸运大礼包");
  // Goods id 5 is not the pack's, so the pending payment stays pending.
  sendMsg("didCancelPay", BusPayload(pf::Table::object(), std::shared_ptr<const GoodsData>(std::make_shared<GoodsData>(5, 0))));
  EXPECT_FALSE(wheel.getPayButton()->getEnabled());
  sendMsg("didCancelPay", BusPayload(pf::Table::object(), std::shared_ptr<const GoodsData>(dialog->getGoodsData())));
  EXPECT_TRUE(wheel.getPayButton()->getEnabled());
  // Three bought against the limit of 3 leaves nothing to buy, and the button closes until
  // tomorrow.
  sendMsg(EVENT_XING_YUN_PACKAGE_PAY_RESULT,
          BusPayload(pf::Table{{"data", {{"status", OrderStatus::kPaySucceeded}}}, {"buyCount", 3}}));
  EXPECT_EQ(dialog->getBuyCount(), 3);
  EXPECT_FALSE(wheel.getPayButton()->getEnabled());
  EXPECT_EQ(wheel.getPayButton()->getTitleForState(kNormalButtonState).value_or(""), "明日可买");
  sendMsg(EVENT_ON_PACKAGE_XING_YUN_UPDATE_AWARD_TIMES, BusPayload(pf::Table{{"data", {{"awardTimes", 6}}}}));
  EXPECT_EQ(wheel.getPlayCount(), 6);
}

}  // namespace
}  // namespace mj
