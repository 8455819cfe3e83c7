/*
 * Runs the notice manager through simulated application runs and days and checks when an arriving
 * notice is due. A run ends by dropping the manager while the stored device values stay, and a day
 * passes by moving the virtual clock and then telling the manager. Notices enter through
 * updateNoticeInfo or the user manager's system information, and two flags give the verdict:
 * received, and not yet shown. The modes differ in what holds a notice back: the last shown id
 * together with today's mark, the last shown id alone, or only the current run.
 */
#include "services/models/notice/NoticeManager.h"

#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/NoticeModelIdConfig.h"
#include "services/models/user/UserManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/ServicesFixture.h"
#include "services/utils/TodayManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

// The notice by its show mode, against what the device remembers across runs and days.
class NoticeManagerTest : public fixture::ServicesFixture {
 protected:
  // The results of the two getters are dropped: they are called for their effect alone, before a
  // test touches a stored or per-day value. The clock starts at nine in the morning, so one added
  // day lands at nine on the next.
  void SetUp() override {
    ServicesFixture::SetUp();
    testsupport::useSourceResources();
    loadMsgManager();
    gMgr().getUserDefaultManager();
    gMgr().getTodayManager();
    setDeviceTime(fixture::kMidnight + 9 * VKTime::kSecondsPerHour);
  }
  static NoticeManager& notice() { return *gMgr().getNoticeManager(); }
  // A new run of the application: the manager starts afresh, the device keeps its values.
  static NoticeManager& nextRun() {
    // Clearing replaces the object behind notice(), so the tests call notice() again after a new
    // run instead of keeping an earlier reference.
    gMgr().clearManager(kNoticeManagerPath);
    return notice();
  }
  // The notice arrives with this run's system information; true when it is to be shown.
  static bool arrives(int id, std::optional<int> model) {
    pf::Table fields{{"id", id}, {"content", R"([{"text":"维护"}])"}};
    // An absent model leaves the key out altogether, so the missing mode is tested as a missing
    // field and not as a zero.
    if (model) fields["model"] = *model;
    notice().updateNoticeInfo(fields);
    // A false result can come from either flag, not received or already counted as shown, so it
    // does not tell the two apart.
    return notice().getDidGetNotice() && !notice().getDidShowNotice();
  }
  void nextDay() {
    // The clock moves first, so the manager already reads the new date while it handles the change
    // of day.
    setDeviceTime(VKTime::GetCurrentTime() + VKTime::kSecondsPerDay);
    notice().didChangeDay();
  }
};

TEST_F(NoticeManagerTest, EveryDayShowsOnceTodayAndAgainForANewIdTheSameDay) {
  // Only the id is stored, without today's mark, which is how the device looks after yesterday's
  // showing. Id 5 therefore equals the last id and is still due.
  setValue(kNoticeLastId, 5);  // shown yesterday
  ASSERT_TRUE(arrives(5, NoticeModel::kEveryDay));
  notice().didShowNotice();
  EXPECT_EQ(getValue(kNoticeLastId), 5);
  EXPECT_EQ(getTodayValue(kTodayDidShowNotice), true);
  nextRun();
  EXPECT_FALSE(arrives(5, NoticeModel::kEveryDay)) << "shown today already";
  nextRun();
  EXPECT_TRUE(arrives(6, NoticeModel::kEveryDay)) << "another id the same day";
  nextRun();
  // Id 6 arrived but was never reported as shown, so the stored id is still 5. The arrival of 5
  // below is due through the new day alone.
  nextDay();
  EXPECT_TRUE(arrives(5, NoticeModel::kEveryDay)) << "a new day";
}

TEST_F(NoticeManagerTest, EveryIdNeverShowsTheLastShownIdAgain) {
  setValue(kNoticeLastId, 9);
  EXPECT_FALSE(arrives(9, NoticeModel::kEveryId));
  nextRun();
  // The manager was cleared just before, so the day change reaches a fresh one; only the stored id
  // 9 can still hold the notice back.
  nextDay();
  EXPECT_FALSE(arrives(9, NoticeModel::kEveryId)) << "on another day after a restart";
  nextRun();
  EXPECT_TRUE(arrives(10, NoticeModel::kEveryId));
}

TEST_F(NoticeManagerTest, EveryLaunchAndAMissingModeShowOncePerRun) {
  for (std::optional<int> model : {std::optional<int>(NoticeModel::kEveryLaunch), std::optional<int>()}) {
    // The missing mode has no number and is traced as 0.
    SCOPED_TRACE(model.value_or(0));
    nextRun();
    ASSERT_TRUE(arrives(3, model));
    notice().didShowNotice();
    EXPECT_TRUE(notice().getDidShowNotice()) << "once in the run";
    nextRun();
    EXPECT_TRUE(arrives(3, model)) << "the next run shows it again";
  }
}

TEST_F(NoticeManagerTest, APushWithoutANoticeLetsTheChainPassAndALaterOneIsIgnored) {
  gMgr().getUserManager()->onPublishUserSystemInfo(pf::Table::object());
  EXPECT_TRUE(notice().getDidGetNotice());
  EXPECT_EQ(notice().getNoticeData(), nullptr);
  gMgr().getUserManager()->onPublishUserSystemInfo({{"notice", {{"id", 4}, {"content", "[]"}}}});
  EXPECT_EQ(notice().getNoticeData(), nullptr) << "the first system information of the run decides";
}

TEST_F(NoticeManagerTest, ADayChangeForgetsTheNoticeUntilTheNewAnswer) {
  ASSERT_TRUE(arrives(3, NoticeModel::kEveryLaunch));
  // The listener starts after the arrival above, so it can hear only what the day change itself
  // sends, which is nothing.
  auto& answers = listen(NoticeManager::kResponseNoticeInfoEvent);
  nextDay();
  EXPECT_FALSE(notice().getDidGetNotice()) << "the chain waits at the notice step";
  EXPECT_EQ(notice().getNoticeData(), nullptr);
  EXPECT_TRUE(answers.empty());
  const SendResult sent = notice().requestNoticeInfo(std::nullopt);
  EXPECT_FALSE(sent.ok);
  EXPECT_EQ(sent.message, "参数错误");
}

TEST_F(NoticeManagerTest, ThePageAndActionAreDecodedAndBadJsonIsLeftUndecoded) {
  notice().updateNoticeInfo({{"id", 1}, {"content", R"([{"space":20}])"}, {"actionInfo", R"({"id":3,"params":{}})"}});
  ASSERT_NE(notice().getNoticeData(), nullptr);
  EXPECT_EQ(notice().getNoticeData()->getContentTable()[0]["space"], 20);
  EXPECT_EQ(notice().getNoticeData()->getActionInfoTable()["id"], 3);
  // Here the action is absent and the content cannot be parsed: the record still exists, its
  // decoded table stays null, and toTable returns the raw text without the id.
  nextRun().updateNoticeInfo({{"id", 2}, {"content", "{broken"}});
  EXPECT_TRUE(notice().getNoticeData()->getContentTable().is_null());
  EXPECT_EQ(notice().getNoticeData()->toTable(), (pf::Table{{"content", "{broken"}}));
}

}  // namespace
}  // namespace mj
