#include "services/utils/VKTime.h"

#include <gtest/gtest.h>

#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "ServicesFixture.h"

namespace mj {
namespace {

using fixture::kMidnight;

class VKTimeTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    gMgr().getUserDefaultManager();  // the offset is kept in the local data
  }
};

TEST_F(VKTimeTest, DaysStartAtMidnightInUtcPlus8) {
  struct Case {
    std::int64_t time;
    std::int64_t day;
  };
  const Case cases[] = {
      {0, 0},
      {16 * 3600 - 1, 0},  // 15:59:59 UTC on the first day of the count
      {16 * 3600, 1},      // 16:00 UTC is midnight in UTC+8
      {kMidnight - 1, kMidnight / 86400},
      {kMidnight, kMidnight / 86400 + 1},
      {-28801, -1},  // before the count: whole days round down
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VKTime::GetDay(c.time), c.day) << c.time;
  }
  EXPECT_TRUE(VKTime::isSameDay(kMidnight, kMidnight + 86399));
  EXPECT_FALSE(VKTime::isSameDay(kMidnight - 1, kMidnight));
}

TEST_F(VKTimeTest, SynchronisationLearnsAndKeepsTheOffset) {
  setDeviceTime(kMidnight + 300);
  VKTime::SynTime(9999);  // below 10000: ignored
  EXPECT_EQ(VKTime::GetCurrentTime(), kMidnight + 300);
  EXPECT_FALSE(VKData().contains(kJtDeltaTime));

  VKTime::SynTime(kMidnight);  // the device runs 300 s ahead of the server
  EXPECT_EQ(VKTime::GetCurrentTime(), kMidnight);
  EXPECT_EQ(VKData()[kJtDeltaTime], 300);
  advance(0.2);

  // A restart without network runs on the stored offset.
  VKTime::reset();
  installDeviceClock();
  resetManagerRegistry();
  resetVKData();
  gMgr().getUserDefaultManager();
  setDeviceTime(kMidnight + 1000);
  EXPECT_EQ(VKTime::GetCurrentTime(), kMidnight + 700);
}

TEST_F(VKTimeTest, DeveloperTestShiftIsAddedToEveryReading) {
  setDeviceTime(kMidnight);
  setValue(kTestDeltaTime, 3600);
  EXPECT_EQ(VKTime::GetCurrentTime(), kMidnight + (kIsRelease ? 0 : 3600));
}

TEST_F(VKTimeTest, DayArithmetic) {
  setDeviceTime(kMidnight + 12 * 3600);
  const std::int64_t now = VKTime::GetCurrentTime();
  EXPECT_TRUE(VKTime::IsToday(now - 12 * 3600));
  EXPECT_FALSE(VKTime::IsToday(now - 86400));
  EXPECT_FALSE(VKTime::IsToday(std::nullopt));
  EXPECT_EQ(VKTime::getDeltaDay(now, now - 86400), 1);

  EXPECT_EQ(VKTime::getTime(-1, 30, 0), 1800);
  EXPECT_EQ(VKTime::getTime(1, 1, 1), 3661);
  EXPECT_EQ(VKTime::convertTimeForm(86400 + 3600 + 60 + 1), (VKTime::TimeForm{1, 1, 1, 1}));
  // With the shift, a time gives the clock time of day in UTC+8.
  const VKTime::TimeForm clock = VKTime::convertTimeForm(kMidnight + 21 * 3600 + 5, true);
  EXPECT_EQ(clock.hours, 21);
  EXPECT_EQ(clock.seconds, 5);

  for (std::int64_t t : {kMidnight, kMidnight + 1, kMidnight + 86399}) {
    const std::int64_t start = VKTime::getTimeWithDayTimeAndDeltaTime(t);
    EXPECT_EQ(start, kMidnight);
    EXPECT_EQ((start + 28800) % 86400, 0);
  }
  EXPECT_EQ(VKTime::getTimeWithCurrentDayTimeAndDeltaTime(21), kMidnight + 21 * 3600);
  EXPECT_EQ(VKTime::getTimeWithCurrentTimeAndDeltaTime(0, 0, 10), now + 10);
  EXPECT_EQ(VKTime::getTimeWithTimeAndDeltaTime(100, 0, 1), 160);
}

TEST_F(VKTimeTest, DayCheckComparesCalendarDays) {
  struct Step {
    std::int64_t at;  // seconds from midnight (negative: the evening before)
    bool sameDay;
  };
  struct Case {
    const char* name;
    bool initialised;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"right after the start", true, {{-3600, true}}},
      {"no start of the checks", false, {{-3600, false}, {-3000, true}}},
      // A check in the first seconds after midnight sees the new day, and only once.
      {"just after midnight", true, {{-2, true}, {3, false}, {600, true}}},
      {"late in the new day", true, {{-2, true}, {7200, false}, {7300, true}}},
      {"two days later", true, {{2 * 86400 + 5, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VKTime::reset();
    VKTime::setDeviceClock([this] { return deviceBase_; });
    deviceBase_ = kMidnight - 7200;
    if (c.initialised) VKTime::InitCheckIsSameDay();
    for (const Step& step : c.steps) {
      deviceBase_ = kMidnight + step.at;
      EXPECT_EQ(VKTime::CheckIsSameDay(), step.sameDay) << step.at;
    }
  }
}

TEST_F(VKTimeTest, AClockThatStepsBackAcrossMidnightDoesNotAnnounceTheDayTwice) {
  VKTime::setDeviceClock([this] { return deviceBase_; });
  deviceBase_ = kMidnight - 10;
  VKTime::InitCheckIsSameDay();
  deviceBase_ = kMidnight + 2;
  EXPECT_FALSE(VKTime::CheckIsSameDay());
  deviceBase_ = kMidnight - 1;  // a resynchronisation moves the clock back a few seconds
  EXPECT_TRUE(VKTime::CheckIsSameDay());
  deviceBase_ = kMidnight + 5;
  EXPECT_TRUE(VKTime::CheckIsSameDay());
}

}  // namespace
}  // namespace mj
