/*
 * Runs the VIP manager against a scripted loopback server and follows a player's level, points and
 * daily gift. A profile enters through changeVipInfo and a change of points through a push; both
 * update the current record and the old values from which the progress bar starts. Level changes
 * also send requests, so the tests let the traffic settle and compare request counts with earlier
 * ones. The old level stays behind after a rise until the test sets it, in place of the effect
 * that would show it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/UmengConfig.h"
#include "services/models/login/LoginManager.h"
#include "services/models/vip/VipManager.h"
#include "services/network/NetCode.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/TodayManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "support/hall/LoopbackVipTasks.h"
#include "support/NetworkFixture.h"
#include "support/TempDir.h"

namespace mj {
namespace {

constexpr int kPlayer = 52;

// The VIP model against the loopback game server.
class VipManagerTest : public testsupport::NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    pf::FileUtils::getInstance().setWritablePath(dir.str());
    VKData()[kUid] = kPlayer;
    gMgr().getTodayManager();
    script = std::make_unique<testsupport::LoopbackVipTasks>(*server);
    gMgr().initPublishListener();  // the push listeners start as at start-up
    bus = std::make_unique<testsupport::BusRecorder>(std::vector<std::string>{"didResponseVipAddLevel", "onPublishVipLevelUp"});
    // Registered under the fixture's address, which TearDown uses to remove it. The counter lets
    // pushPoints see that its push was handled.
    regMsg(this, [this](const std::string&, const BusPayload&) { ++pushes; }, VipManager::kOnPublishVipLevelUp);
  }
  void TearDown() override {
    // The handler captures the fixture, so it has to leave the bus before the fixture is
    // destroyed.
    unregAllMsg(this);
    bus.reset();
    // The script was built on the server, so it goes before the base teardown.
    script.reset();
    resetManagerRegistry();
    NetworkFixture::TearDown();
  }
  static VipManager& vip() { return *gMgr().getVipManager(); }
  // Without a value for addLevel the field is left out of the push altogether, which is not the
  // same message as a rise of 0.
  void pushPoints(int level, long long points, std::optional<int> addLevel, long long addPoints) {
    pf::Table record{{"vipLevel", level}, {"vipPoint", points}, {"addVipPoint", addPoints}};
    if (addLevel) record["addVipLevel"] = *addLevel;
    const std::size_t before = pushes;
    server->push("on_usr_vip_point_change", record);
    // The event counted here comes with a push even when the level does not rise, so this wait
    // also ends for a plain gain of points. The pump after it lets the resulting requests finish.
    ASSERT_TRUE(stepUntil([&] { return pushes > before; }));
    pump();
  }
  static void switchDayAward(bool on) {
    gMgr().getUserDefaultManager();
    // The test configuration has to be opened for the switch value set below it to be used.
    setValue(kOpenTestConfig, true);
    setValue(kTestConfig, {{kConfigVipOpenDayAward, on ? "1" : "0"}});
  }

  // Lets the answers and pushes in flight arrive.
  void pump() {
    // The waiting count covers requests that still expect an answer. Pushes are not answers to a
    // request, so the traffic is settled separately afterwards.
    ASSERT_TRUE(stepUntil([] { return gSocketClient().getWaitingCount() == 0; }));
    settleTraffic();
  }

  testsupport::TempDir dir;
  std::size_t pushes = 0;
  std::unique_ptr<testsupport::LoopbackVipTasks> script;
  std::unique_ptr<testsupport::BusRecorder> bus;
};

TEST_F(VipManagerTest, RecordsJoinTheThreeTables) {
  struct Case {
    int level;
    long long maxIntegral;
    const char* icon;
    int shopGoldAddPer;
    const char* nicknameColor;
  };
  // In these rows the crown and the colour change at levels 3 and 6, while the store bonus starts
  // at 3 and differs between levels that share a crown.
  const Case cases[] = {
      {1, 30, "vip_icon_01.png", 0, "FFFF00"},    {2, 80, "vip_icon_01.png", 0, "FFFF00"},
      {3, 400, "vip_icon_02.png", 5, "FF8C00"},   {5, 3000, "vip_icon_02.png", 15, "FF8C00"},
      {6, 10000, "vip_icon_03.png", 20, "FF3C3C"}, {8, 40000, "vip_icon_03.png", 30, "FF3C3C"},
  };
  ASSERT_EQ(vip().getAllVipData().size(), 8u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const VipDataPtr record = vip().getVipDataByLevel(c.level);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getMaxIntegral(), c.maxIntegral);
    EXPECT_EQ(record->getIcon(), c.icon);
    EXPECT_EQ(record->getShopGoldAddPer(), c.shopGoldAddPer);
    EXPECT_EQ(record->getNicknameColor(), c.nicknameColor);
    EXPECT_NE(record->getLeftDesc().find("每日礼包:"), std::string::npos);
  }
  // The levels just outside 1 to 8, and no level at all, give null, so callers must check the
  // result.
  EXPECT_EQ(vip().getVipDataByLevel(0), nullptr);
  EXPECT_EQ(vip().getVipDataByLevel(9), nullptr);
  EXPECT_EQ(vip().getVipDataByLevel(std::nullopt), nullptr);
  EXPECT_EQ(vip().getAddGoldBeginLevelVipData(0)->getLevel(), 3) << "the first level with a store bonus";
  // The bonus must be greater than the argument: above 10 the first is level 5 with 15. Level 8
  // has 30, so nothing lies above 30, and a record of level 0 comes back instead of null.
  EXPECT_EQ(vip().getAddGoldBeginLevelVipData(10)->getLevel(), 5);
  const VipDataPtr none = vip().getAddGoldBeginLevelVipData(30);
  EXPECT_EQ(none->getLevel(), 0);
  EXPECT_EQ(none->getShopGoldAddPer(), 0);
}

TEST_F(VipManagerTest, LevelZeroUsesLevelOnesRecordAndTheFirstProfileSetsTheOldValues) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  // The manager reports level 0, but the record is that of level 1 holding the player's 12 points,
  // so a bar can show 12 of 30.
  const VipDataPtr zero = vip().changeVipInfo(0, 12);
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(vip().getCurrentVipLevel(), 0);
  EXPECT_EQ(zero->getLevel(), 1);
  EXPECT_EQ(zero->getIntegral(), 12);
  EXPECT_EQ(zero->getMaxIntegral(), 30) << "a bar over level 1's threshold";
  pump();
  // Clearing makes the next call count as a first profile, which sets the old values directly
  // instead of treating level 2 as a rise.
  vip().clearOldLocalData();
  const std::size_t before = sent("user_vip_get_day_gift_info");

  vip().changeVipInfo(2, 100);
  pump();
  EXPECT_EQ(vip().getOldLevel(), 2);
  EXPECT_EQ(vip().getOldVipMaxInteal(), 80);
  EXPECT_EQ(vip().getOldVipInteal(), 100);
  EXPECT_EQ(sent("user_vip_get_day_gift_info"), before + 1);
  vip().changeVipInfo(2, 100);
  pump();
  EXPECT_EQ(sent("user_vip_get_day_gift_info"), before + 1) << "the same level asks nothing";
  EXPECT_EQ(vip().changeVipInfo(12, 5), nullptr) << "a level without a record";
}

TEST_F(VipManagerTest, PointPushesMoveTheBarStartAndALevelRiseWaitsForTheEffect) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  vip().changeVipInfo(2, 100);
  pump();
  const std::size_t gifts = sent("user_vip_get_day_gift_info");
  const std::size_t reliefs = sent("user_get_relief_info");

  // The player reaches 450 points by gaining 350, so the bar starts at 450 - 350 = 100. On a rise
  // its end is the threshold of the level just reached, 400 for level 3.
  pushPoints(3, 450, 1, 350);
  ASSERT_EQ(bus->names(), (std::vector<std::string>{"didResponseVipAddLevel", "onPublishVipLevelUp"}));
  EXPECT_EQ(bus->events[0].second["addlevel"], 1);
  EXPECT_EQ(vip().getOldVipMaxInteal(), 400);
  EXPECT_EQ(vip().getOldVipInteal(), 100);
  EXPECT_EQ(vip().getVipUpAddIntegral(), 350);
  EXPECT_EQ(vip().getOldLevel(), 2) << "until the effect has shown the rise";
  EXPECT_TRUE(vip().getCanLevelUp());
  EXPECT_EQ(sent("user_vip_get_day_gift_info"), gifts + 1);
  EXPECT_EQ(sent("user_get_relief_info"), reliefs + 1) << "relief grows with the level";
  EXPECT_GE(sent("user_info"), 1u);

  // Stands for the effect having shown the rise, so that the next push starts from level 3.
  vip().setOldLevel(3);
  bus->events.clear();
  // No rise this time: the start is 410 - 10 = 400, and neither the gift nor the relief is asked
  // for again.
  pushPoints(3, 410, 0, 10);
  EXPECT_EQ(bus->names(), (std::vector<std::string>{"onPublishVipLevelUp"}));
  EXPECT_EQ(vip().getOldVipMaxInteal(), 1000) << "the next level's threshold";
  EXPECT_EQ(vip().getOldVipInteal(), 400);
  EXPECT_EQ(vip().getVipUpAddIntegral(), 10);
  EXPECT_TRUE(vip().getCanLevelUp()) << "unchanged";
  EXPECT_EQ(sent("user_vip_get_day_gift_info"), gifts + 1);
  EXPECT_EQ(sent("user_get_relief_info"), reliefs + 1);

  vip().setOldLevel(8);
  // Level 8 has no next level to take a threshold from. The start is 40100 - 100 = 40000, so the
  // bar begins at its end.
  pushPoints(8, 40100, std::nullopt, 100);
  EXPECT_EQ(vip().getOldVipMaxInteal(), 40000) << "the top level's own threshold";
  EXPECT_EQ(vip().getOldVipInteal(), 40000);

  vip().changeVipInfo(1, 40);
  EXPECT_EQ(vip().getOldLevel(), 1) << "a fall moves the old level at once";
  EXPECT_FALSE(vip().getCanLevelUp());
  bus->events.clear();
  // Sent directly because pushPoints fills in level and points. The event still comes, so a
  // listener must not take it as proof of a change.
  server->push("on_usr_vip_point_change", pf::Table::object());
  ASSERT_TRUE(stepUntil([&] { return !bus->events.empty(); }));
  EXPECT_EQ(bus->names(), (std::vector<std::string>{"onPublishVipLevelUp"})) << "an empty push changes nothing";
  EXPECT_EQ(vip().getCurrentVipLevel(), 1);
}

TEST_F(VipManagerTest, TheDayGiftFollowsTheSwitchAndTheClaim) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  gMgr().getLoginManager()->setIsLogin(true);
  script->setPlayer(kPlayer, {.vipLevel = 3, .vipPoint = 450});
  // The day's flag has the player's uid at its end, so it is kept apart for each player on the
  // device.
  const std::string flag = std::string(kTodayDidVipGetGiftInfo) + std::to_string(kPlayer);

  switchDayAward(false);
  ASSERT_TRUE(vip().requestVipDayGiftInfo(kPlayer).ok);
  pump();
  // The answer is stored in full: one unread and three gift items. Only the two yes-or-no
  // questions take the switch into account.
  EXPECT_FALSE(vip().getHasVipDayGift()) << "the server says it waits, the switch says no";
  EXPECT_FALSE(vip().getIsHasUnread());
  EXPECT_EQ(vip().getUnreadNum(), 1);
  EXPECT_EQ(vip().getCurrentVipDayGift().size(), 3u);
  EXPECT_EQ(getTodayValue(flag), true);

  switchDayAward(true);
  // The gift information is requested again after the switch is turned on, and the same waiting
  // gift now shows.
  ASSERT_TRUE(vip().requestVipDayGiftInfo(kPlayer).ok);
  pump();
  EXPECT_TRUE(vip().getHasVipDayGift());
  EXPECT_TRUE(vip().getIsHasUnread());
  gMgr().getLoginManager()->setIsLogin(false);
  EXPECT_FALSE(vip().getIsHasUnread()) << "logged out: no red dot";
  gMgr().getLoginManager()->setIsLogin(true);

  testsupport::BusRecorder claims({"didResponseGetVipDayGift"});
  ASSERT_TRUE(vip().requestGetVipDayGift(kPlayer).ok);
  pump();
  ASSERT_EQ(claims.events.size(), 1u);
  EXPECT_EQ(claims.events[0].second["code"], NetCode::OK);
  EXPECT_EQ(claims.events[0].second["data"]["items"].size(), 3u);
  // The accepted claim clears the waiting gift without another information request from the test.
  EXPECT_FALSE(vip().getHasVipDayGift());
  EXPECT_FALSE(vip().getIsHasUnread());

  // A second claim is sent and answered like the first, but it carries the script's refusal code
  // and no data. Without a player id the request is turned down at once.
  ASSERT_TRUE(vip().requestGetVipDayGift(kPlayer).ok);
  pump();
  EXPECT_EQ(claims.events[1].second["code"], testsupport::LoopbackVipTasks::kAlreadyClaimed);
  EXPECT_TRUE(claims.events[1].second["data"].is_null());
  EXPECT_FALSE(vip().requestGetVipDayGift(std::nullopt).ok);
}

TEST_F(VipManagerTest, ClearingReturnsToTheFirstCall) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  vip().changeVipInfo(3, 500);
  vip().setCanLevelUp(true);
  pump();
  const std::size_t gifts = sent("user_vip_get_day_gift_info");
  vip().clearOldLocalData();
  EXPECT_EQ(vip().getCurrentVipData(), nullptr);
  EXPECT_EQ(vip().getCurrentVipLevel(), 0);
  EXPECT_FALSE(vip().getCanLevelUp());
  // No value means that no profile has been seen yet, which the manager keeps apart from level 0.
  EXPECT_EQ(vip().getOldLevel(), std::nullopt);
  // The level is the same as before the clearing, for which a repeated call would ask nothing. The
  // additional gift request shows that this one is treated as the first.
  vip().changeVipInfo(3, 500);
  pump();
  EXPECT_EQ(sent("user_vip_get_day_gift_info"), gifts + 1);
  EXPECT_EQ(vip().getOldLevel(), 3);
}

}  // namespace
}  // namespace mj
