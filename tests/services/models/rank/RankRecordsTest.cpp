/*
 * Checks the leaderboard's records and helpers: the order of tabs, the texts for a rank, the
 * reading of dates, the reach of award tiers and the player card table. Records are built straight
 * from tables, without a server. Some results are built on first use and then kept, so the tests
 * compare a second read with the first one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LocalZone.h"
#include "services/ManagerRegistry.h"
#include "services/models/rank/RankAwardData.h"
#include "services/models/rank/RankData.h"
#include "services/models/rank/RankManager.h"
#include "services/models/rank/RankPlayerData.h"
#include "services/models/rank/RankUtils.h"
#include "services/utils/ServicesFixture.h"

namespace mj {
namespace {

// The zone member is built with the fixture, before a test body runs, because the date test
// expects timestamps of one fixed time zone.
class RankRecordsTest : public fixture::ServicesFixture {
 protected:
  testsupport::LocalZone zone;
};

RankDataPtr tab(int id, int seq, const char* title = "") {
  return DataBase::create<RankData>(pf::Table{{"id", id}, {"seq", seq}, {"title", title}});
}

std::vector<int> idsOf(const std::vector<RankDataPtr>& tabs) {
  std::vector<int> ids;
  for (const RankDataPtr& t : tabs) ids.push_back(t->getId());
  return ids;
}

TEST_F(RankRecordsTest, TabsSortBySeqThenIdAndAListedIdKeepsItsPlace) {
  RankManager& ranks = *gMgr().getRankManager();
  // The tabs arrive as 9, 5, 3 with seq 1, 2, 1. Sorting by seq puts 9 and 3 before 5, and the
  // equal seq lets the lower id lead, hence 3, 9, 5. The null record is ignored.
  ranks.addRankTabData(tab(9, 1));
  ranks.addRankTabData(tab(5, 2));
  ranks.addRankTabData(tab(3, 1));
  ranks.addRankTabData(nullptr);
  EXPECT_EQ(idsOf(ranks.getRankTabDataArr()), (std::vector<int>{3, 9, 5}));

  // The new record of id 3 goes last by seq, yet takes the old one's place unsorted.
  ranks.addRankTabData(tab(3, 7, "新"));
  EXPECT_EQ(idsOf(ranks.getRankTabDataArr()), (std::vector<int>{3, 9, 5}));
  EXPECT_EQ(ranks.getRankTabDataArr().front()->getTitle(), "新");

  // Removal goes by id: this is a new object with seq 0, not the stored record with seq 1, and tab
  // 9 still goes.
  ranks.delRankTabData(tab(9, 0));
  EXPECT_EQ(idsOf(ranks.getRankTabDataArr()), (std::vector<int>{3, 5}));
  EXPECT_EQ(ranks.getRequestRankCount(), 10);
}

TEST_F(RankRecordsTest, RankTextsAndTheFirstThreeMedals) {
  struct Case {
    int rank;
    std::string text;
  } cases[] = {{0, "未上榜"},
               {1, "<img src='#image/public/public_phb_01.png' scale=0.450000 />"},
               {3, "<img src='#image/public/public_phb_03.png' scale=0.450000 />"},
               {4, "4"},
               {12, "12"},
               {-1, "-1"}};
  for (const Case& c : cases) {
    // Ranks 1 to 3 become an image tag with the scale printed to six decimals. Rank 0 has a text
    // of its own, while other values, even -1, are printed as plain numbers.
    const auto row = RankPlayerData::create({{"rank", c.rank}});
    EXPECT_EQ(row->getRankString(0.45f), c.text) << c.rank;
  }
  EXPECT_EQ(RankPlayerData::create({{"sex", 1}})->getSexFlag(), "#image/public/public_sex_man.png");
  EXPECT_EQ(RankPlayerData::create({{"sex", 2}})->getSexFlag(), "#image/public/public_sex_lady.png");
}

TEST_F(RankRecordsTest, ShortDatesAreCompletedAndOtherLengthsGiveZero) {
  const std::int64_t midnight = RankUtils::dateStringToTimestamp("2018-05-01 00:00:00");
  // 1525104000 is 2018-04-30 16:00:00 UTC, which is eight hours before the same midnight in UTC.
  EXPECT_EQ(midnight, 1525104000) << "midnight in UTC+8";
  struct Case {
    const char* text;
    std::int64_t expected;
  } cases[] = {{"2018-05-01", midnight},
               {"2018-05-01 08", midnight + 8 * 3600},
               {"2018-05-01 08:30", midnight + 8 * 3600 + 30 * 60},
               {"2018/05/01 08:30:15", midnight + 8 * 3600 + 30 * 60 + 15},
               {"2018-05-01 8", 0},
               {"2018-6-1 20:30", 0},
               {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(RankUtils::dateStringToTimestamp(c.text), c.expected) << c.text;
  EXPECT_EQ(RankUtils::dateStringToTimestamp(20180501), 0) << "not a text";
}

TEST_F(RankRecordsTest, TiersWithoutUpperBoundAlsoHoldPlayersWithoutAPlace) {
  struct Case {
    int min, max;
    std::vector<int> held, notHeld;
  } cases[] = {{1, 3, {1, 2, 3}, {0, 4, -1}},
               {101, -1, {101, 5000, 0, -1}, {100, 1}},
               {4, -1, {4, 1000, 0, -1}, {3}},
               {-1, -1, {-5, 0, 1, 99999}, {}}};
  for (const Case& c : cases) {
    const auto tier = DataBase::create<RankAwardData>(pf::Table{{"min", c.min}, {"max", c.max}});
    for (int rank : c.held) EXPECT_TRUE(tier->isContainRank(rank)) << c.min << ".." << c.max << " holds " << rank;
    for (int rank : c.notHeld) EXPECT_FALSE(tier->isContainRank(rank)) << c.min << ".." << c.max << " not " << rank;
  }
  const auto prize = DataBase::create<RankAwardData>(pf::Table{{"items", {{{"id", 101}, {"count", 5}}, {{"id", 201}}}}});
  EXPECT_EQ(prize->getItemCount(), 2);
  ASSERT_NE(prize->getDetailItemData(), nullptr);
  // The raw pointers of two separate calls are compared, so equality means both calls return the
  // same object and not just equal content.
  EXPECT_EQ(prize->getDetailItemData().get(), prize->getDetailItemData().get()) << "built once";
  EXPECT_EQ(DataBase::create<RankAwardData>(pf::Table::object())->getDetailItemData(), nullptr);
}

TEST_F(RankRecordsTest, ThePlayerCardTableIsBuiltOnce) {
  const auto row = RankPlayerData::create({{"uid", 7}, {"nickname", "甲"}, {"lv", 12}, {"sex", 1}, {"city", "贵阳"}});
  const pf::Table first = row->getPlayerInfoAlertLayerTable();
  EXPECT_EQ(first["level"], 12);
  EXPECT_EQ(first["city"], "贵阳");
  EXPECT_EQ(first["sexFlag"], "#image/public/public_sex_man.png");
  // The first call has already stored the table, so a later change of the nickname does not reach
  // it. A caller that needs fresh values cannot get them from this table.
  row->setNickname("乙");
  EXPECT_EQ(row->getPlayerInfoAlertLayerTable()["nickname"], "甲");
}

}  // namespace
}  // namespace mj
