/*
 * Checks the shipped player levels: 60 rows numbered from 1 in order, each with a higher maxExp
 * than the one before, and exact bounds for chosen levels found by key.
 */
#include "services/configs/fromExcel/PlayerLevelConfig.h"

#include <gtest/gtest.h>

#include "platform/files/FileUtils.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

TEST(PlayerLevelConfigTest, SixtyLevelsWithRisingBoundsAndTheOddOnesKept) {
  pf::FileUtils::reset();
  pf::FileUtils::getInstance().setSearchPaths({std::string(MJ_SOURCE_DIR) + "/res/"});
  PlayerLevelConfig().reload();
  const DataTable& table = PlayerLevelConfig().get();
  ASSERT_TRUE(PlayerLevelConfig().getLastError().empty()) << PlayerLevelConfig().getLastError();
  ASSERT_EQ(table.rows().size(), 60u);
  // Starting from 0 also requires the bound of level 1 to be positive.
  int previous = 0;
  for (std::size_t i = 0; i < table.rows().size(); ++i) {
    const pf::Table& row = table.rows()[i];
    EXPECT_EQ(row["level"].get<int>(), static_cast<int>(i) + 1);
    EXPECT_GT(row["maxExp"].get<int>(), previous) << "level " << i + 1;
    previous = row["maxExp"].get<int>();
  }
  // Levels 8, 10 and 11 lie one below the steps of 300 around them, for example 2399 between 2100
  // and 2700. Later pairs sit where the step changes: 20 to 21 adds 1200, 40 to 41 adds 3000 and
  // 50 to 51 adds 3600.
  const std::pair<int, int> bounds[] = {{1, 100},    {5, 1000},   {6, 1800},   {7, 2100},   {8, 2399},
                                        {9, 2700},   {10, 2999},  {11, 3299},  {12, 3600},  {20, 6000},
                                        {21, 7200},  {40, 30000}, {41, 33000}, {50, 60000}, {51, 63600},
                                        {60, 96000}};
  for (const auto& [level, bound] : bounds) {
    const pf::Table* row = table.find(level);
    ASSERT_NE(row, nullptr) << level;
    EXPECT_EQ((*row)["maxExp"].get<int>(), bound) << "level " << level;
  }
  pf::FileUtils::reset();
}

}  // namespace
}  // namespace mj
