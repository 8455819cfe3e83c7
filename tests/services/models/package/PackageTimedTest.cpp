// The offers the client fires itself: the check's caps, counts and rate draw, the fire timers of
// the carnival (5 s) and the others (3 s), the chest's fallback to the lucky bag, the end timers.
#include <gtest/gtest.h>

#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/models/package/PackageOfferFixture.h"

namespace mj {
namespace {

using namespace PackageIdConfig;
using pf::Table;

class PackageTimedTest : public fixture::PackageOfferFixture {
 protected:
  // Each test starts with a profile that lets the checks through and 100 gold, well below the 3000
  // at which the carnival refuses. Tests that need another profile call override() again.
  void SetUp() override {
    PackageOfferFixture::SetUp();
    override(fitProfile());
    gMgr().getUserManager()->setGold(100);
  }
  // Counts the places in the whole log where the text starts. The log keeps the lines of earlier
  // cases, so the looping tests take the count before a check and compare it with the count after.
  static std::size_t count(const std::string& text) {
    const std::string log = logText();
    std::size_t n = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  }
};

TEST_F(PackageTimedTest, EachKindFiresAfterItsOwnWaitAndArmingAgainStartsTheWaitAnew) {
  struct Case {
    int kind;
    float wait;
    int gid;  // the first choice with no pay profile
  } cases[] = {{kKuangHuan, 5, 508}, {kXianLiang, 3, 521}, {kXingYunFuDai, 3, 538}, {kHongFuBaoXiang, 3, 544}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    restart();
    override(fitProfile(0, 0, c.kind != kXianLiang));
    packages().startTick(c.kind);
    ASSERT_TRUE(packages().isFireTimerPending(c.kind));
    // For a wait of 5 s the steps are 4, then 4.9 after arming again: 8.9 s since the first arm
    // and still no offer, so the old wait is dead. Another 0.2 brings the new wait to 5.1 and it
    // fires. Two arms and one fire add one to the counts, which rise at the fire.
    step(c.wait - 1);
    packages().startTick(c.kind);  // one handle per kind: the old wait is cancelled
    step(c.wait - 0.1f);
    EXPECT_TRUE(packages().getAlertInfo(c.kind).is_null());
    step(0.2f);
    EXPECT_EQ(gidOf(packages().getAlertInfo(c.kind)), c.gid);
    EXPECT_EQ(packages().getTriggerCount(c.kind), 1);
    EXPECT_EQ(packages().getLaunchTriggerCount(c.kind), 1);
    EXPECT_FALSE(packages().isFireTimerPending(c.kind));
  }
}

TEST_F(PackageTimedTest, ALaunchCapOfOneFiresOncePerRunWhateverTheDayCount) {
  packages().startTickKuangHuanPackageTime();
  step(5.1f);
  ASSERT_FALSE(packages().getKuangHuanPackageAlertInfo().is_null());
  packages().startTickKuangHuanPackageTime();
  EXPECT_NE(logText().find("狂欢礼包：已经存在该礼包"), std::string::npos);
  // Clearing the offer and the day count takes away two other reasons to refuse, which leaves the
  // launch count of 1 from the first fire.
  packages().setKuangHuanPackageAlertInfo(nullptr);
  packages().setTriggerCount(kKuangHuan, 0);
  packages().startTickKuangHuanPackageTime();
  EXPECT_FALSE(packages().isFireTimerPending(kKuangHuan));
  EXPECT_NE(logText().find("狂欢礼包：启动触发次数已满"), std::string::npos);
  restart();  // a new run
  override(fitProfile());
  packages().startTickKuangHuanPackageTime();
  EXPECT_TRUE(packages().isFireTimerPending(kKuangHuan));
}

TEST_F(PackageTimedTest, TheDayCountIsTakenOnceFromTheConditionsAndKeptUntilTheDayChanges) {
  // This first read matters: it caches 0, so the 2 reported next stays unseen and the bag can
  // still be armed. didChangeDay() drops the cached count, and the next read takes 2 from the
  // conditions, which is enough to refuse.
  EXPECT_EQ(packages().getTriggerCount(kXingYunFuDai), 0) << "read before any conditions answer";
  conditions({{"packageBuyTimes", Table::array({{{"id", kXingYunFuDai}, {"dayTriggeTimes", 2}}})}});
  EXPECT_EQ(packages().getTriggerCount(kXingYunFuDai), 0) << "cached";
  packages().startTickFuDaiPackageTime();
  EXPECT_TRUE(packages().isFireTimerPending(kXingYunFuDai));
  packages().didChangeDay();
  EXPECT_EQ(packages().getTriggerCount(kXingYunFuDai), 2);
  packages().startTickFuDaiPackageTime();
  EXPECT_TRUE(packages().isFireTimerPending(kXingYunFuDai)) << "a refused arm leaves the pending wait";
  // The pending wait has to be stopped first, or the refused arm below could not be told from one
  // that passed.
  packages().stopTickFuDaiPackageTime();
  packages().startTickFuDaiPackageTime();
  EXPECT_FALSE(packages().isFireTimerPending(kXingYunFuDai));
  EXPECT_NE(logText().find("幸运福袋：触发次数已满"), std::string::npos);
  packages().setTriggerCount(kXianLiang, 2);
  packages().checkTriggerXianLiangPackage();
  EXPECT_NE(logText().find("限量礼包：每天触发次数已满"), std::string::npos);
}

TEST_F(PackageTimedTest, EveryCheckThatReachesTheRateDrawsOneNumber) {
  struct Case {
    const char* what;
    std::optional<int> rate;
    std::set<int> missing;
    bool loggedIn;
    int draws;
    bool offer;
  } cases[] = {
      {"no rate in the kind table", std::nullopt, {}, true, 0, true},
      {"rate 0 never passes", 0, {}, true, 1, false},
      {"rate 100 always passes", 100, {}, true, 1, true},
      {"no goods on sale after the draw", 100, {538, 539, 540, 541, 542, 543}, true, 1, false},
      {"a refusal before the rate", 0, {}, false, 0, false},
  };
  // With the answer fixed at 100, rate 100 passes because a draw equal to the rate is enough, and
  // rate 0 fails. The case without a rate comes first, before any case has put one in the kind
  // table. The draw follows the login check and precedes the search for goods, so six goods off
  // sale still cost one draw and a logged-out player none.
  random->answer = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.rate) useTriggerRate(kXingYunFuDai, *c.rate);
    restart();
    offSale(c.missing);
    gMgr().getLoginManager()->setIsLogin(c.loggedIn);
    random->draws = 0;
    EXPECT_EQ(packages().checkTriggerFuDaiPackage().is_null(), !c.offer);
    EXPECT_EQ(random->draws, c.draws);
  }
  EXPECT_NE(logText().find("幸运福袋：礼包出现机率不满足"), std::string::npos);
  EXPECT_NE(logText().find("幸运福袋：玩家未登录"), std::string::npos);
}

TEST_F(PackageTimedTest, TheChestWithNothingToOfferArmsTheLuckyBagInstead) {
  // An offer already in place makes the chest's own arm fail, which is what hands the turn to the
  // lucky bag.
  packages().setHongFuBaoXiangPackageAlertInfo({{"id", 1}});
  packages().startTickHongFuBaoXiangPackageTime();
  EXPECT_FALSE(packages().isFireTimerPending(kHongFuBaoXiang));
  ASSERT_TRUE(packages().isFireTimerPending(kXingYunFuDai));
  packages().setHongFuBaoXiangPackageAlertInfo(nullptr);
  // Without this stop the bag's wait from the first arm would still be pending, and the last check
  // would fail although the chest passed.
  packages().stopTickFuDaiPackageTime();
  packages().startTickHongFuBaoXiangPackageTime();
  EXPECT_TRUE(packages().isFireTimerPending(kHongFuBaoXiang));
  EXPECT_FALSE(packages().isFireTimerPending(kXingYunFuDai)) << "a chest that passes leaves the lucky bag alone";
}

TEST_F(PackageTimedTest, AFiredLuckyBagAnnouncesItsGoodsAndABagGoneOffSaleMeanwhileDoesNotFire) {
  std::vector<BusPayload> heard;
  regMsg(this, [&](const std::string&, const BusPayload& event) { heard.push_back(event); }, EVENT_FU_DAI_PACKAGE_TRIGGER);
  packages().startTickFuDaiPackageTime();
  step(3.1f);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].data["alertInfo"]["id"], 4);
  const auto* goods = heard[0].getObject<std::shared_ptr<GoodsData>>();
  ASSERT_TRUE(goods && *goods);
  EXPECT_EQ((*goods)->getPackageId(), kXingYunFuDai);

  // 538 is on sale when the wait is armed and gone when it ends. The goods are looked at again at
  // the fire: no event, no offer, no other level in its place and nothing added to the day count.
  restart();
  override(fitProfile());
  packages().startTickFuDaiPackageTime();
  offSale({538});
  step(3.1f);
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_TRUE(packages().getFuDaiPackageAlertInfo().is_null());
  EXPECT_EQ(packages().getTriggerCount(kXingYunFuDai), 0);
  EXPECT_EQ(count("幸运福袋：礼包商品已下架"), 1u);
  // The listener writes to the local `heard`, so it has to go before the vector does.
  unregAllMsg(this);
}

// 2999 gold still gets the carnival, 3000 does not. The paid condition runs opposite ways: the
// carnival wants a player who has paid, the limited one who hasn't.
TEST_F(PackageTimedTest, TheCarnivalsGoldBoundAndTheLimitedsPaidCondition) {
  struct Case {
    int kind;
    long long gold;
    bool paid;
    const char* refusal;  // none: an offer
  } cases[] = {
      {kKuangHuan, 3000, true, "狂欢礼包：玩家金币太多了"}, {kKuangHuan, 2999, true, nullptr},
      {kKuangHuan, 0, false, "狂欢礼包：玩家没有付费过"},  {kXianLiang, 0, true, "限量礼包：玩家付费过"},
      {kXianLiang, 0, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.gold));
    Table profile = fitProfile();
    profile["testPackageIsPayed"] = c.paid;
    override(profile);
    gMgr().getUserManager()->setGold(c.gold);
    const std::size_t before = c.refusal ? count(c.refusal) : 0;
    EXPECT_EQ(packages().checkTrigger(c.kind).is_null(), c.refusal != nullptr);
    if (c.refusal) {
      EXPECT_EQ(count(c.refusal), before + 1);
    }
  }
}

// The lucky bag's paid window runs from `minActiveDays` to `maxActiveDays` days back; a condition
// table without the upper bound leaves the window open above the lower one.
TEST_F(PackageTimedTest, TheLuckyBagsPaidWindowIsOpenAboveWhenTheConditionHasNoUpperBound) {
  struct Case {
    bool upperBound;
    int daysBack;
    bool refused;
  } cases[] = {{true, 3, true}, {true, 4, false}, {true, 5, false}, {true, 6, true},
               {false, 3, true}, {false, 10, false}};
  VKData()[kIsUsePackageTestConfig] = false;  // the server's profile, not the developer's values
  const std::string refusal = "幸运福袋：玩家活跃天数内付费过";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.upperBound) + " " + std::to_string(c.daysBack));
    // The rows are copied from the table as last loaded, so the cases with the upper bound come
    // first: once maxActiveDays has been erased, nothing in the loop puts it back.
    Table condition = Table(PackageFuDaiCondition().get().rows());
    if (!c.upperBound) condition[0].erase("maxActiveDays");
    usePackageTable("PackageFuDaiCondition.json", condition);
    reloadOfferTables();
    restart();
    conditions({{"totalPay", 600}, {"activiteDays", 10},
                {"dateLastPay", VKTime::GetCurrentTime() - c.daysBack * std::int64_t{86400}}});
    const std::size_t before = count(refusal);
    packages().checkTriggerFuDaiPackage();
    // Only this one refusal is counted; whether the bag is then offered is not checked.
    EXPECT_EQ(count(refusal), before + (c.refused ? 1 : 0));
  }
}

TEST_F(PackageTimedTest, AnEndTimeAlreadyPastClearsTheOfferAtTheNextTick) {
  packages().setKuangHuanPackageAlertInfo({{"gid", 510}});
  // Starting the end timer does not clear the offer by itself, even with an end 10 s ago; the next
  // scheduler step does, and a step of 0 s is enough.
  packages().tickKuangHuanEndTimer(VKTime::GetCurrentTime() - 10);
  EXPECT_FALSE(packages().getKuangHuanPackageAlertInfo().is_null());
  step(0);
  EXPECT_TRUE(packages().getKuangHuanPackageAlertInfo().is_null());
}

}  // namespace
}  // namespace mj
