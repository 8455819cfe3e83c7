/*
 * Checks the records of gold and streaks that RobotManager keeps for the single-play seats, and
 * the K rows of the robots' AI. Changes are visible in memory at once, while the file is written
 * by a save delayed by 0.1 s. The tests therefore change something, advance the clock past the
 * delay, and restart the managers to see what the file gives back. The own seat's gold doubles as
 * the player's beans, so UserManager and a running single table must agree with its record.
 */
#include "table/robot/RobotManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/models/user/UserManager.h"
#include "services/utils/StateFileConfig.h"
#include "table/games/gameSingle/GameSingleManager.h"
#include "table/seat/SeatPlayerData.h"
#include "table/ai/KParamsData.h"
#include "services/utils/ServicesFixture.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

using pf::Table;

class RobotManagerTest : public fixture::ServicesFixture {
 protected:
  static RobotManager& robots() { return *gMgr().getRobotManager(); }
  // The client's managers start again: what the next start finds comes from the file.
  static RobotManager& restart() {
    // Dropping the registry ends the managers in use, so later checks must go through the returned
    // reference or ask gMgr() again. A save still waiting for its delay has to be let through
    // first by advancing the clock.
    resetManagerRegistry();
    return robots();
  }
  static UserManager& user() { return *gMgr().getUserManager(); }
  std::string robotFile() const { return dir_.str() + kRobotDataFileName; }
};

// kSelfRobotId is -1000 and the robots lie below it. A robot without a record, such as -1003,
// reads as zeros, while -999 and positive uids give nothing.
TEST_F(RobotManagerTest, AFreshInstallationHasNoBeansAndRecordsStartAtZero) {
  EXPECT_EQ(robots().getBean(), 0);
  EXPECT_EQ(robots().getRobotData(kSelfRobotId - 3),
            (Table{{"uid", kSelfRobotId - 3}, {"gold", 0}, {"wins", 0}, {"curWins", 0}}));
  // Only single-play seats have records.
  EXPECT_EQ(robots().getRobotData(kSelfRobotId + 1), std::nullopt);
  EXPECT_EQ(robots().getRobotData(1000001), std::nullopt);
  EXPECT_EQ(robots().getRobotData(std::nullopt), std::nullopt);
  // setRobotData() returns false for a uid that isn't a single-play seat and for an empty table.
  EXPECT_FALSE(robots().setRobotData(5, Table{{"gold", 10}}));
  EXPECT_FALSE(robots().setRobotData(kSelfRobotId, Table()));
}

// The keys are uids in text form. Entries whose key is no single-play uid must not stop the good
// ones beside them from being stored.
TEST_F(RobotManagerTest, ABeanMapIsStoredInOneDelayedSaveAndReadBackAfterARestart) {
  const Table dict{{"-1000", {{"gold", 4200}, {"wins", 3}, {"curWins", 2}}},
                   {"-1001", {{"gold", 900}}},  // missing streaks count as 0
                   {"7", {{"gold", 1}}},         // not a single-play seat
                   {"x", {{"gold", 1}}}};        // not a uid
  gMgr().getUserManager()->setBeanWithDict(dict);
  EXPECT_EQ(gMgr().getUserManager()->getBean(), 4200) << "the own seat's gold is the player's beans at once";
  advance(0.05);
  EXPECT_FALSE(std::filesystem::exists(robotFile())) << "nothing is written before 0.1 s";
  // Brings the total to 0.15 s, past the delay of the save.
  advance(0.1);
  EXPECT_TRUE(std::filesystem::exists(robotFile()));

  RobotManager& next = restart();
  EXPECT_EQ(next.getBean(), 4200);
  EXPECT_EQ(next.getRobotData(kSelfRobotId), (Table{{"uid", -1000}, {"gold", 4200}, {"wins", 3}, {"curWins", 2}}));
  EXPECT_EQ(next.getRobotData(kSelfRobotId - 1), (Table{{"uid", -1001}, {"gold", 900}, {"wins", 0}, {"curWins", 0}}));
}

// Bean changes touch the gold alone: 500 - 200 = 300, with wins 4 and curWins 1 as before. Without
// a uid addBean() works on the own seat, with one on that robot.
TEST_F(RobotManagerTest, SettingAndAddingBeansKeepTheStreaksAndAreSaved) {
  robots().setBeanWithDict(Table{{"-1000", {{"gold", 100}, {"wins", 4}, {"curWins", 1}}}});
  UserManager& user = *gMgr().getUserManager();
  user.setBean(500);
  user.addBean(-200);
  user.addBean(70, kSelfRobotId - 2);
  user.addBean(70, 12345);  // not a single-play seat: ignored
  EXPECT_EQ(user.getBean(), 300);
  advance(0.2);
  RobotManager& next = restart();
  EXPECT_EQ(next.getRobotData(kSelfRobotId), (Table{{"uid", -1000}, {"gold", 300}, {"wins", 4}, {"curWins", 1}}));
  // The manager is fetched anew because `user` refers to the one from before the restart.
  EXPECT_EQ(gMgr().getUserManager()->getSingleGamePlayerTable(kSelfRobotId - 2)->value("gold", 0), 70);
  EXPECT_EQ(next.getRobotData(12345), std::nullopt);
}

// Null, an empty object and an empty array are different values of Table, and each must pass as
// "no entries".
TEST_F(RobotManagerTest, AnEmptyMapChangesNothing) {
  for (const Table& dict : {Table(), Table::object(), Table::array()}) {
    robots().setBeanWithDict(dict);
    EXPECT_EQ(robots().getBean(), 0) << dict.dump();
  }
}

// Neither foreign text nor a file of zero length may block the start: the records begin empty and
// the next save replaces the file.
TEST_F(RobotManagerTest, AnUnreadableFileStartsEmpty) {
  for (const char* contents : {"not a state file", ""}) {
    { std::ofstream(robotFile(), std::ios::binary) << contents; }
    // The contents are written before the restart because the file is read when the manager
    // starts.
    RobotManager& fresh = restart();
    EXPECT_EQ(fresh.getBean(), 0) << contents;
    EXPECT_EQ((*fresh.getRobotData(kSelfRobotId))["gold"], 0) << contents;
    fresh.setBeanWithDict(Table{{"-1000", {{"gold", 77}}}});
    advance(0.2);
    EXPECT_EQ(restart().getBean(), 77) << "the replaced file is a good one: " << contents;
    std::filesystem::remove(robotFile());
  }
}

// An index without a row gives default values instead of failing, so callers needn't check the
// size first.
TEST_F(RobotManagerTest, TheRobotsKRowsDefaultUntilSetAndAreKeptInTheFile) {
  for (std::size_t index : {0u, 5u}) {
    const auto row = robots().getAiKParamsWithIndex(index);
    EXPECT_EQ(row->getMinPointWin(), 1000000) << index;
    EXPECT_EQ(row->getDoublePro(), 50) << index;
    EXPECT_EQ(row->getBestDrawWeight(), 100) << index;
  }
  // Rows may be partial; those not named in the list stay on defaults.
  robots().setAiKParams(Table::array({{{"k", 3}, {"doublePro", 20}}, {{"k", 4}, {"minPointWin", 8}}}));
  advance(0.2);
  RobotManager& next = restart();
  // Index 5 was read earlier, yet the list holds just the two rows that were set: reading a
  // default row adds none.
  ASSERT_EQ(next.getAiKParams().size(), 2u);
  EXPECT_EQ(next.getAiKParamsWithIndex(0)->getDoublePro(), 20);
  EXPECT_EQ(next.getAiKParamsWithIndex(1)->getMinPointWin(), 8);
  EXPECT_EQ(next.getAiKParamsWithIndex(2)->getMinPointWin(), 1000000);
}

// A change of the own beans must reach the player already seated, whether it comes through
// RobotManager or UserManager: 777 + 23 = 800.
TEST_F(RobotManagerTest, TheOwnBeansReachTheSingleTableAtOnce) {
  testsupport::useSourceResources();
  user().setBean(6000);
  auto single = gMgr().getGameSingleManager();
  ASSERT_EQ(single->enterRoomWithId(101, 1011, false), 0);
  // Fetches the front seat at each call instead of keeping a pointer, so the checks see whatever
  // the table holds at that moment. That the own seat comes first is asserted before its gold is
  // read.
  const auto own = [&] { return single->getPlayerDataArr()->front(); };
  ASSERT_EQ(own()->getUid(), kSelfRobotId);
  EXPECT_EQ(own()->getGold(), 6000);
  robots().setRobotData(kSelfRobotId, Table{{"gold", 777}});
  EXPECT_EQ(own()->getGold(), 777);
  user().addBean(23);
  EXPECT_EQ(own()->getGold(), 800);
}

}  // namespace
}  // namespace mj
