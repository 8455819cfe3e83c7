/*
 * Checks how the alert manager turns a dialog number into a row of texts and settings, with the
 * #name# placeholders of the message filled from parameters. A lookup hands out a copy, so the
 * stored rows and their templates must come through any number of lookups unchanged. The rows are
 * built from a configuration table that outlives a single test and is found through the file
 * search paths; the fixture therefore restores both around the tests, and the manager goes on
 * using its built rows until an update is announced.
 */
#include "services/models/alert/AlertManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "platform/base/LogCapture.h"
#include "platform/files/FileUtils.h"
#include "support/TempDir.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

const char* const kExit4Msg = "哇，主人！天上掉下来一个雀神专属礼包！\n只需花#price#即可#giftDesc#\n全国只有1%的人有机会碰到噢！";

class AlertManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { useShippedTable(); }
  // The table outlives the test: leave it holding the shipped rows.
  void TearDown() override {
    useShippedTable();
    resetManagerRegistry();
    pf::FileUtils::reset();
  }
  // The order matters: the reset removes folders a test has added, the search path then points at
  // the shipped resources, and the reload reads through that path.
  static void useShippedTable() {
    pf::FileUtils::reset();
    pf::FileUtils::getInstance().setSearchPaths({std::string(MJ_SOURCE_DIR) + "/res/"});
    AlertConfig().reload();
  }
  // Dereferences the lookup without a check, so it is for numbers known to be in the table.
  std::string msgOf(int id, const pf::Table& params = nullptr) { return manager.getAlertData(id, params)->at("msg"); }

  AlertManager manager;
};

TEST_F(AlertManagerTest, PlaceholdersAreFilledOnAFreshCopyOfTheRow) {
  struct Case {
    const char* what;
    int id;
    pf::Table params;
    std::string msg;
  };
  // The second case asks for row 4 again right after it was filled; a fill written into the stored
  // row would still show 6元 there. The last case uses characters that format strings or pattern
  // replacement could take as instructions, and they must arrive in the message unchanged.
  const std::vector<Case> cases = {
      {"both placeholders of row 4", AlertId::kExit4, {{"price", "6元"}, {"giftDesc", "获得6万金币"}},
       "哇，主人！天上掉下来一个雀神专属礼包！\n只需花6元即可获得6万金币\n全国只有1%的人有机会碰到噢！"},
      {"again without parameters", AlertId::kExit4, nullptr, kExit4Msg},
      {"a placeholder without a value stays", AlertId::kExit4, {{"price", "6元"}},
       "哇，主人！天上掉下来一个雀神专属礼包！\n只需花6元即可#giftDesc#\n全国只有1%的人有机会碰到噢！"},
      {"numbers in decimal", AlertId::kPrivateGoldAlertLayer, {{"curGold", 120000}, {"owe", 2.5}, {"newGold", -3}},
       "您当前的金币：120000\n本局应付：2.5\n结算后金币：-3"},
      {"a value is inserted as it stands", AlertId::kConfirmDeleteFriend, {{"nickname", "%1$s\\1&"}},
       "确定要删除好友%1$s\\1&吗？"},
  };
  for (const Case& c : cases) {
    const std::optional<pf::Table> row = manager.getAlertData(c.id, c.params);
    ASSERT_TRUE(row) << c.what;
    EXPECT_EQ(row->at("msg"), c.msg) << c.what;
    EXPECT_EQ(row->at("id"), c.id) << c.what;
  }
  EXPECT_EQ(manager.getAlertDataDict().at(AlertId::kExit4).at("tmpMsg"), kExit4Msg) << "the unfilled message is kept";
}

TEST_F(AlertManagerTest, WhatAnOpenerChangesHoldsForItsOwnDialogOnly) {
  std::optional<pf::Table> row = manager.getAlertData(AlertId::kQianyiTipUpdate);
  ASSERT_TRUE(row);
  // Copied before the edits, so the later lookup is compared with the whole row as it was first
  // handed out.
  const pf::Table shipped = *row;
  (*row)["msg"] = "请前往新版本";
  (*row)["needCloseBtn"] = false;
  (*row)["alertHeight"] = 458;
  EXPECT_EQ(manager.getAlertData(AlertId::kQianyiTipUpdate), shipped);
}

TEST_F(AlertManagerTest, AnUnknownNumberGivesNoRowAndSaysSo) {
  for (int id : {0, 57, 1000, -1}) {
    // A new capture per number, so exactly one error line is required for each lookup, even though
    // parameters are passed along.
    testsupport::LogCapture log;
    EXPECT_EQ(manager.getAlertData(id, {{"price", 1}}), std::nullopt) << id;
    EXPECT_EQ(log.lines, std::vector<std::string>{"ERROR not found alert config"}) << id;
  }
}

TEST_F(AlertManagerTest, OfTwoRowsWithOneNumberTheLaterWins) {
  // Four rows leave two entries: the row without an id is skipped and the second row with id 1
  // replaces the first.
  manager.setAlertDataDict(pf::Table::array({{{"id", 1}, {"msg", "first #a#"}},
                                             {{"msg", "no number"}},
                                             {{"id", 2}, {"msg", "two"}},
                                             {{"id", 1}, {"msg", "later #a#"}}}));
  EXPECT_EQ(manager.getAlertDataDict().size(), 2u);
  EXPECT_EQ(msgOf(1, {{"a", "x"}}), "later x");
  // Asked again without parameters, the row shows its placeholder, so the fill before it did not
  // use up the template.
  EXPECT_EQ(msgOf(1), "later #a#");
}

TEST_F(AlertManagerTest, AConfigurationUpdateReadsTheTableAgain) {
  // This first lookup makes the manager build its rows, which the check after the new file is in
  // place depends on.
  EXPECT_EQ(msgOf(AlertId::kNetworkError), "网络出现了一点小故障，请主人检查您的网络连接状态是否正常。");
  testsupport::TempDir update;
  std::filesystem::create_directories(update.path() / "config");
  std::ofstream(update.path() / "config" / "AlertConfig.json") << R"([{"id":6,"msg":"网络断了"}])";
  // Puts the temporary folder ahead of the shipped resources, so its AlertConfig.json is the one
  // found at the next read.
  pf::FileUtils::getInstance().addSearchPath(update.str(), true);
  EXPECT_EQ(msgOf(AlertId::kNetworkError), "网络出现了一点小故障，请主人检查您的网络连接状态是否正常。")
      << "built once";
  manager.didUpdateConfig("SomeOtherConfig");
  EXPECT_EQ(msgOf(AlertId::kNetworkError), "网络断了") << "whatever the name";
  // The new file holds just row 6, so a lost kExit1 shows that the update replaces the rows and
  // does not merge them.
  EXPECT_EQ(manager.getAlertData(AlertId::kExit1), std::nullopt);
}

TEST_F(AlertManagerTest, TheGiftNoteTakesTheTemplateOfTheNotesPresent) {
  struct Case {
    const char *gift, *first, *note;
  } cases[] = {
      {"10钻石", "20钻石", ",并赠送10钻石,首次购买额外赠送20钻石"},
      {"10钻石", "", ",并赠送10钻石"},
      {"", "20钻石", ",首次购买额外赠送20钻石"},
      {"", "", ""},
  };
  // An empty string counts as a missing note. With both present the two parts are joined, with one
  // present just that part appears, and with none the result is empty and has no stray comma.
  for (const Case& c : cases) EXPECT_EQ(manager.getAllGiftDesc(c.gift, c.first), c.note) << c.gift << "/" << c.first;
}

TEST_F(AlertManagerTest, TheRegistryServesOneManagerThatReadsTheShippedTable) {
  const auto alerts = gMgr().getAlertManager();
  // Compares the pointers, so it has to be the same object and not an equal one.
  EXPECT_EQ(gMgr().getAlertManager(), alerts);
  EXPECT_EQ(alerts->getAlertDataDict().size(), 114u);
  EXPECT_EQ(alerts->getAlertData(AlertId::kSaveProfile)->at("rightBtnTitle"), "保   存");
}

}  // namespace
}  // namespace mj
