// The broke, down-room and five-day offers: their counters, kept across restarts and accounts, and
// the broke package's end timer that counts as a refusal.
#include <gtest/gtest.h>

#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageFixture.h"

namespace mj {
namespace {

using namespace PackageIdConfig;
using pf::Table;

// Puts the counters, registration time, prompt flag or clock into a chosen state and then asks the
// package manager's isNeedShow checks whether each of three offers is due. The counters are raised
// by calls that stand for what the player did, such as a quick-charge shown or refused, and
// showing an offer uses up its turn. The last case also runs the refusal through a loopback game
// server, so it waits for events before it reads counters or received requests.
class PackageOffersTest : public fixture::PackageFixture {
 protected:
  static constexpr std::int64_t kDay = 86400;
  static std::int64_t now() { return VKTime::GetCurrentTime(); }
  // Built directly from the id and not looked up in the catalogue, so a case can also pass goods
  // that are not on sale.
  static std::shared_ptr<const GoodsData> goodsOf(int id) { return std::make_shared<GoodsData>(id, 0); }
  // Registered that many days before today (0: today).
  static void registeredDaysAgo(int days) { VKData()[kAkRegisterTime] = VKTime::GetCurrentTime() - days * kDay; }
};

TEST_F(PackageOffersTest, APlayerWhoPaidOnceGetsNoneOfTheThree) {
  // Every other condition is met first, and the three asserts prove it, so the payment flag alone
  // explains the three refusals that follow.
  packages().setDidShowNormalBrokeChargeTimes(5);
  packages().setDidRefusedNormalDownRoomChargeTimes(5);
  registeredDaysAgo(10);
  packages().setIsTodayDidShowSeatRecharge(true);
  ASSERT_TRUE(packages().isNeedShowBrokePackage());
  ASSERT_TRUE(packages().isNeedShowDownRoomPackage());
  ASSERT_TRUE(packages().isNeedShowFiveDaysPackage());
  VKData()[kDidPayRmb] = true;
  EXPECT_FALSE(packages().isNeedShowBrokePackage());
  EXPECT_FALSE(packages().isNeedShowDownRoomPackage());
  EXPECT_FALSE(packages().isNeedShowFiveDaysPackage());
}

TEST_F(PackageOffersTest, TheBrokePackageFollowsThreeQuickChargesAcrossRestartsAndAccounts) {
  // The count must survive both interruptions: lost at the restart it would end at 2, lost at the
  // account change at 1, and the check after the loop needs 3.
  for (int shown = 0; shown < 3; ++shown) {
    SCOPED_TRACE(shown);
    EXPECT_FALSE(packages().isNeedShowBrokePackage());
    packages().didShowNormalBrokeCharge();
    if (shown == 0) restart();
    if (shown == 1) packages().clearLocalData();  // another account logs in
  }
  EXPECT_TRUE(packages().isNeedShowBrokePackage());
  packages().didShowBrokePackage();
  EXPECT_EQ(packages().getDidShowNormalBrokeChargeTimes(), 0);
  EXPECT_FALSE(packages().isNeedShowBrokePackage());
  // Showing the package put the count back to 0, so three more quick-charges are needed before it
  // is due again.
  for (int shown = 0; shown < 3; ++shown) packages().didShowNormalBrokeCharge();
  EXPECT_TRUE(packages().isNeedShowBrokePackage());
  packages().getTriggerPackageConfig();
  // The count still stands at 3 here, so the box entry, live for another 600 s, is the one thing
  // that turns the answer to false.
  packages().addStorageInfo(kPoChan, now() + 600, 501);
  EXPECT_FALSE(packages().isNeedShowBrokePackage()) << "one in the box: the ordinary quick-charge";
}

TEST_F(PackageOffersTest, ARefusedDownRoomQuickChargeCountsOnlyForGoodsWithAPackageOnSale) {
  // 205 stands for package 503, which this catalogue does not sell.
  pf::Table rows = pf::Table::array();
  // 204 leads to package 502 and both are on sale; 205 is on sale itself, but its package is not.
  for (int id : {204, 205, 502}) rows.push_back(yuanRow(id, 6, ItemId::kGold, 10000));
  useGoodsRows(rows);
  struct Case {
    int goods;
    int counted;
  } cases[] = {{204, 1}, {205, 0}, {210, 0}, {204, 1}};
  // Running total over the cases: 1 after 204, still 1 after 205 and 210, then 2 when 204 is
  // refused again, so repeats of the same goods add up.
  int total = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goods);
    packages().didRefusedNormalDownRoomCharge(goodsOf(c.goods));
    total += c.counted;
    EXPECT_EQ(packages().getDidRefusedNormalDownRoomChargeTimes(), total);
  }
  // Null goods are accepted and count nothing.
  packages().didRefusedNormalDownRoomCharge(nullptr);
  EXPECT_EQ(packages().getDidRefusedNormalDownRoomChargeTimes(), 2);
  EXPECT_TRUE(packages().isNeedShowDownRoomPackage());
  EXPECT_EQ(packages().getShowDownRoomPackageConfig(204).value("gid", 0), 502);
  EXPECT_TRUE(packages().getShowDownRoomPackageConfig(205).is_null());
  // This lookup goes the other way, from package to quick-charge goods, and unlike the one above
  // it does not need the package on sale.
  EXPECT_EQ(packages().getStorageDownRoomPackageConfig(503).value("normalId", 0), 205) << "on sale or not";
  packages().didShowDownRoomPackage();
  EXPECT_FALSE(packages().isNeedShowDownRoomPackage());
}

TEST_F(PackageOffersTest, TheFiveDayPackageComesFromDaySixOnceADayOnADayWithATableRechargePrompt) {
  struct Case {
    int daysAgo;
    bool prompt;
    bool shows;
  } cases[] = {{0, true, false}, {4, true, false}, {5, false, false}, {5, true, true}, {30, true, true}};
  // Five days ago is day six, as the registration day is day one. The two cases with 5 differ in
  // the prompt alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.daysAgo) + (c.prompt ? " prompted" : ""));
    registeredDaysAgo(c.daysAgo);
    // Today's values start blank for each case, so nothing left by an earlier one decides the
    // result.
    gMgr().getTodayManager()->testClear();
    packages().setIsTodayDidShowSeatRecharge(c.prompt);
    EXPECT_EQ(packages().isNeedShowFiveDaysPackage(), c.shows);
  }
  packages().didShowFiveDaysPackage();
  EXPECT_FALSE(packages().isNeedShowFiveDaysPackage()) << "once a day";
  // The shown mark and the prompt flag both belong to the day. After the jump the missing prompt
  // still holds the offer back, and setting it is enough to bring the offer back.
  setDeviceTime(now() + kDay);
  EXPECT_FALSE(packages().isNeedShowFiveDaysPackage()) << "no prompt yet on the new day";
  packages().setIsTodayDidShowSeatRecharge(true);
  EXPECT_TRUE(packages().isNeedShowFiveDaysPackage());
}

TEST_F(PackageOffersTest, TheBrokeEndTimerSetTwiceReportsOneRefusal) {
  connectGameServer();
  auto& refusals = listen(EVENT_RESPONSE_PACKAGE_REFUSE);
  // Requests sent up to here are subtracted at the end, so that just the one caused by the refusal
  // is counted.
  const std::size_t conditionsBefore = sent(REQUEST_GET_PACKAGE_CONDITIONS);
  packages().tickPoChanEndTimer(now() + 10);
  // The second call replaces the first timer. After 15 s the end at 10 has passed without a
  // refusal; after 25 s the end at 20 has passed and counts one.
  packages().tickPoChanEndTimer(now() + 20);
  advance(15);
  EXPECT_EQ(packages().getDidRefusedBrokePackageTimes(), 0) << "the first timer is gone";
  advance(10);
  ASSERT_TRUE(stepUntil([&] { return !refusals.empty(); }));
  // Lets traffic still under way arrive, so a second report or conditions request would show in
  // the counts below.
  settleTraffic();
  EXPECT_EQ(packages().getDidRefusedBrokePackageTimes(), 1);
  EXPECT_TRUE(packages().getIsDidAtSeatRefusedBrokeRecharge());
  EXPECT_TRUE(packages().isRefusedBrokeRecharge());
  const auto reports = gameServer->receivedNamed(REQUEST_PACKAGE_REFUSE);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].record.value("pid", 0), kPoChan);
  EXPECT_EQ(sent(REQUEST_GET_PACKAGE_CONDITIONS) - conditionsBefore, 1u);

  // Refusing the quick-charge is a separate refusal: it is reported under its own kind and has its
  // own counter, and its report is the second the server receives.
  packages().didRefusedBrokeRecharge();
  ASSERT_TRUE(stepUntil([&] { return refusals.size() == 2; }));
  EXPECT_EQ(gameServer->receivedNamed(REQUEST_PACKAGE_REFUSE)[1].record.value("pid", 0), kPoChanKuaiChong);
  EXPECT_EQ(packages().getDidRefusedBrokeRechargeTimes(), 1);
}

}  // namespace
}  // namespace mj
