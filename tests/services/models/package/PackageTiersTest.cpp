// The carnival and limited price ladders and the lucky bag and chest levels: the server's tier and
// level reports, the floors the pay profile sets, the first choices and the paid-window checks.
#include <gtest/gtest.h>

#include "services/configs/PackageIdConfig.h"
#include "services/models/package/PackageOfferFixture.h"

namespace mj {
namespace {

using namespace PackageIdConfig;
using pf::Table;

class PackageTiersTest : public fixture::PackageOfferFixture {};

// A down report leaves the next lower tier waiting unless the pay floor lies higher; an up report
// takes the next dearer one. With totalPay 15000 (150 yuan) and a last payment of 1 the floor is
// 150 / 5 + 0.08 = 30.08, so a step down from 12 ends at 512, above where it started. The limited
// has no such floor: the same profile gives 520, and a step off either end of its ladder gives
// nothing.
TEST_F(PackageTiersTest, TierReportsMoveTheNextOfferAlongTheLadder) {
  // With one payment a day the carnival's floor lies at a fifth of the total (in yuan) plus 8% of
  // the last payment.
  struct Case {
    const char* what;
    int kind;
    Table report;
    long long totalPay;
    int waiting, current;  // goods ids, 0: none
  } cases[] = {
      {"down from 12 with the floor at 30", kKuangHuan, {{"status", -1}, {"price", 12}}, 15000, 512, 0},
      {"down from 12 with the floor at 6", kKuangHuan, {{"status", -1}, {"price", 12}}, 3000, 509, 0},
      {"down from the cheapest: the floor", kKuangHuan, {{"status", -1}, {"price", 3}}, 3000, 509, 0},
      {"up from 12", kKuangHuan, {{"status", 1}, {"price", 12}}, 0, 511, 0},
      {"running at 12", kKuangHuan, {{"status", 0}, {"price", 12}}, 0, 0, 510},
      {"running at a price no tier has", kKuangHuan, {{"status", 0}, {"price", 7}}, 0, 0, 0},
      {"a status without a price", kKuangHuan, {{"status", 1}}, 0, 0, 0},
      {"no status", kKuangHuan, {{"price", 12}}, 0, 0, 0},
      {"limited down from the cheapest", kXianLiang, {{"status", -1}, {"price", 1}}, 15000, 0, 0},
      {"limited up from the top", kXianLiang, {{"status", 1}, {"price", 12}}, 0, 0, 0},
      {"limited down from 12, no floor", kXianLiang, {{"status", -1}, {"price", 12}}, 15000, 520, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    override(fitProfile(c.totalPay, 1));
    // The planted 999 must be gone after each report, even one without a status or a price: the
    // report puts its tier in that place, or nothing. There is no restart between cases, so the
    // 511 left waiting by "up from 12" must also be gone once "running at 12" has been handled.
    packages().setAlertInfo(c.kind, {{"gid", 999}});
    if (c.kind == kKuangHuan) packages().responseKuangHuanPackageInfo(200, c.report);
    else packages().responseXianLiangPackageInfo(200, c.report);
    EXPECT_EQ(gidOf(packages().getWaitAlertInfo(c.kind)), c.waiting);
    EXPECT_EQ(gidOf(packages().getAlertInfo(c.kind)), c.current);
  }
}

TEST_F(PackageTiersTest, ARunningTierCancelsThePendingFireAndAFailedReportChangesNothing) {
  override(fitProfile());
  packages().startTickKuangHuanPackageTime();
  ASSERT_TRUE(packages().isFireTimerPending(kKuangHuan));
  // Both reports have the same body, so the code alone decides: 500 leaves the pending fire as it
  // was, 200 makes 12 the running tier and cancels it.
  packages().responseKuangHuanPackageInfo(500, {{"status", 0}, {"price", 12}});
  EXPECT_TRUE(packages().isFireTimerPending(kKuangHuan));
  packages().responseKuangHuanPackageInfo(200, {{"status", 0}, {"price", 12}});
  EXPECT_FALSE(packages().isFireTimerPending(kKuangHuan));
  const Table offer = packages().getKuangHuanPackageAlertInfo();
  EXPECT_EQ(offer.value("price", 0.0), 12);
  EXPECT_EQ(packages().getKuangHuanPackageAlertInfoByGid(510).value("price", 0.0), 12) << "the row keeps its price";
}

TEST_F(PackageTiersTest, FirstChoicesFollowThePayAverageAndTheLimitedStartsAt521) {
  struct Case {
    const char* what;
    int kind;
    long long totalPay;
    double lastPay;
    // The carnival goes on to 509 when 508 is off sale, but the limited has 521 as its only first
    // choice and offers nothing without it.
    std::set<int> missing;
    int gid;
  } cases[] = {
      {"carnival, no pay average", kKuangHuan, 0, 0, {}, 508},
      {"carnival, first tier above the average", kKuangHuan, 2000, 1, {}, 510},  // 0.5 x 20 + 0.2 = 10.2
      {"carnival, the cheapest off sale", kKuangHuan, 0, 0, {508}, 509},
      {"limited", kXianLiang, 15000, 1, {}, 521},
      {"limited with 521 off sale", kXianLiang, 0, 0, {521}, 0},
      {"lucky bag, no pay average", kXingYunFuDai, 0, 0, {}, 538},
      {"chest, 9 lies 3 from 6 and from 12: the dearer", kHongFuBaoXiang, 4000, 12.5, {}, 546},
      {"chest, no level on sale", kHongFuBaoXiang, 0, 0, {544, 545, 546, 547, 548, 549}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    offSale(c.missing);
    override(fitProfile(c.totalPay, c.lastPay, c.kind != kXianLiang));
    EXPECT_EQ(gidOf(packages().checkTrigger(c.kind)), c.gid);
  }
}

// The bag has levels 4 to 9, the chest 1 to 6. Down at the lowest level repeats that level, up at
// the top leaves nothing waiting, and a level off sale is skipped on the way down (chest 3 goes to
// 1 without goods 545). In the floor case 33000 is 330 yuan: 0.15 x 330 + 0.15 = 49.65 puts the
// floor at level 8, so down from 7 waits at 8 instead of 6.
TEST_F(PackageTiersTest, LevelReportsStepOneLevelWithinTheFloors) {
  struct Case {
    const char* what;
    int kind, level, status;
    long long totalPay;
    double lastPay;
    std::set<int> missing;
    int waitingLevel, currentLevel;  // 0: none
  } cases[] = {
      {"bag down at the lowest level", kXingYunFuDai, 4, -1, 0, 0, {}, 4, 0},
      {"bag down at 7 with the floor at 8", kXingYunFuDai, 7, -1, 33000, 1, {}, 8, 0},  // 0.15 x 330 + 0.15
      {"bag down at 7 with the floor low", kXingYunFuDai, 7, -1, 0, 0, {}, 6, 0},
      {"bag up at the top", kXingYunFuDai, 9, 1, 0, 0, {}, 0, 0},
      {"bag up at 5", kXingYunFuDai, 5, 1, 0, 0, {}, 6, 0},
      {"bag running at 6", kXingYunFuDai, 6, 0, 0, 0, {}, 0, 6},
      {"chest down at 3", kHongFuBaoXiang, 3, -1, 0, 0, {}, 2, 0},
      {"chest down at 1", kHongFuBaoXiang, 1, -1, 0, 0, {}, 1, 0},
      {"chest down at 3 with level 2 off sale", kHongFuBaoXiang, 3, -1, 0, 0, {545}, 1, 0},
      {"chest up at 6", kHongFuBaoXiang, 6, 1, 0, 0, {}, 0, 0},
      {"a level off sale", kHongFuBaoXiang, 2, 0, 0, 0, {545}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    offSale(c.missing);
    override(fitProfile(c.totalPay, c.lastPay));
    // The fire is armed before the report so that the last check has something to cancel: a report
    // that leaves a level running ends the wait, one that leaves a level waiting, or none, does
    // not.
    packages().startTick(c.kind);
    ASSERT_TRUE(packages().isFireTimerPending(c.kind));
    if (c.kind == kXingYunFuDai) packages().updateFuDaiLevelInfo(c.level, c.status);
    else packages().updateHongFuBaoXiangLevelInfo(c.level, c.status);
    const Table waiting = packages().getWaitAlertInfo(c.kind);
    const Table current = packages().getAlertInfo(c.kind);
    EXPECT_EQ(waiting.is_object() ? waiting.value("id", 0) : 0, c.waitingLevel);
    EXPECT_EQ(current.is_object() ? current.value("id", 0) : 0, c.currentLevel);
    if (waiting.is_object()) {
      // The offer's goods must be the ones its level gives. A level without goods reads as -1,
      // which can't match the 0 that gidOf gives for none.
      const auto goods = c.kind == kXingYunFuDai ? packages().getFuDaiPackageAwardGidById(c.waitingLevel)
                                                 : packages().getHongFuBaoXiangPackageAwardGidById(c.waitingLevel);
      EXPECT_EQ(gidOf(waiting), goods.value_or(-1));
    }
    EXPECT_EQ(packages().isFireTimerPending(c.kind), c.currentLevel == 0) << "a running level cancels the fire";
  }
}

TEST_F(PackageTiersTest, TheConditionsAnswerCarriesTheLevelReportsAndTheNextFireTakesTheWaitingLevel) {
  override(fitProfile());
  // The bag's report is whole: level 5 with status 1 leaves 6 waiting. The chest's has a level but
  // no status and is dropped. The check at the end takes level 6, where a profile without payments
  // would start at 4.
  conditions({{"fudaiLevel", 5}, {"fudaiStatus", 1}, {"hongFuBoxLevel", 4}});
  EXPECT_EQ(packages().getWaitAlertInfo(kXingYunFuDai).value("id", 0), 6);
  EXPECT_TRUE(packages().getWaitAlertInfo(kHongFuBaoXiang).is_null()) << "half a report is none";
  EXPECT_EQ(packages().checkTriggerFuDaiPackage().value("id", 0), 6);
}

// With the developer's values off, the checks read the server's profile: the lucky bag wants the
// last payment 4 or 5 days back, the chest at least 6.
TEST_F(PackageTiersTest, TheLastPaymentWindowOfTheLuckyBagAndTheChest) {
  struct Case {
    int kind;
    int daysBack;
    bool passes;
  } cases[] = {{kXingYunFuDai, 3, false}, {kXingYunFuDai, 4, true}, {kXingYunFuDai, 5, true}, {kXingYunFuDai, 6, false},
               {kHongFuBaoXiang, 5, false}, {kHongFuBaoXiang, 6, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " paid " + std::to_string(c.daysBack) + " days ago");
    restart();
    conditions({{"totalPay", 1200},
                {"activiteDays", 10},
                {"dateLastPay", VKTime::GetCurrentTime() - c.daysBack * kDay},
                {"packageBuyTimes", Table::array({{{"id", kPoChan}, {"refuseDayTimes", 1}}})}});
    const Table offer = packages().checkTrigger(c.kind);
    EXPECT_EQ(offer.is_object(), c.passes);
    // The last log line has to name the payment window, so a check that fails for another reason
    // can't pass for this one.
    if (!c.passes) {
      EXPECT_NE(lastLogLine().find("玩家活跃天数内付费过"), std::string::npos) << lastLogLine();
    }
  }
}

}  // namespace
}  // namespace mj
