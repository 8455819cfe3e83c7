/*
 * Feeds sign state tables to the sign manager and checks the calendar, the answer for today and
 * the storage box entries that follow from them. A test may call updateSignInfo several times on
 * the same manager, so the later checks also show that a new state replaces the earlier one. The
 * device clock is set by hand, because the end of the seven days is worked out from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/ItemIdConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/models/hongbao/HongBaoManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/sign/SignManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "services/utils/UserDefaultManager.h"
#include "support/ResourcePaths.h"
#include "services/utils/ServicesFixture.h"

namespace mj {
namespace {

class SignManagerTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    testsupport::useSourceResources();
    setDeviceTime(fixture::kMidnight);
    // Starting with an empty box means that what inBox finds was put there by a sign update.
    gMgr().getPackageManager()->setStorageInfo(pf::Table::array());
  }
  static SignManager& sign() { return *gMgr().getSignManager(); }
  static bool inBox(int pid) { return gMgr().getPackageManager()->isExistStorageInfo(pid); }
  // The status is a bit mask in which bit 0 stands for day 1, so a taken day n adds 1 << (n - 1).
  static pf::Table red(int day, std::int64_t status, bool signedFlag = false) {
    return {{"redSignOpen", true}, {"redSignNowDay", day}, {"redSignStatus", status}, {"todayIsSigned", signedFlag}};
  }
  static std::vector<int> days(const std::vector<SignDayDataPtr>* list) {
    std::vector<int> out;
    if (list) for (const auto& d : *list) out.push_back(d->getDay());
    return out;
  }
};

TEST_F(SignManagerTest, RedEnvelopeBitsDecideTodayAndTheSevenStatuses) {
  gMgr().getHongBaoManager()->setEnable(true);
  sign().updateSignInfo(red(3, 5, false));
  EXPECT_TRUE(sign().getTodayIsSigned()) << "bit 3 of status 5 is set, whatever the flag said";
  EXPECT_EQ(sign().getSignType(), std::nullopt);
  EXPECT_FALSE(sign().hasSevenDayHongBaoSign());
  std::vector<int> statuses;
  const auto seven = sign().getSevenDayHongBaoSignData();
  ASSERT_TRUE(seven.has_value());
  for (const auto& d : *seven) statuses.push_back(d->getStatus());
  // Status 5 is binary 101: days 1 and 3 are taken and give 0, day 2 went by untaken and gives -1,
  // and days 4 to 7 are still ahead and give 2.
  EXPECT_EQ(statuses, (std::vector<int>{0, -1, 0, 2, 2, 2, 2}));
  EXPECT_EQ(sign().getAcitivityShowAllSignData(), nullptr) << "the red-envelope dialog shows the seven days";
  EXPECT_TRUE(inBox(PackageIdConfig::kPinShouQiHongBao));

  // Only bit 6 is set, which is day 7. Taking it moves the shown calendar on to days 8 to 14.
  sign().updateSignInfo(red(7, 0b1000000, true));
  EXPECT_TRUE(sign().isSevenDayHongBaoSignLastDay());
  EXPECT_TRUE(sign().didGetSevenDayHongBaoSignLastDayAward());
  EXPECT_FALSE(inBox(PackageIdConfig::kPinShouQiHongBao)) << "day 7 taken: the pack leaves the box";
  EXPECT_EQ(days(sign().getAcitivityShowAllSignData()), (std::vector<int>{8, 9, 10, 11, 12, 13, 14}));
  EXPECT_FALSE(sign().getAcitivityShowHasSign());

  sign().updateSignInfo(red(9, 0));
  EXPECT_FALSE(sign().isSevenDayHongBaoSign());
  EXPECT_EQ(sign().getHongBaoRemainTime(), 0);
  EXPECT_EQ(sign().getSignDataWithDay(9)->getBgName(), "violet");
  const auto last = sign().getSignDataWithDay(14)->getItemDataArr();
  ASSERT_EQ(last.size(), 2u);
  EXPECT_EQ(last[0]->getId(), ItemId::kHongBao) << "the red envelope comes first";
  EXPECT_EQ(last[1]->getCount(), 2888);
}

TEST_F(SignManagerTest, CalendarsByTypeAndReviewMode) {
  sign().updateSignInfo({{"signType", 0}, {"todaySignDay", 4}, {"todayIsSigned", false}});
  const auto map = sign().getDidSignMap();
  // Today is day 4 and not yet signed, so days 1 to 3 count as signed and day 4 itself does not.
  for (int day = 1; day <= 7; ++day) EXPECT_EQ(map.at(day), day <= 3) << "day " << day;
  EXPECT_EQ(days(sign().getAcitivityShowAllSignData()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(sign().getAcitivityShowHasSign());
  EXPECT_EQ(sign().getSignVer(0), 1);

  sign().updateSignInfo({{"signType", 1}});
  EXPECT_EQ(sign().getTodaySignDay(), 1) << "a state without its day is day 1";
  EXPECT_TRUE(inBox(PackageIdConfig::kNewbieSign));
  EXPECT_EQ(sign().getAcitivityShowAllSignData(), nullptr) << "the newbie calendar has its own dialog";

  gMgr().getUserDefaultManager();
  setValue(kOpenTestConfig, true);
  setValue(kTestConfig, {{kConfigShenHeOpen, "1"}});
  // This is the same table as in the step before, so the settings alone take the calendar away,
  // and the pack added there leaves the box again.
  sign().updateSignInfo({{"signType", 1}});
  EXPECT_EQ(sign().getSignType(), std::nullopt) << "review mode: no calendar";
  EXPECT_EQ(sign().getSignVer(sign().getSignType()), std::nullopt);
  EXPECT_FALSE(inBox(PackageIdConfig::kNewbieSign));
}

TEST_F(SignManagerTest, TheSevenDaysEndAtOneOhOneAfterDaySeven) {
  gMgr().getHongBaoManager()->setEnable(true);
  setDeviceTime(fixture::kMidnight + 10 * 3600 + 30 * 60 + 15);
  sign().updateSignInfo(red(3, 0));
  // Day 3 starts at kMidnight, so day 8 starts 8 - 3 = 5 days later, and 3600 + 60 seconds more
  // make 01:01. The 10:30:15 on the clock does not show in the result, since it is a moment and
  // not a span.
  EXPECT_EQ(sign().getHongBaoRemainTime(), fixture::kMidnight + 5 * VKTime::kSecondsPerDay + 3600 + 60);
  EXPECT_TRUE(sign().hasSevenDayHongBaoSign());
  EXPECT_FALSE(sign().todayIsDoubleHongBaoSign());
  sign().updateSignInfo(red(2, 0));
  EXPECT_TRUE(sign().todayIsDoubleHongBaoSign());
}

}  // namespace
}  // namespace mj
