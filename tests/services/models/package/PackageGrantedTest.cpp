// The offers the server grants: the luck-change push and its loss ranges, the lucky wheel's counts,
// the treasure bowl's and the returning player's runs with their storage-box entries.
#include <gtest/gtest.h>

#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/models/marquee/MarqueeManager.h"
#include "services/models/package/PackageOfferFixture.h"
#include "services/models/pay/OrderData.h"
#include "services/models/pay/OrderStatus.h"

namespace mj {
namespace {

using namespace PackageIdConfig;
using pf::Table;

// Takes the marquee manager's place and keeps each reported win, in units of ten thousand gold,
// instead of announcing it.
struct RecordingMarquee : MarqueeManager {
  std::vector<double> wins;
  void addXingYunPackageRewardInfo(double tenThousandGold) override { wins.push_back(tenThousandGold); }
};

class PackageGrantedTest : public fixture::PackageOfferFixture {
 protected:
  // The handler holds a reference into the map. That stays valid when further events are added,
  // since a std::map does not move its elements.
  std::vector<BusPayload>& listen(const char* name) {
    auto& heard = heard_[name];
    regMsg(this, [&heard](const std::string&, const BusPayload& event) { heard.push_back(event); }, name);
    return heard;
  }
  void TearDown() override {
    // Handlers go before the base tears down. One test registers a handler that writes to a vector
    // local to its body, which no longer exists by now, so a late event must not reach it.
    unregAllMsg(this);
    PackageOfferFixture::TearDown();
  }
  // Numbers the days from 1 in the order given. The values are the award states, where 2 is what a
  // claim leaves behind.
  static Table days(std::initializer_list<int> awards) {
    Table list = Table::array();
    int id = 0;
    for (int award : awards) list.push_back({{"id", ++id}, {"didAward", award}, {"items", Table::array()}});
    return list;
  }
  static Table points(int pid) { return packages().getStorageRedPointData()[std::to_string(pid)]; }

  std::map<std::string, std::vector<BusPayload>> heard_;
};

TEST_F(PackageGrantedTest, TheLostGoldPicksTheLuckChangeGoodsByItsRange) {
  // Each range includes its lower end and excludes its upper one: 149999 still gives 528 while
  // 150000 gives 529. Below 50000 and from 40000000 on there is no offer, written here as 0.
  const std::pair<long long, int> cases[] = {{50000, 528},    {49999, 0},  {149999, 528},
                                             {150000, 529},   {39999999, 535}, {40000000, 0}};
  for (const auto& [gold, gid] : cases) {
    SCOPED_TRACE(gold);
    const Table offer = packages().getZhuanYunPackageAlertInfoByGold(gold);
    EXPECT_EQ(offer.is_object() ? offer["goodsData"].value("id", 0) : 0, gid);
    if (offer.is_object()) {
      EXPECT_EQ(offer.value("addGold", 0LL), gold) << "the extra gold is the amount lost";
    }
  }
}

TEST_F(PackageGrantedTest, TheLuckChangePushKeepsTheOfferUnlessTheSwitchIsOff) {
  auto& heard = listen(EVENT_ON_PACKAGE_ZHUAN_YUN_ACHIEVE);
  packages().onPublishZhuanYunPackageAchieve({{"gold", 200000}});
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(packages().getZhuanYunPackageAlertInfo()["goodsData"]["id"], 529);
  // A loss of 10 lies under the lowest range, so the stored offer becomes null, yet the push still
  // sends its event and counts towards the three below.
  packages().onPublishZhuanYunPackageAchieve({{"gold", 10}});
  EXPECT_TRUE(packages().getZhuanYunPackageAlertInfo().is_null()) << "a later push replaces it";
  packages().onPublishZhuanYunPackageAchieve({{"gold", 200000}});
  setOnline({{"packageOpenZhuanYun", false}});
  // With the switch on, 60000 would have chosen 528. That 529 remains and no fourth event is heard
  // shows the push was dropped before it changed anything.
  packages().onPublishZhuanYunPackageAchieve({{"gold", 60000}});
  EXPECT_EQ(heard.size(), 3u) << "dropped without an event";
  EXPECT_EQ(packages().getZhuanYunPackageAlertInfo()["goodsData"]["id"], 529);
}

TEST_F(PackageGrantedTest, TheWheelsCountsFollowItsAnswersAndPushes) {
  // The factory is registered first and the existing manager cleared after it, so the next request
  // for the marquee manager builds the recorder.
  gMgr().registerFactory<RecordingMarquee, MarqueeManager>(kMarqueeManagerPath);
  gMgr().clearManager(kMarqueeManagerPath);
  connectGameServer();
  const Table record = packages().getXingYunPackageAlertInfo();
  ASSERT_TRUE(record.is_object());
  EXPECT_EQ(record["alertInfo"]["buyDayLimit"], 1) << "before the server's limits";
  EXPECT_EQ(record["alertInfo"]["eachAwardTimes"], 1);
  EXPECT_EQ(record["rollerCellInfos"].size(), 10u);

  auto& spins = listen(EVENT_RESPONSE_XING_YUN_PACKAGE_GET_AWARD);
  auto& pops = listen(EVENT_RESPONSE_XING_YUN_PACKAGE_POP_AWARD);
  gameServer->setAnswer(REQUEST_XING_YUN_PACKAGE_GET_AWARD, {{"code", 200}, {"awardId", 6}});
  packages().requestXingYunPackageAward(405);
  ASSERT_TRUE(stepUntil([&] { return !spins.empty(); }));
  // The spin takes a turn from a count not yet known, and the result stops at 0 instead of going
  // to -1.
  EXPECT_EQ(packages().getXingYunPackageAwardTimes(), 0) << "unknown turns and a spin give 0";
  EXPECT_EQ(spins[0].data.value("awardId", 0), 6);

  gameServer->setAnswer(REQUEST_XING_YUN_PACKAGE_POP_AWARD,
                        {{"code", 200}, {"slotTimes", 2}, {"items", Table::array({{{"id", 101}, {"count", 1000000}}})}});
  packages().requestXingYunPackagePopAward();
  // The first answer must be in before the server's answer is replaced, or the first pop could
  // receive the second reply.
  ASSERT_TRUE(stepUntil([&] { return pops.size() == 1; }));
  // This reply has neither slotTimes nor items. The turns fall from 2 to 0 and the marquee is
  // still told, with a win of 0; the earlier 1000000 gold was recorded as 100.
  gameServer->setAnswer(REQUEST_XING_YUN_PACKAGE_POP_AWARD, {{"code", 200}});
  packages().requestXingYunPackagePopAward();
  ASSERT_TRUE(stepUntil([&] { return pops.size() == 2; }));
  EXPECT_EQ(pops[0].data.value("times", -1), 2);
  EXPECT_EQ(packages().getXingYunPackageAwardTimes(), 0) << "a pop without slotTimes";
  EXPECT_EQ(std::static_pointer_cast<RecordingMarquee>(gMgr().getMarqueeManager())->wins, (std::vector<double>{100, 0}));

  gMgr().initPublishListener();  // the push listeners start as at start-up
  // The push carries the number of turns itself, not a difference, and playCount in the alert
  // information reads the same count.
  gameServer->push(ON_PACKAGE_XING_YUN_UPDATE_AWARD_TIMES, {{"awardTimes", 4}});
  ASSERT_TRUE(stepUntil([&] { return packages().getXingYunPackageAwardTimes() == 4; }));
  EXPECT_EQ(packages().getXingYunPackageAlertInfo().value("playCount", 0), 4);
}

TEST_F(PackageGrantedTest, TheBowlsClaimsMarkEveryDueDayAndTheLastDayTakesItOutOfTheBox) {
  // Of four days the first is claimed, the second was skipped, and the third is today's, open to
  // claim.
  packages().responseJuBaoPenGetInfo(200, {{"gid", 522}, {"didBuy", 1}, {"today", 3}, {"awardList", days({2, 0, 1, 0})}});
  ASSERT_TRUE(packages().isExistStorageInfo(kJuBaoPen));
  EXPECT_EQ(points(kJuBaoPen), Table::array({0, 1})) << "today's day is due";
  // The answer carries only a code, so the days are marked from the information kept by the call
  // above, which has to come first. Every day up to today turns to 2; day 4 stays 0.
  packages().responseJuBaoPenGetSignAward(200, {{"code", 200}});
  Table claimed = Table::array();
  // A local copy keeps the table alive for the whole loop, whatever the getter hands back.
  const Table bowl = packages().getJuBaoPenInfo();
  for (const Table& day : bowl["awardList"]) claimed.push_back(day["didAward"]);
  EXPECT_EQ(claimed, Table::array({2, 2, 2, 0})) << "day 2, skipped, is claimed with day 3";
  EXPECT_TRUE(packages().isExistStorageInfo(kJuBaoPen));
  EXPECT_EQ(points(kJuBaoPen), Table::array({0, 0}));
  // Today is 9 in a run of four days, so the claim has to stop at the end of the list. Only the
  // last day was open, and claiming it leaves nothing due.
  packages().responseJuBaoPenGetInfo(200, {{"gid", 522}, {"didBuy", 1}, {"today", 9}, {"awardList", days({2, 2, 2, 1})}});
  packages().responseJuBaoPenGetSignAward(200, {{"code", 200}});
  EXPECT_FALSE(packages().isExistStorageInfo(kJuBaoPen)) << "the last day, past the run's end, is claimed";
  packages().responseJuBaoPenGetInfo(500, {{"code", 500}});
  EXPECT_TRUE(packages().getJuBaoPenInfo().is_null());
}

TEST_F(PackageGrantedTest, TheBowlPushArrivesWholeOverTheSocket) {
  connectGameServer();
  gMgr().initPublishListener();  // the push listeners start as at start-up
  // The push is sent unbought with 600 seconds left to run; both award days must survive the trip
  // through the socket.
  gameServer->push(ON_PACKAGE_JUBAOPEN_ACHIEVE, {{"gid", 522}, {"today", 1}, {"didBuy", 0},
                                                {"endTimestamp", VKTime::GetCurrentTime() + 600}, {"awardList", days({0, 0})}});
  ASSERT_TRUE(stepUntil([&] { return packages().getJuBaoPenInfo().is_object(); }));
  EXPECT_EQ(packages().getJuBaoPenInfo()["awardList"].size(), 2u);
  EXPECT_TRUE(packages().isExistStorageInfo(kJuBaoPen));
}

// The home button redraws its red-point count when the box announces a change: the pushed bowl's
// point is already counted then.
TEST_F(PackageGrantedTest, TheBoxAnnouncesAPushedBowlWithItsPointCounted) {
  packages().getTotalRedPoint();  // the red points exist, none lit
  std::vector<int> totals;
  // The total is read inside the handler, at the moment of the announcement. Reading it after the
  // push would not show whether the point was raised before the event or after it.
  regMsg(this, [&totals](const std::string&, const BusPayload&) { totals.push_back(packages().getTotalRedPoint()); },
         EVENT_UPDATE_STORAGE_INFO);
  packages().onPublishJuBaoPenAchieve({{"gid", 522}, {"endTimestamp", VKTime::GetCurrentTime() + 600}});
  ASSERT_EQ(totals.size(), 1u);
  EXPECT_EQ(totals[0], 1);
  EXPECT_EQ(points(kJuBaoPen)[0], 1);
}

TEST_F(PackageGrantedTest, ABowlPushedWhileItsSwitchIsOffIsKeptAndGuidedButNotBoxed) {
  // The switch governs only the box entry: the bowl's information is kept, its first red point is
  // lit and its guide still goes out.
  setOnline({{"packageOpenJuBaoPen", false}});
  auto& guides = listen(EVENT_PACKAGE_STORAGE_GUIDE);
  packages().getTotalRedPoint();  // the red points exist
  packages().onPublishJuBaoPenAchieve({{"gid", 522}, {"endTimestamp", VKTime::GetCurrentTime() + 600}});
  EXPECT_EQ(packages().getJuBaoPenInfo().value("gid", 0), 522);
  EXPECT_FALSE(packages().isExistStorageInfo(kJuBaoPen));
  EXPECT_EQ(points(kJuBaoPen)[0], 1);
  // The guide is counted after the scheduler has advanced by 0.06 seconds, so one sent on a later
  // tick is heard too. The same wait after the second push shows that no further guide follows.
  step(0.06f);
  EXPECT_EQ(guides.size(), 1u);
  packages().onPublishJuBaoPenAchieve({{"gid", 522}});
  step(0.06f);
  EXPECT_EQ(guides.size(), 1u) << "the bowl's guide is queued once per package file";
}

TEST_F(PackageGrantedTest, TheReturningOfferLeavesTheBoxOnceThePackIsBoughtAndEveryDayClaimed) {
  // Builds the server's answer for a given day, with the end five days ahead and a single pack,
  // goods 526, bought or not.
  const auto state = [&](int today, std::initializer_list<int> awards, int bought) {
    return Table{{"today", today}, {"endTimestamp", VKTime::GetCurrentTime() + 5 * kDay}, {"awardList", days(awards)},
                 {"chargeInfo", Table::array({{{"gid", 526}, {"didBuy", bought}}})}};
  };
  // Stands in for a real purchase: the goods get the offer's package id and the order its paid
  // status before the package manager sees them.
  const auto paid = [] {
    auto goods = gMgr().getGoodsManager()->getGoodsWithId(526);
    goods->setPackageId(kHuiGui);
    OrderData order(goods, "");
    order.setStatus(OrderStatus::kPaySucceeded);
    packages().dealPackageDataByOrderData(order);
  };
  // The box entry goes only when both conditions hold, so each order of buying and claiming is
  // tried and both must end outside the box.
  struct Case {
    const char* what;
    bool boughtFirst;
    bool inBoxAfter;
  } cases[] = {{"bought, then the day-3 claim", true, false}, {"the day-3 claim, then bought", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    for (int day = 1; day <= 2; ++day) {
      // Day 1 sends the states 1, 0, 0 and day 2 sends 2, 1, 0, so each round has one day open.
      // Claiming it leaves later days and the pack outstanding, and the offer stays.
      packages().responseHuiGuiInfo(200, state(day, {day > 1 ? 2 : 1, day > 1 ? 1 : 0, 0}, 0));
      packages().responseHuiGuiGetSignAward(200, {{"code", 200}});
      EXPECT_TRUE(packages().isExistStorageInfo(kHuiGui)) << "day " << day;
    }
    // Only the third day is still open and the pack is unbought, so two steps remain. The checks
    // after the first step show that neither is enough alone.
    packages().responseHuiGuiInfo(200, state(3, {2, 2, 1}, 0));
    if (c.boughtFirst) paid();
    EXPECT_TRUE(packages().isExistStorageInfo(kHuiGui));
    packages().responseHuiGuiGetSignAward(200, {{"code", 200}});
    if (!c.boughtFirst) {
      EXPECT_TRUE(packages().isExistStorageInfo(kHuiGui)) << "claimed but not bought";
      paid();
    }
    EXPECT_EQ(packages().isExistStorageInfo(kHuiGui), c.inBoxAfter);
  }
  // A fresh offer with day 1 open and the pack unbought lights both points, which gives the error
  // answer below something to lower.
  packages().responseHuiGuiInfo(200, state(1, {1, 0, 0}, 0));
  EXPECT_EQ(points(kHuiGui), Table::array({1, 1}));
  packages().responseHuiGuiInfo(500, {{"code", 500}});
  EXPECT_TRUE(packages().getHuiGuiInfo().is_null());
  EXPECT_EQ(points(kHuiGui), Table::array({0, 0})) << "an error lowers both points";
}

}  // namespace
}  // namespace mj
