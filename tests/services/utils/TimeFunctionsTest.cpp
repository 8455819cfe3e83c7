/*
 * Checks the countdown and date texts of the time functions: a table of remaining seconds, a round
 * trip from timestamp to text and back, and texts that must give no value.
 */
#include "services/utils/TimeFunctions.h"

#include <gtest/gtest.h>

#include <vector>

namespace mj {
namespace {

TEST(TimeFunctions, RemainTimeWritesWholeUnitsOneStepDown) {
  struct Case {
    std::int64_t left;
    const char* expected;
  };
  // An exact multiple holds one larger unit back, so 7200 s reads 1 hour 60 minutes, not 2 hours;
  // 60 s itself is the exception.
  const std::vector<Case> cases = {
      {0, "0秒"},          {59, "59秒"},         {60, "1分0秒"},   {61, "1分1秒"},
      {120, "1分60秒"},    {3600, "59分60秒"},   {3661, "1时1分"}, {7200, "1时60分"},
      {86400, "23时60分"}, {90061, "1天1时"},    {30 * 86400, "29天24时"},
      {-50, "0秒"},  // an end time in the past
  };
  const std::int64_t now = 1700000000;
  for (const auto& c : cases) EXPECT_EQ(getRemainTime(now + c.left, now), c.expected) << c.left;
  EXPECT_EQ(getRemainTime(std::nullopt, 0), "0秒");
}

TEST(TimeFunctions, DateStringRoundTripsThroughTimestamp) {
  // The text ends at the minute, so the 20 seconds left over here would be lost on the way back.
  const std::int64_t t = 1700000000 - 1700000000 % 60;  // whole minute
  const std::string text = dateString(t);
  ASSERT_EQ(text.size(), 16u);
  EXPECT_EQ(text[4], '-');
  EXPECT_EQ(text[13], ':');
  EXPECT_EQ(dateStringToTimestamp(text), t);
  // Separators are not looked at.
  std::string other = text;
  other[4] = '/';
  other[10] = 'T';
  EXPECT_EQ(dateStringToTimestamp(other), t);
}

TEST(TimeFunctions, DateStringToTimestampRefusesMalformedText) {
  for (const char* bad : {"", "2024-01-01", "2024-01-01 10:00:00", "20x4-01-01 10:00", "2024-0a-01 10:00"}) {
    EXPECT_EQ(dateStringToTimestamp(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace mj
