/*
 * Checks the rule page's tabs: their order, which content tabs a game variant gets, and when a
 * changed table takes effect. The rule manager keeps the tabs it built from the shared
 * GameRuleTabConfig table, so a new file shows up only after reloadConfig().
 */
#include "services/models/gameRules/RuleManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/fromExcel/GameRuleTabConfig.h"
#include "services/utils/ServicesFixture.h"
#include "platform/files/FileUtils.h"
#include "support/ResourcePaths.h"
#include "support/TempDir.h"

namespace mj {
namespace {

class RuleManagerTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    testsupport::useSourceResources();
    GameRuleTabConfig().reload();
  }
  void TearDown() override {
    // The table outlives a single test, so it is read again on the way out as well as on the way
    // in, and rows loaded by one test do not reach the next.
    GameRuleTabConfig().reload();
    ServicesFixture::TearDown();
  }
  static std::vector<int> tids(const std::vector<RuleTabData>& tabs) {
    std::vector<int> ids;
    for (const auto& tab : tabs) ids.push_back(tab.getTId());
    return ids;
  }
  static std::vector<std::string> names(const std::vector<RuleContentTabData>& tabs) {
    std::vector<std::string> list;
    // A tab without a name appears as an empty string, so it fails the comparison instead of being
    // skipped.
    for (const auto& tab : tabs) list.push_back(tab.getName().value_or(""));
    return list;
  }
};

TEST_F(RuleManagerTest, VariantTabsComeInDisplayOrder) {
  const auto& tabs = gMgr().getRuleManager()->getTabDataArr();
  EXPECT_EQ(tids(tabs), (std::vector<int>{6, 3, 4, 5, 1, 2}));
  ASSERT_FALSE(tabs.empty());
  EXPECT_EQ(tabs.front().getName(), "血战到底");
  EXPECT_EQ(tabs.front().getSubTid(), 1);
  EXPECT_EQ(tabs.front().getConfig(), "Xzdz.txt");
}

TEST_F(RuleManagerTest, OnlyVariantsWithAnIllustratedGuideHaveTheSpecialRulesTab) {
  const std::vector<std::string> three{"游戏简介", "游戏规则", "番型介绍"};
  const std::vector<std::string> four{"游戏简介", "游戏规则", "特殊规则", "番型介绍"};
  struct Case {
    int gameType;
    const std::vector<std::string>& tabs;
  };
  // Types 3 to 6 have the guide. The unknown type 99 gets the three common tabs, not an empty
  // list.
  const Case cases[] = {{1, three}, {2, three}, {3, four}, {4, four}, {5, four}, {6, four}, {99, three}};
  auto rules = gMgr().getRuleManager();
  for (const Case& c : cases) EXPECT_EQ(names(rules->getRuleContentTabDataArrById(c.gameType)), c.tabs) << c.gameType;
  // Asked last on purpose: leaving out a tab for one variant must not remove it from the manager's
  // own list.
  EXPECT_EQ(names(rules->getRuleContentTabDataArr()), four) << "the full list stays whole";
}

TEST_F(RuleManagerTest, AReloadBuildsFromTheFreshTable) {
  auto rules = gMgr().getRuleManager();
  ASSERT_EQ(rules->getTabDataArr().size(), 6u);
  // A resource update puts a new table ahead of the packaged one.
  testsupport::TempDir temp;
  const auto& dir = temp.path();
  std::filesystem::create_directories(dir / "config");
  std::ofstream(dir / "config" / "GameRuleTabConfig.json")
      << R"([{"tid": 2, "name": "大众模式", "seq": 2}, {"tid": 1, "name": "二人模式", "seq": 1}])";
  // The second argument puts the directory in front of the others, so its file is found before the
  // packaged one.
  pf::FileUtils::getInstance().addSearchPath(dir.string(), true);
  EXPECT_EQ(rules->getTabDataArr().size(), 6u) << "kept until reloaded";
  rules->reloadConfig();
  // The file lists 2 before 1, so this order can come only from sorting by "seq".
  EXPECT_EQ(tids(rules->getTabDataArr()), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace mj
