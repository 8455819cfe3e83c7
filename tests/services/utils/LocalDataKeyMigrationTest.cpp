// Keys that older stores kept under other names move to their literal names once, at load.
#include <gtest/gtest.h>

#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeyMigration.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/TodayManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "ServicesFixture.h"

namespace mj {
namespace {

TEST(LocalDataKeyMigration, OldNamesMoveWithTheirPlayerIdAndNewValuesWin) {
  pf::Table data = {{"MingGard", true},       {"AkTestK", 3},         {"Wins78", 4},
                    {"BrokeCurrentRoom78", 2}, {"Broke78", 1},         {"Password", "pw"},
                    {"DebugBankerIndex", 2},   {"LateHallId", 5},      {"lateHallId", 7},
                    {"SoundState", true},      {"WinsOfSomething", 9}, {"DidPay78_003", 1},
                    {"lastLuckyCellName_78", "cell_3"}};
  EXPECT_TRUE(LocalDataKeyMigration::moveOldNames(data));
  const pf::Table expected = {{"mingGard", true},  {"testK", 3},          {"wins78", 4},
                              {"broke_cr78", 2},   {"broke78", 1},        {"password", "pw"},
                              {"debugBankerIndex", 2}, {"lateHallId", 7}, {"SoundState", true},
                              {"WinsOfSomething", 9},  {"DidPay78_003", 1},
                              {"lastLuckyCellName78", "cell_3"}};
  EXPECT_EQ(data, expected) << data.dump();
  EXPECT_FALSE(LocalDataKeyMigration::moveOldNames(data)) << "once";

  pf::Table day = {{"TodayDidPay", true}, {"TodayDidDoneTaskIdList78", pf::Table::array({1})}};
  EXPECT_TRUE(LocalDataKeyMigration::moveOldDayNames(day));
  EXPECT_EQ(day, (pf::Table{{"todayDidPay", true}, {"todayDidDoneTaskIdList78", pf::Table::array({1})}}));
}

class LocalDataKeyLoadTest : public fixture::ServicesFixture {};

// A file written under the old names gives its values back under the new ones, and saves them so.
TEST_F(LocalDataKeyLoadTest, AStoredOldNameIsReadUnderItsNewNameAfterLoad) {
  auto file = GameState::create(StateFileConfig::kDataXXTEAKey(), path(kUserDefaultFileName),
                                StateFileConfig::kDataSecretKey());
  ASSERT_TRUE(file->save(pf::Table{{"MingGard", true}, {"Nickname", "老王"}, {"ChatTabId", 1}, {kUid, 78}}));
  gMgr().getUserDefaultManager();
  EXPECT_EQ(getValue(kMingGard), true);
  EXPECT_EQ(getValue(kNickname), "老王");
  EXPECT_FALSE(VKData().contains("MingGard"));
  // The remembered chat tab is kept under "chatTabId", the name the chat dialog's store has.
  EXPECT_EQ(VKData().value("chatTabId", pf::Table()), 1);
  EXPECT_EQ(getValue(kChatTabId), 1);
  EXPECT_FALSE(VKData().contains("ChatTabId"));
  advance(0.2);
  const std::optional<pf::Table> saved = file->load();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->value(kNickname, pf::Table()), "老王");
  EXPECT_FALSE(saved->contains("Nickname"));
}

}  // namespace
}  // namespace mj
