/*
 * Checks the ranked-match records without a server: the status of a round over time, the span of a
 * total board, the choice of a default round and the joining of rank pages. Tests set the clock
 * with at() and then build rounds, and this order matters because a round reads its rank against
 * the time at which it is created. The status is worked out again on each call, while the
 * timestamps behind it are converted once and kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/models/rank/RankUtils.h"
#include "services/models/rankmatch/RankmatchRankUIData.h"
#include "services/models/rankmatch/RankmatchRoundData.h"
#include "services/models/rankmatch/RankmatchRoundStatusConfig.h"
#include "services/models/rankmatch/RankmatchUtils.h"
#include "services/utils/ServicesFixture.h"
#include "support/LocalZone.h"

namespace mj {
namespace {

class RankmatchRecordsTest : public fixture::ServicesFixture {
 protected:
  void at(const char* when) {
    clock = RankUtils::dateStringToTimestamp(when);
    // The lambda reads the member on each call, so the rounds a test already holds see the new
    // time at once.
    VKTime::setDeviceClock([this] { return clock; });
  }
  static RankmatchRoundDataPtr round(const char* start, const char* end, pf::Table extra = pf::Table::object()) {
    // The id, date and times are written over extra, so extra can only add fields such as rank or
    // hasAward.
    extra.update(pf::Table{{"id", 7}, {"date", "2018-06-01"}, {"startTime", start}, {"endTime", end}});
    return RankmatchRoundData::create(extra);
  }
  testsupport::LocalZone zone;
  std::int64_t clock = 0;
};

TEST_F(RankmatchRecordsTest, ARoundRunsFromItsStartToItsEndBothIncluded) {
  at("2018-06-01 12:00:00");
  // The three rounds cover the same span from 20:00 to 22:00 but write the times in different
  // lengths, so equal statuses below also show that the short forms are completed.
  const auto plain = round("20:00", "22:00", {{"rank", 3}});
  const auto prized = round("20", "22:00:00", {{"rank", 3}, {"hasAward", true}});
  const auto unranked = round("20:00:00", "22", {{"rank", 0}, {"hasAward", true}});
  EXPECT_EQ(plain->getRank(), -1) << "read before its start, whatever the server sent";
  struct Case {
    const char* now;
    int plain, prized, unranked;
  } cases[] = {{"2018-06-01 19:59:59", RankmatchRoundNotStart, RankmatchRoundNotStart, RankmatchRoundNotStart},
               {"2018-06-01 20:00:00", RankmatchRoundMatching, RankmatchRoundMatching, RankmatchRoundMatching},
               {"2018-06-01 22:00:00", RankmatchRoundMatching, RankmatchRoundMatching, RankmatchRoundMatching}};
  for (const Case& c : cases) {
    at(c.now);
    EXPECT_EQ(plain->getStatus(), c.plain) << c.now;
    EXPECT_EQ(prized->getStatus(), c.prized) << c.now;
    EXPECT_EQ(unranked->getStatus(), c.unranked) << c.now;
  }
  // Read while running, the server's rank stays; after the end it tells how the round went.
  at("2018-06-01 21:00:00");
  const auto running = round("20:00", "22:00", {{"rank", 3}});
  const auto runningPrized = round("20:00", "22:00", {{"rank", 3}, {"hasAward", true}});
  const auto runningUnranked = round("20:00", "22:00", {{"rank", 0}, {"hasAward", true}});
  EXPECT_EQ(running->getRank(), 3);
  // One second past the end is enough. Rank 3 now splits by hasAward, and rank 0 counts as
  // unranked even though hasAward is set.
  at("2018-06-01 22:00:01");
  EXPECT_EQ(running->getStatus(), RankmatchRoundEndRankNotAward);
  EXPECT_EQ(runningPrized->getStatus(), RankmatchRoundEndRankAward);
  EXPECT_EQ(runningUnranked->getStatus(), RankmatchRoundEndNotRank);
}

TEST_F(RankmatchRecordsTest, TheTotalBoardSpansItsRoundsAndTimestampsAreReadOnce) {
  at("2018-06-01 09:00:00");
  // The rounds are not sorted by time. The span takes the earliest start and the latest end, and
  // here both come from the last round, so using the first and last entries would give other
  // times.
  std::vector<RankmatchRoundDataPtr> rounds{round("10:00", "12:00"), round("14:00", "16:00"), round("08:00", "18:00")};
  const auto total = RankmatchRoundData::create({{"id", 70}});
  total->setIsTotal(true);
  total->updateTotalTime(rounds);
  EXPECT_EQ(total->getStartTimestamp(), RankUtils::dateStringToTimestamp("2018-06-01 08:00:00"));
  EXPECT_EQ(total->getEndTimestamp(), RankUtils::dateStringToTimestamp("2018-06-01 18:00:00"));
  at("2018-06-01 13:00:00");
  EXPECT_EQ(total->getStatus(), RankmatchRoundMatching) << "the gap between rounds counts";

  const std::size_t before = RankUtils::conversionCount();
  // These timestamps were already read when the total span was worked out, so five more status
  // calls must not convert any text.
  for (int i = 0; i < 5; ++i) rounds[0]->getStatus();
  EXPECT_EQ(RankUtils::conversionCount(), before) << "the timestamps are cached";
  const auto empty = RankmatchRoundData::create({{"id", 71}});
  empty->updateTotalTime({});
  EXPECT_EQ(empty->getStartTimestamp(), 0) << "no rounds: the total keeps its own unreadable times";
}

TEST_F(RankmatchRecordsTest, ATotalBoardFromTheServerReadsNoDayOfItsOwn) {
  // The round list's total comes without date and times: reading them would log a bad date.
  at("2018-06-01 09:00:00");
  const std::size_t before = RankUtils::conversionCount();
  // The second argument marks the record as a total while it is created. Setting the mark
  // afterwards would be too late for anything read during creation.
  const auto total = RankmatchRoundData::create({{"id", 70}, {"title", "总榜"}}, true);
  EXPECT_TRUE(total->getIsTotal());
  EXPECT_EQ(total->getStatus(), RankmatchRoundEndNotRank) << "long past until its rounds give the span";
  EXPECT_EQ(RankUtils::conversionCount(), before);
  // The span now starts at 10:00 and the clock shows 09:00, so the same record turns from ended to
  // not started.
  total->updateTotalTime({round("10:00", "12:00")});
  EXPECT_EQ(total->getStatus(), RankmatchRoundNotStart);
}

TEST_F(RankmatchRecordsTest, TheDefaultRoundIsTheFirstRunningOrComingElseTheLast) {
  at("2018-06-01 15:00:00");
  const auto ended = round("08:00", "09:00");
  const auto ended2 = round("10:00", "11:00");
  const auto ended3 = round("12:00", "13:00");
  const auto running = round("14:00", "16:00");
  const auto coming = round("20:00", "21:00");
  using RankmatchUtils::findDefaultSelectedRoundData;
  // With nothing running or coming, the last entry of the list is chosen.
  EXPECT_EQ(findDefaultSelectedRoundData({ended, ended2, ended3}), ended3);
  EXPECT_EQ(findDefaultSelectedRoundData({ended, running, coming}), running);
  // Position decides, not status: the coming round stands before the running one and is taken. A
  // caller that wants the running round first has to pass the list in order of time.
  EXPECT_EQ(findDefaultSelectedRoundData({ended, coming, running}), coming);
  EXPECT_EQ(findDefaultSelectedRoundData({}), nullptr);
  EXPECT_EQ(RankmatchUtils::findMatchingRoundData({ended, coming, running}), running);
  // A running round is not a next round, so a list without a coming one gives null.
  EXPECT_EQ(RankmatchUtils::findNextRoundData({ended, running}), nullptr);
}

std::vector<RankmatchRankDataPtr> page(int first, int count) {
  std::vector<RankmatchRankDataPtr> places;
  // The places are numbered without gaps from first, so page(11, 10) holds 11 to 20.
  for (int rank = first; rank < first + count; ++rank) places.push_back(RankmatchRankData::create({{"rank", rank}}));
  return places;
}

TEST_F(RankmatchRecordsTest, PagesAppendOnlyWhenTheyContinueThePlaces) {
  RankmatchRankUIData list(7);
  list.addRankDataArr(page(2, 10));
  EXPECT_TRUE(list.getRankDataArr().empty()) << "with nothing loaded only a page from 1 is taken";
  list.addRankDataArr(page(1, 10));
  struct Case {
    int first;
    std::size_t loaded;
  } cases[] = {{1, 10}, {21, 10}, {11, 20}, {11, 20}};
  for (const Case& c : cases) {
    list.addRankDataArr(page(c.first, 10));
    EXPECT_EQ(list.getRankDataArr().size(), c.loaded) << "page from " << c.first;
  }
  // Twenty places are loaded, so the next one is 20 + 1 = 21. Once there is nothing more to load,
  // the answer is 1 again, as for a new list.
  EXPECT_EQ(list.getNextRank(), 21);
  list.setHasMore(false);
  EXPECT_EQ(list.getNextRank(), 1);
  EXPECT_EQ(RankmatchRankUIData(8).getNextRank(), 1);
}

}  // namespace
}  // namespace mj
