/*
 * Plans local notifications under a set clock, a set registration time and scripted random draws,
 * then compares what reaches a recording bridge. Each plan() call stores the two times, runs the
 * push manager and returns the reminders left on the bridge. Hours are counted from midnight of
 * the registration day, so 21:00 on the second, fourth and eighth days is hour 45, 93 and 189. The
 * manager also writes status lines to the local data, which the tests read to see why a reminder
 * was kept, moved or skipped.
 */
#include "services/models/push/PushManager.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/sign/SignManager.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/ServicesFixture.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "platform/base/BuildConfig.h"
#include "platform/base/Random.h"
#include "support/ResourcePaths.h"
#include "support/TempDir.h"
#include "platform/files/FileUtils.h"

namespace mj {
namespace {

constexpr std::int64_t kHour = 3600;

struct Planned {
  std::string title;
  std::string text;
  int delay;
  // Lets whole lists of reminders be compared in one expectation, with title, text and delay all
  // having to match.
  bool operator==(const Planned&) const = default;
};

// Gives failure messages readable reminders. Dividing by 3600.0 keeps fractions, so 9000 seconds
// prints as 2.5 h.
std::ostream& operator<<(std::ostream& out, const Planned& p) {
  return out << "{" << p.title << " | " << p.text << " | " << p.delay / 3600.0 << " h}";
}

// The phone's notification service as the tests see it.
class RecordingBridge : public AppMiddleManager {
 public:
  bool device_notification(const std::string& title, const std::string& text, int delay) override {
    planned.push_back({title, text, delay});
    return true;
  }
  // Forgets the reminders, so the list holds just those planned since the last clear, while the
  // counter keeps running.
  bool device_clearAllNotification() override {
    planned.clear();
    ++clears;
    return true;
  }
  std::vector<Planned> planned;
  int clears = 0;
};

// Draws that answer a script, so the daily reminder's choice is known.
class ScriptedRandom : public pf::Random {
 public:
  explicit ScriptedRandom(std::deque<int> draws) : draws_(std::move(draws)) {}
  // The bounds do not limit a scripted value, so a script must stay within the range the caller
  // asks for. Once the script is used up, each draw gives the lower bound.
  int next(int lo, int) override {
    if (draws_.empty()) return lo;
    const int value = draws_.front();
    draws_.pop_front();
    return value;
  }

 private:
  std::deque<int> draws_;
};

// The delays of these reminders are placeholders; at() fills in the expected one on a copy,
// leaving the constants untouched.
const Planned kSecondDay{"说好去领新手礼包的~", "免费金币，错过就太遗憾了！", 0};
const Planned kFourthDay{"你好像忘了什么？", "个性纹身没见过吧，还能增加开出钻石概率！", 0};
const Planned kEighthDay{"您还有一个超级礼包未领", "今天登录免费获得5000金币和最酷炫的钢铁机械手哦！", 0};
const Planned kTasks{"", "您今日还有6个任务未完成，快来完成任务领金币吧！", 0};
const Planned kTable{"", "您已经一天没打牌了，快来摸两圈吧！", 0};

Planned at(Planned reminder, std::int64_t delay) {
  reminder.delay = static_cast<int>(delay);
  return reminder;
}

// The reminders planned from the registration day (the first day, from midnight UTC+8).
class PushManagerTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    testsupport::useSourceResources();
    gMgr().getUserDefaultManager();
    auto owned = std::make_unique<RecordingBridge>();
    // Ownership passes to the global bridge slot two lines down, so a plain pointer is kept for
    // reading the recorded reminders.
    bridge = owned.get();
    setAppMiddleMgr(std::move(owned));
  }
  void TearDown() override {
    // The random source is global; without this the next test would go on drawing from the old
    // script.
    pf::setRandom(nullptr);
    ServicesFixture::TearDown();
  }
  // Registered at `registered` hours and planning at `now` hours after the first day's midnight.
  std::vector<Planned> plan(double registered, double now) {
    // The hours may be fractional and are cut to whole seconds. Both times must be in place before
    // the update, since the delays are worked out from them.
    VKData()[kAkRegisterTime] = fixture::kMidnight + static_cast<std::int64_t>(registered * kHour);
    setDeviceTime(fixture::kMidnight + static_cast<std::int64_t>(now * kHour));
    gMgr().getPushManager()->updateLocalPush();
    return bridge->planned;
  }
  // A field that is missing or not a string reads as empty text, so a comparison fails instead of
  // throwing.
  static std::string status(const char* field) { return getValue(field).is_string() ? getValue(field).get<std::string>() : ""; }

  RecordingBridge* bridge = nullptr;
};

TEST_F(PushManagerTest, TheRegisterDayRemindersFallAt21OrMoveTo24HoursAhead) {
  struct Case {
    const char* what;
    double registered, now;
    std::vector<Planned> expected;
  };
  // When 24 hours from now falls on one of the three reminder days, the earlier of that moment and
  // 21:00 wins. At hour 10 the second day's 21:00 is 35 hours off, so 24 is used; at hour 22 it is
  // 23 hours off and stays. The other days keep 21:00, as in 93 - 10 = 83 and 189 - 10 = 179.
  const Case cases[] = {
      {"first run at 10:00 on the registration day", 10, 10,
       {at(kSecondDay, 24 * kHour), at(kFourthDay, 83 * kHour), at(kEighthDay, 179 * kHour)}},
      {"first run at 22:00 on the registration day", 22, 22,
       {at(kSecondDay, 23 * kHour), at(kFourthDay, 71 * kHour), at(kEighthDay, 167 * kHour)}},
      {"20:00 on the third day", 10, 68, {at(kFourthDay, 24 * kHour), at(kEighthDay, 121 * kHour)}},
      {"exactly 21:00 on the third day", 10, 69, {at(kFourthDay, 24 * kHour), at(kEighthDay, 120 * kHour)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(plan(c.registered, c.now), c.expected);
  }
  EXPECT_EQ(bridge->clears, 4) << "every planning clears the earlier one first";
  EXPECT_EQ(status("notification190"), "X 超过注册第八天21点 没超过");
}

TEST_F(PushManagerTest, TheStatusLinesNameWhatWasMovedAndWhatIsPast) {
  plan(10, 68);
  // rfind with position 0 is a starts-with test; the rest of each line is left unchecked. At hour
  // 68 the second day's hour 45 has passed, and the fourth day's 21:00 is 25 hours off, so the
  // 24-hour reminder replaces it.
  EXPECT_EQ(status("notification45").rfind("X 注册第二天21点 过时    ", 0), 0u) << status("notification45");
  EXPECT_EQ(status("notification83").rfind("X 注册第四天21点 被24小时后替代    ", 0), 0u) << status("notification83");
  EXPECT_EQ(status("notification24").rfind("Push 24小时后 用注册第四天21点 ", 0), 0u) << status("notification24");
  EXPECT_EQ(status("notification189").rfind("Push 注册第八天21点 ", 0), 0u);
  plan(10, 69);
  // One hour later both moments coincide at 24 hours, and the tie goes to the fixed 21:00.
  EXPECT_EQ(status("notification24").rfind("X 24小时后 不在第2、4、8天    ", 0), 0u) << status("notification24");
}

TEST_F(PushManagerTest, AfterTheEighthDayOnlyTheDailyReminderIsPlannedAtTheEarlierOf21TomorrowAnd24Hours) {
  pf::setRandom(std::make_shared<ScriptedRandom>(std::deque<int>{1, 1}));
  // Hour 239 is 23:00, so tomorrow's 21:00 is 22 hours off and comes first. At 09:00 it would be
  // 36 hours off, so the 24-hour limit applies. Nobody has signed in, so each planning uses one
  // draw of the script.
  EXPECT_EQ(plan(10, 9 * 24 + 23), std::vector<Planned>{at(kTasks, 22 * kHour)}) << "day 10 at 23:00";
  EXPECT_EQ(status("notification190").rfind("Push 超过注册第八天后 明天21点 ", 0), 0u);
  EXPECT_EQ(plan(10, 9 * 24 + 9), std::vector<Planned>{at(kTasks, 24 * kHour)}) << "day 10 at 09:00";
  EXPECT_EQ(status("notification190").rfind("Push 超过注册第八天后 24小时后 ", 0), 0u);
}

TEST_F(PushManagerTest, TheDailyReminderNamesTomorrowsSignInGoldOnlyAfterTodaysSignIn) {
  auto sign = gMgr().getSignManager();
  sign->updateSignInfo({{"signType", 0}, {"todayIsSigned", true}, {"todaySignDay", 1}});
  // A calendar day whose first item is gold, for the sign-in before it.
  int today = 0;
  long long gold = 0;
  // Searches for a day whose reward is gold and takes the day before it as today: gold on day 3
  // means signing in on day 2. Rows that are missing or empty, or start with another item, are
  // skipped.
  for (int day = 2; day <= 7 && gold == 0; ++day) {
    const auto row = sign->getSignDataWithDay(day);
    if (!row || row->getItemDataArr().empty() || row->getItemDataArr().front()->getId() != ItemId::kGold) continue;
    today = day - 1;
    gold = row->getItemDataArr().front()->getCount();
  }
  ASSERT_GT(gold, 0) << "the calendar has a gold day";
  const Planned named{"", "您今日还有" + std::to_string(gold) + "金币未领取，快来领取金币吧", 0};
  struct Case {
    const char* what;
    bool signedToday;
    std::deque<int> draws;
    Planned expected;
  };
  // After a sign-in the first draw picks gold up to 50, and a second draw picks the tasks up to 40
  // and the table from 41. Without a sign-in the gold draw is skipped, so the single 1 already
  // chooses the tasks.
  const Case cases[] = {
      {"gold at 50", true, {50}, named},
      {"tasks at 51 then 40", true, {51, 40}, kTasks},
      {"the table at 51 then 41", true, {51, 41}, kTable},
      {"not signed in: never gold", false, {1}, kTasks},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sign->updateSignInfo({{"signType", 0}, {"todayIsSigned", c.signedToday}, {"todaySignDay", today}});
    pf::setRandom(std::make_shared<ScriptedRandom>(c.draws));
    EXPECT_EQ(plan(10, 9 * 24 + 23), std::vector<Planned>{at(c.expected, 22 * kHour)});
  }
}

// A downloaded table's text is filled at its "%d" alone: other conversions in it are plain text.
TEST_F(PushManagerTest, ADownloadedTextIsFilledAtItsNumberOnly) {
  testsupport::TempDir dir;
  std::filesystem::create_directories(dir.path() / "config");
  std::ofstream(dir.path() / "config/PushConfig.json")
      << R"([{"id": 5, "content": "%s%n还有%d个任务%x"}, {"id": 6, "content": "100%"}])";
  // The search paths are shared by the whole process, so they are saved here and put back before
  // the final comparison.
  const std::vector<std::string> paths = pf::FileUtils::getInstance().getSearchPaths();
  pf::FileUtils::getInstance().addSearchPath(dir.path().string() + "/", true);
  // The table is held by the manager, so a new search path has no effect until it is reloaded; the
  // second reload below drops the temporary texts again.
  gMgr().getPushManager()->reloadConfig();
  std::vector<Planned> planned;
  // 40 and 41 lie on either side of the choice, so the first planning uses the row with id 5 and
  // the second the row with id 6.
  for (std::deque<int> draws : {std::deque<int>{40}, std::deque<int>{41}}) {  // not signed in: no gold draw
    pf::setRandom(std::make_shared<ScriptedRandom>(draws));
    planned.push_back(plan(10, 9 * 24 + 23).at(0));
  }
  pf::FileUtils::getInstance().setSearchPaths(paths);
  gMgr().getPushManager()->reloadConfig();
  EXPECT_EQ(planned, (std::vector<Planned>{{"", "%s%n还有6个任务%x", 22 * kHour}, {"", "100%", 22 * kHour}}));
}

TEST_F(PushManagerTest, WithoutARegistrationTimeTodayCountsAsTheRegistrationDay) {
  setDeviceTime(fixture::kMidnight + 10 * kHour);
  gMgr().getPushManager()->updateLocalPush();
  EXPECT_EQ(bridge->planned.size(), 3u);
  // Matches the 10:00 registration-day case, where the 24-hour moment comes before the second
  // day's 21:00.
  EXPECT_EQ(bridge->planned[0], at(kSecondDay, 24 * kHour));
}

TEST_F(PushManagerTest, DeveloperBuildsTakeTheRegisterDayOffsetsFromTheLocalData) {
  if (pf::kIsRelease) GTEST_SKIP() << "release builds use the fixed offsets";
  setValue(kPushSecondDay, "12,30,0");
  // The offset counts from midnight of the registration day and not from the registration itself:
  // 12:30 less the current 10:00 leaves 2 hours 30 minutes.
  EXPECT_EQ(plan(10, 10).front(), at(kSecondDay, 2 * kHour + 30 * 60));
}

}  // namespace
}  // namespace mj
