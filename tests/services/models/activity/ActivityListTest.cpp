/*
 * Drives the activity manager with server answers, count pushes and the state of neighbouring
 * managers, then reads back the tab list, red points, unread texts and popup decision. Package and
 * pay managers are replaced by doubles, so the offers on show are the ones a case sets. A test
 * changes one input and asks again, expecting the new state without any rebuild call. Some
 * expectations rest on what an earlier step of the same test left behind, so steps and table rows
 * cannot be reordered freely.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/models/activity/ActivityManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/sign/SignManager.h"
#include "services/network/NetCode.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "services/utils/UserDefaultManager.h"
#include "support/ResourcePaths.h"
#include "services/utils/ServicesFixture.h"

namespace mj {
namespace {

// Offers exactly what a case sets: first-charge data, a current package, the lucky-wheel offer.
struct OfferPackages : PackageManager {
  // Public so that a case can assign them between two queries; the getters return the current
  // value, so a change shows at the next call.
  pf::Table recharge, current, xingYun;
  pf::Table getRechargePackageData() override { return recharge; }
  pf::Table getCurrentPackageData() override { return current; }
  pf::Table getXingYunPackageAlertInfo() override { return xingYun; }
};

// Only carrier billing: no special-offer tab.
struct SmsOnlyPay : PayManager {
  std::vector<int> getOtherPayTypeIdList() override { return {}; }
};

class ActivityListTest : public fixture::ServicesFixture {
 protected:
  // Each old manager is cleared before its factory is registered, and both happen before the first
  // getPackageManager call. The cast to OfferPackages holds only because that call builds its
  // object from the factory registered here.
  void SetUp() override {
    ServicesFixture::SetUp();
    testsupport::useSourceResources();
    setDeviceTime(fixture::kMidnight + 3600);
    gMgr().clearManager(kPackageManagerPath);
    gMgr().registerFactory<OfferPackages, PackageManager>(kPackageManagerPath);
    gMgr().clearManager(kPayManagerPath);
    gMgr().registerFactory<SmsOnlyPay, PayManager>(kPayManagerPath);
    packages = std::static_pointer_cast<OfferPackages>(gMgr().getPackageManager());
    VKData()[kCommitedAnswer] = true;  // no questionnaire tab with its red point
    gMgr().getLoginManager()->setIsLogin(true);
    gMgr().getTodayManager();
  }
  static ActivityManager& activities() { return *gMgr().getActivityManager(); }
  // Ids in the order the manager returns the tabs, so comparing the whole vector checks sorting as
  // well as presence.
  static std::vector<int> ids() {
    std::vector<int> out;
    for (const auto& tab : activities().getAllActivityData()) out.push_back(tab->getTId());
    return out;
  }
  // Feeds rows in as if the server had answered OK, without a connection; the new rows replace the
  // list held before.
  static void serverList(pf::Table rows) { activities().responseActivityList(NetCode::OK, {{"activitys", std::move(rows)}}); }

  std::shared_ptr<OfferPackages> packages;
};

TEST_F(ActivityListTest, ServerPlacesSortBeforeBuiltInTabsAndTiesGoByIdWhileASignedTabSinks) {
  // Id and seq disagree on purpose: 50 has seq 0 and 40 has seq 1, so 50 coming first shows that
  // seq decides before id.
  serverList(pf::Table::array({{{"id", 50}, {"seq", 0}}, {{"id", 40}, {"seq", 1}}}));
  gMgr().getSignManager()->updateSignInfo({{"signType", 0}, {"todaySignDay", 3}});
  EXPECT_EQ(ids(), (std::vector<int>{50, 40, kSignId, kExchangeCodeId}));
  EXPECT_TRUE(activities().getLocalActivityDataWithId(kSignId)->getHasRedPoint());

  // Only todayIsSigned differs from the update above. It moves the sign-in tab to place 999,
  // behind the exchange-code tab that it preceded a moment ago.
  gMgr().getSignManager()->updateSignInfo({{"signType", 0}, {"todaySignDay", 3}, {"todayIsSigned", true}});
  EXPECT_EQ(ids(), (std::vector<int>{50, 40, kExchangeCodeId, kSignId}));
  EXPECT_EQ(activities().getLocalActivityDataWithId(kSignId)->getCurrentSeq(), 999);

  // Opening the red sign-in swaps the tab for its other form, so the counts are 1 and 0 instead of
  // both being listed.
  gMgr().getSignManager()->updateSignInfo({{"redSignOpen", true}, {"redSignNowDay", 9}});
  const auto shown = ids();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), kSignRedId), 1);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), kSignId), 0) << "never both forms of the sign-in tab";
}

TEST_F(ActivityListTest, AFirstChargePackHidesTheRechargeTab) {
  // A current package with a name is enough for the tab, which takes that name as its own.
  packages->current = {{"name", "超值礼包"}};
  auto shown = ids();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), kPackageId), 1);
  EXPECT_EQ(activities().getLocalActivityDataWithId(kPackageId)->getName(), "超值礼包");
  // The current package is still set here, so the recharge tab disappears because of the
  // first-charge data and not for want of an offer. An empty config object already counts as data.
  packages->recharge = {{"config", pf::Table::object()}};
  shown = ids();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), kPackagePackage), 1);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), kPackageId), 0);
}

TEST_F(ActivityListTest, TheLuckyPackAdvertisesPurchasesLeftUntilTheDayFlagIsSet) {
  struct Case {
    const char* what;
    pf::Table offer;
    bool dayFlag;
    long long count;
    bool hideLooked;
    int place;
    bool badge;
    const char* title;
  };
  // With no free plays, the count is the day limit less the purchases made: 3 - 1 = 2. The last
  // case has 3 - 3 = 0 and drops to place 997, while free plays count directly, as in the third
  // case with 3.
  const pf::Table twoLeft = {{"playCount", 0}, {"payCount", 1}, {"alertInfo", {{"buyDayLimit", 3}}}};
  const Case cases[] = {
      {"two purchases left", twoLeft, false, 2, true, 5, true, "有优惠"},
      {"the dialog set the day flag", twoLeft, true, 0, false, 5, false, "有优惠"},
      {"free plays", {{"playCount", 3}}, false, 3, false, 5, true, "有金币"},
      {"nothing left", {{"playCount", 0}, {"payCount", 3}, {"alertInfo", {{"buyDayLimit", 3}}}}, false, 0, false, 997, false, "有金币"},
  };
  // The rows run in order on one manager, and the title carries over when nothing is red. The
  // second row expects the text set by the first, and the fourth the text set by the third, so
  // moving a row changes the expected titles. The day flag clears the count but leaves the tab at
  // place 5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    packages->xingYun = c.offer;
    setTodayValue(kIsDidShowXingYunRedPoint, c.dayFlag);
    EXPECT_EQ(activities().getIsHasUnread(), c.badge);
    EXPECT_EQ(activities().getUnreadTitle(), c.title) << "the text stays when no tab is red";
    const auto tab = activities().getLocalActivityDataWithId(kXingYunPackage);
    EXPECT_EQ(tab->getRedPointNum(), c.count);
    EXPECT_EQ(tab->getHasRedPoint(), c.count > 0);
    EXPECT_EQ(tab->getCurrentSeq(), c.place);
    // Rows with a count of 0 carry a placeholder in hideLooked, so it is compared only where there
    // is something to advertise.
    if (c.count > 0) {
      EXPECT_EQ(tab->getHideLooked(), c.hideLooked);
    }
  }
  // This offer gave the other title in the first case. Logged out, the text from the loop's third
  // case remains, which shows that the title was not worked out again.
  packages->xingYun = twoLeft;
  setTodayValue(kIsDidShowXingYunRedPoint, false);
  gMgr().getLoginManager()->setIsLogin(false);
  EXPECT_FALSE(activities().getIsHasUnread());
  EXPECT_EQ(activities().getUnreadTitle(), "有金币") << "logged out: the text is left as it was";
}

TEST_F(ActivityListTest, AnswersAndCountPushesSetRedPointsAndBubbles) {
  std::vector<pf::Table> pushes;
  regMsg(this, [&](const std::string&, const BusPayload& msg) { pushes.push_back(msg.data); }, ActivityManager::kAddCountEvent);
  // Row 7 has a count but wants no red point, so it keeps the number 3 with the point off. It also
  // asks for the bubble, while row 8 asks for the red point.
  serverList(pf::Table::array({{{"id", 7}, {"count", 3}, {"isNeedRedPoint", false}, {"isNeedBubble", true}},
                               {{"id", 8}, {"count", 1}, {"isNeedRedPoint", true}}}));
  const auto& held = activities().getActivityListData();
  ASSERT_EQ(held.size(), 2u);
  EXPECT_FALSE(held[0]->getHasRedPoint());
  EXPECT_EQ(held[0]->getRedPointNum(), 3);
  EXPECT_TRUE(held[1]->getHasRedPoint());
  EXPECT_EQ(activities().getUnreadBubble(), "有新活动");

  // Id 8 starts at 1 and gets -1 twice, which gives 1 - 1 - 1 = -1 and turns its red point off. Id
  // 99 is not in the list and adds no row. The three entries together cause a single event.
  activities().onPublishActivityAddCount({{"list", pf::Table::array({{{"id", 8}, {"count", -1}}, {{"id", 8}, {"count", -1}},
                                                                      {{"id", 99}, {"count", 5}}})}});
  EXPECT_EQ(held[1]->getCount(), -1) << "repeated ids add up, with no lower bound";
  EXPECT_FALSE(held[1]->getHasRedPoint());
  EXPECT_EQ(pushes.size(), 1u);
  activities().onPublishActivityAddCount({{"list", pf::Table::array()}});
  EXPECT_EQ(pushes.size(), 1u) << "an empty push is not announced";

  // A code other than OK leaves the two rows alone, even though the answer carries an empty list;
  // the same empty list with OK clears them.
  activities().responseActivityList(500, {{"activitys", pf::Table::array()}});
  EXPECT_EQ(activities().getActivityListData().size(), 2u) << "a refused answer keeps the list";
  serverList(pf::Table::array());
  EXPECT_TRUE(activities().getActivityListData().empty());
  EXPECT_EQ(activities().getUnreadBubble(), "有新活动") << "no rows: the bubble stays";
  // The handler writes to the local vector by reference, so it has to be unregistered before that
  // vector goes out of scope.
  unregAllMsg(this);
}

TEST_F(ActivityListTest, PopupModes) {
  gMgr().getUserDefaultManager();
  setValue(kOpenTestConfig, true);
  // The mode is stored as text. In mode 2 the question itself uses up the day's popup, so asking
  // twice gives true and then false.
  setValue(kTestConfig, {{"activityPopupMode", "2"}});
  EXPECT_TRUE(activities().isPopupActivityAlert());
  EXPECT_FALSE(activities().isPopupActivityAlert()) << "mode 2: only the first ask of a day";
  // The popup used up under mode 2 does not block mode 1, where didShowActivityAlert is what turns
  // the answer to false.
  setValue(kTestConfig, {{"activityPopupMode", "1"}});
  EXPECT_TRUE(activities().isPopupActivityAlert());
  activities().didShowActivityAlert();
  EXPECT_FALSE(activities().isPopupActivityAlert());
  activities().didChangeDay();
  EXPECT_TRUE(activities().isPopupActivityAlert()) << "mode 1: again after a day change";
  // The line before got true and nothing was shown since, so the refusal comes from the mode
  // alone.
  setValue(kTestConfig, {{"activityPopupMode", "3"}});
  EXPECT_FALSE(activities().isPopupActivityAlert());
}

}  // namespace
}  // namespace mj
