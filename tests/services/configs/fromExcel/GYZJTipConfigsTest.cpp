// The Guiyang rule-tip tables as shipped: their rows in order, each a rule the shared table-tip
// table's Guiyang rows carry, which is where the Guiyang tables take their tips from.
#include "services/configs/fromExcel/GYZJTipConfigs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/files/FileUtils.h"
#include "services/configs/fromExcel/TableTipConfig.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

class GYZJTipConfigsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pf::FileUtils::reset();
    pf::FileUtils::getInstance().setSearchPaths({std::string(MJ_SOURCE_DIR) + "/res/"});
    for (DataTableHolder* table : {&GYZJLimitTimeTipConfig(), &GYZJTipConfig(), &TableTipConfig()}) table->reload();
  }
  void TearDown() override { pf::FileUtils::reset(); }

  // The tips of the shared table for the Guiyang halls (105 and 205).
  static std::set<std::string> sharedGuiyangTips() {
    std::set<std::string> tips;
    for (const pf::Table& row : TableTipConfig().get().rows()) {
      const pf::Table halls = row.value("hallIdArr", pf::Table::array());
      for (const pf::Table& hall : halls) {
        if (hall == 105 || hall == 205) tips.insert(row.value("content", ""));
      }
    }
    return tips;
  }
};

TEST_F(GYZJTipConfigsTest, BothTablesNumberTheirRulesFromOneAndEachIsASharedGuiyangTip) {
  struct Case {
    const char* what;
    DataTableHolder& table;
    std::size_t rows;
  };
  const std::set<std::string> shared = sharedGuiyangTips();
  ASSERT_FALSE(shared.empty());
  for (const Case& c : {Case{"limited-time tips", GYZJLimitTimeTipConfig(), 6}, Case{"tips", GYZJTipConfig(), 4}}) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(c.table.getLastError(), "");
    const auto& rows = c.table.get().rows();
    ASSERT_EQ(rows.size(), c.rows);
    std::set<std::string> contents;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i]["id"], static_cast<int>(i) + 1);
      const std::string content = rows[i]["content"].get<std::string>();
      EXPECT_TRUE(shared.contains(content)) << content;
      EXPECT_TRUE(contents.insert(content).second) << "told twice: " << content;
    }
    ASSERT_NE(c.table.get().find(static_cast<long long>(c.rows)), nullptr);
    EXPECT_EQ(c.table.get().find(static_cast<long long>(c.rows) + 1), nullptr);
  }
}

}  // namespace
}  // namespace mj
