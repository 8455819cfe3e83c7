/*
 * Checks toast texts from the shipped table up to the manager registry. The fixture points the
 * file search at the source tree's res folder and reloads the shared table, so a test starts from
 * the shipped rows. A test that needs other rows writes them to a temporary folder that is
 * searched first, then has them reread by a manager's reloadConfig or by a configuration message
 * on the bus. Until that reread the manager goes on answering from the rows it already built.
 */
#include "services/models/toast/ToastManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/ToastIdConfig.h"
#include "services/configs/fromExcel/ToastConfig.h"
#include "services/models/alert/AlertManager.h"
#include "services/utils/MsgManager.h"
#include "platform/base/LogCapture.h"
#include "platform/files/FileUtils.h"
#include "support/TempDir.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

class ToastManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetMsgManager();
    resetManagerRegistry();
    pf::FileUtils::reset();
    // The search path must be set before the reload below, because the reload finds the table
    // through it.
    pf::FileUtils::getInstance().setSearchPaths({std::string(MJ_SOURCE_DIR) + "/res/"});
    ToastConfig().reload();
  }
  // The table outlives the test: leave it holding the shipped rows.
  void TearDown() override {
    // Setting the whole list again takes the update folder out of the search; with it still in
    // front, the reload would read the test's rows.
    pf::FileUtils::getInstance().setSearchPaths({std::string(MJ_SOURCE_DIR) + "/res/"});
    ToastConfig().reload();
    pf::FileUtils::reset();
    resetManagerRegistry();
    resetMsgManager();
  }
  // A resource update: the table in a folder searched before the packaged resources.
  void installUpdatedTable(const std::string& rows) {
    // This only puts the file in place. Rows already loaded stay in use until the caller triggers
    // a reread.
    std::filesystem::create_directories(update.path() / "config");
    std::ofstream(update.path() / "config/ToastConfig.json") << rows;
    pf::FileUtils::getInstance().addSearchPath(update.str(), true);
  }

  // As a member it is destroyed after TearDown, so the folder still exists while the search paths
  // are switched back.
  testsupport::TempDir update;
};

TEST_F(ToastManagerTest, TheShippedTableHasOneTextForEveryToastNumber) {
  ASSERT_EQ(ToastId::entries.size(), 31u);
  std::set<int> numbers;
  std::set<std::string_view> names;
  for (const auto& [name, number] : ToastId::entries) {
    numbers.insert(number);
    names.insert(name);
    EXPECT_FALSE(number >= 24 && number <= 30) << name << ": 24 to 30 are not assigned";
  }
  // Sets drop duplicates, so 31 in both proves that no number and no name is used twice among the
  // 31 entries.
  EXPECT_EQ(numbers.size(), 31u);
  EXPECT_EQ(names.size(), 31u);
  EXPECT_EQ(ToastId::kSeatPlaying, 38);
  EXPECT_EQ(ToastId::kNetwordNotAvailable, 5);

  const auto& rows = ToastConfig().get().rows();
  EXPECT_TRUE(ToastConfig().getLastError().empty()) << ToastConfig().getLastError();
  ASSERT_EQ(rows.size(), 31u);
  std::set<int> rowIds;
  for (const pf::Table& row : rows) {
    const int id = row["id"].get<int>();
    rowIds.insert(id);
    EXPECT_TRUE(numbers.count(id)) << "row " << id << " is no ToastId number";
    EXPECT_FALSE(row["content"].get<std::string>().empty()) << id;
    EXPECT_FALSE(row.contains("showTime")) << id << ": the shipped toasts stay the default time";
  }
  // With 31 rows and 31 numbers, equal sets rule out both a missing row and a repeated id.
  EXPECT_EQ(rowIds, numbers);
}

TEST_F(ToastManagerTest, ARowIsFilledFreshForEveryRequest) {
  installUpdatedTable(R"([{"id": 2, "content": "#name#送你#count#个, #name#!", "showTime": 2.5}])");
  ToastManager manager;
  manager.reloadConfig();

  // The value for name looks like a placeholder itself. It must come out as "#count#" and not as
  // "3", so inserted text is not searched again.
  std::optional<pf::Table> filled = manager.getToastData(2, {{"name", "#count#"}, {"count", 3}});
  ASSERT_TRUE(filled);
  EXPECT_EQ((*filled)["content"], "#count#送你3个, #count#!") << "a value is inserted as it stands";
  EXPECT_EQ((*filled)["showTime"], 2.5);
  (*filled)["content"] = "changed by one caller";

  // The line above overwrote the first caller's copy; the untouched text here shows that the
  // manager's own row was not changed with it.
  std::optional<pf::Table> plain = manager.getToastData(2);
  ASSERT_TRUE(plain);
  EXPECT_EQ((*plain)["content"], "#name#送你#count#个, #name#!") << "no parameters: the unfilled text";
  // tmpContent carries the unfilled template beside content.
  EXPECT_EQ((*plain)["tmpContent"], "#name#送你#count#个, #name#!");
  EXPECT_EQ(manager.getToastData(2, {{"count", 1}})->at("content"), "#name#送你1个, #name#!")
      << "a placeholder without a value stays";
}

TEST_F(ToastManagerTest, AnUnknownNumberGivesNothingAndSaysSo) {
  ToastManager manager;
  // The misses are zero, a number in the unassigned gap, one past kSeatPlaying (38), and a
  // negative.
  for (int id : {0, 24, 39, -1}) {
    // A new capture for each id lets the check demand exactly one error line per request.
    testsupport::LogCapture log;
    EXPECT_EQ(manager.getToastData(id, {{"a", 1}}), std::nullopt) << id;
    EXPECT_EQ(log.lines, std::vector<std::string>{"ERROR not found toast config"}) << id;
  }
  EXPECT_EQ(manager.getToastData(ToastId::kSaveSuccess)->at("content"), "保存成功");
}

TEST_F(ToastManagerTest, AConfigurationUpdateOnTheBusRereadsTheTable) {
  auto manager = gMgr().getToastManager();
  EXPECT_EQ(manager->getToastDataDict().size(), 31u);
  installUpdatedTable(R"([{"id": 6, "content": "马上开放"}])");
  EXPECT_EQ(manager->getToastData(ToastId::kWillBeOpen)->at("content"), "敬请期待") << "built once";
  sendMsg(EVENT_UPDATE_CONFIG, pf::Table{{"configName", "AnyOtherConfig"}});
  // The count falls from 31 to 1: the updated file replaces the shipped table and is not merged
  // into it.
  EXPECT_EQ(manager->getToastDataDict().size(), 1u) << "whatever the name";
  EXPECT_EQ(manager->getToastData(ToastId::kWillBeOpen)->at("content"), "马上开放");
}

TEST_F(ToastManagerTest, TheRegistryKnowsTheTextManagersByModulePath) {
  ASSERT_TRUE(gMgr().hasFactory(kToastManagerPath));
  ASSERT_TRUE(gMgr().hasFactory(kAlertManagerPath));
  // The lookup by path is untyped, so the typed pointer is cast to void for the comparison.
  // Equality means both ways lead to the same instance.
  EXPECT_EQ(gMgr().getManager(kToastManagerPath), std::static_pointer_cast<void>(gMgr().getToastManager()));
  EXPECT_EQ(gMgr().getManager(kAlertManagerPath), std::static_pointer_cast<void>(gMgr().getAlertManager()));
}

}  // namespace
}  // namespace mj
