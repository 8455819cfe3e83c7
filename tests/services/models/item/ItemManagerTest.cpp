// The item catalogue: which rows win between the built-in table and the item-table file, the merge
// of server rows, and the entries' derived fields.
#include "services/models/item/ItemManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "services/configs/fromExcel/ItemTableConfig.h"
#include "services/models/bag/BagManager.h"
#include "services/utils/GameState.h"
#include "services/utils/ServicesFixture.h"
#include "services/utils/StateFileConfig.h"
#include "support/ResourcePaths.h"
#include "support/TempDir.h"

namespace mj {
namespace {

// Builds an item row in which id, ver and name vary while the remaining fields stay fixed. The
// tests below turn on ver, the number that decides which row or table wins.
pf::Table row(int id, int ver, const std::string& name = "行") {
  return {{"id", id}, {"type", 1}, {"name", name}, {"level", 0}, {"qa", 1}, {"detail", ""},
          {"enableSale", false}, {"enableHe", false}, {"enableEquip", false}, {"enableUse", false},
          {"price", 0}, {"hasLastDate", false}, {"ver", ver}};
}

// Tests the catalogue against real files: the held item table lies in the fixture's folder, the
// built-in one is found through the resource search paths. A test plants its rows before its first
// items() call, since that call reads both.
class ItemCatalogueTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    testsupport::useSourceResources();
    // Comes after the resource path is set, because the tables are read again from wherever the
    // search paths point at that moment.
    reloadTables();
  }
  void TearDown() override {
    ServicesFixture::TearDown();
    // The built-in table comes back for the tests that follow.
    pf::FileUtils::getInstance().setSearchPaths({});
    // The configs outlive a test, so emptying the search paths is not enough: the tables have to
    // be read again or rows from shipRows would stay in memory. This runs before shipped_ is
    // destroyed, so no search path is left pointing at a deleted folder.
    testsupport::useSourceResources();
    reloadTables();
  }
  static void reloadTables() {
    gMgr().getBagManager()->reloadConfig();
    ItemConfig().reload();
    ItemTypeConfig().reload();
    QaConfig().reload();
  }
  static ItemManager& items() { return *gMgr().getItemManager(); }
  std::shared_ptr<GameState> file() const {
    return GameState::create(StateFileConfig::kDataXXTEAKey(), path(kItemConfigFileName),
                             StateFileConfig::kDataSecretKey());
  }
  // The item-table file as a previous run left it.
  void holdRows(const pf::Table& rows) { ASSERT_TRUE(file()->save({{"items", rows}, {"ver", ItemManager::getMaxVer(rows)}})); }
  // A file that does not exist gives nullopt without an attempt to load it. Tests that expect a
  // save call value(), which throws when there is none.
  std::optional<pf::Table> saved() const { return exists(path(kItemConfigFileName)) ? file()->load() : std::nullopt; }
  // A built-in table of these rows, in front of the shipped one.
  void shipRows(const pf::Table& rows) {
    std::filesystem::create_directories(shipped_.str() + "config");
    // The stream is a temporary and closes at the end of this statement, so the whole table is on
    // disk before the reload below reads it.
    std::ofstream(shipped_.str() + "config/ItemConfig.json") << rows.dump();
    pf::FileUtils::getInstance().addSearchPath(shipped_.str(), true);
    ItemConfig().reload();
  }

  testsupport::TempDir shipped_;
};

TEST_F(ItemCatalogueTest, AHeldTableOfTheBuiltInVersionIsKeptAndANewerBuiltInTableReplacesItWhole) {
  // The server once delivered 999, which the shipped table does not have.
  holdRows(pf::Table::array({row(101, 16, "金币"), row(999, 16, "服务器行")}));
  // The largest version sits in the middle, so taking the first or the last row's ver would give 3
  // or 1 instead of 15.
  ASSERT_EQ(ItemManager::getMaxVer(pf::Table::array({row(1, 3), row(2, 15), row(3, 1)})), 15);
  ASSERT_NE(items().getItemConfigDataWithId(999), nullptr) << "a tie keeps the file's rows";
  EXPECT_EQ(items().getItemConfigDataWithId(201), nullptr) << "nor does the tie add built-in rows";
  EXPECT_EQ(items().getItemConfigVer(), 16);
  // Well past the 0.1 s save delay, so a pending save would have rewritten the file by now.
  advance(0.5);
  EXPECT_EQ(saved()->at("items").size(), 2u) << "nothing to save";

  // Dropping the manager makes the next items() call load anew. The new built-in table has to be
  // in place before that call.
  gMgr().clearManager(kItemManagerPath);
  // Whole tables are compared by their highest ver: 17 beats the held 16, and row 201 comes along
  // although its own ver is just 1.
  shipRows(pf::Table::array({row(101, 17, "金币"), row(201, 1, "钻石")}));
  ASSERT_NE(items().getItemConfigDataWithId(201), nullptr);
  EXPECT_EQ(items().getItemConfigDataWithId(999), nullptr) << "even rows only the server had are gone";
  EXPECT_EQ(items().getItemConfigVer(), 17);
  advance(0.05);
  EXPECT_EQ(saved()->at("ver"), 16) << "not saved before 0.1 s";
  // 0.05 + 0.1 = 0.15 s since the load, now past the delay of 0.1 s.
  advance(0.1);
  const pf::Table written = saved().value();
  EXPECT_EQ(written.at("ver"), 17);
  EXPECT_EQ(written.at("items").size(), 2u);
  EXPECT_EQ(written.at("items")[1].at("id"), 201);
}

TEST_F(ItemCatalogueTest, TheShippedTableSeedsAnEmptyOrDamagedFile) {
  // The file exists but cannot be read as a state file, which has to end the same way as having no
  // rows at all.
  writeFile(path(kItemConfigFileName), "not a state file");
  const ItemDataPtr gold = items().getItemConfigDataWithId(101);
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->getName(), "金币");
  EXPECT_EQ(items().getItemConfigVer(), 16) << "the secret book's row is the newest shipped row";
  advance(0.2);
  // The save has replaced the damaged file with one that loads again.
  EXPECT_EQ(saved().value().at("ver"), 16);
}

TEST_F(ItemCatalogueTest, ServerRowsReplaceOnlyByANewerVersionAndNewIdsAreAppended) {
  holdRows(pf::Table::array({row(101, 16, "金币"), row(201, 3, "钻石")}));
  // Held across the update, to tell a rebuilt entry from one that was kept although its name is
  // the same.
  const ItemDataPtr before = items().getItemConfigDataWithId(101);
  // One row for each outcome: 16 against 16 is a tie, 2 against 3 is older, and 7777 is not in the
  // catalogue yet.
  items().updateItemConfig(pf::Table::array({row(101, 16, "同版本"), row(201, 2, "旧版本"), row(7777, 20, "新物品")}));
  const ItemDataPtr gold = items().getItemConfigDataWithId(101);
  EXPECT_EQ(gold->getName(), "金币") << "the same ver does not replace";
  EXPECT_NE(gold, before) << "the catalogue is built anew";
  EXPECT_EQ(items().getItemConfigDataWithId(201)->getName(), "钻石") << "an older ver does not replace";
  EXPECT_EQ(items().getItemConfigDataWithId(7777)->getName(), "新物品");
  EXPECT_EQ(items().getItemConfigVer(), 20);
  // The comparison is row by row: 4 beats the 3 of row 201, although the table as a whole already
  // stands at 20.
  items().updateItemConfig(pf::Table::array({row(201, 4, "钻石新")}));
  EXPECT_EQ(items().getItemConfigDataWithId(201)->getName(), "钻石新");
  // An empty update changes nothing; the file checked below still has its three rows and ver 20.
  items().updateItemConfig(pf::Table::array());
  advance(0.2);
  const pf::Table written = saved().value();
  ASSERT_EQ(written.at("items").size(), 3u);
  EXPECT_EQ(written.at("items")[2].at("id"), 7777) << "appended at the end";
  // A replaced row keeps its place: 201 is still second, with the appended 7777 behind it.
  EXPECT_EQ(written.at("items")[1].at("name"), "钻石新");
  EXPECT_EQ(written.at("ver"), 20);
}

// Reads the shipped tables, so the expected values change when those tables do. Slot, charm and
// buff text are not part of an item row as built by row() above.
TEST_F(ItemCatalogueTest, EntriesCarryTheirSlotCharmAndBuffFromTheBagTables) {
  const ItemDataPtr book = items().getItemConfigDataWithId(3301);
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->getType(), 33);
  EXPECT_EQ(book->getPartId(), 6) << "every secret book carries the first book slot";
  EXPECT_EQ(book->getPartName(), "秘籍");
  EXPECT_EQ(book->getEvaluation(), 330);
  EXPECT_EQ(book->getBuffInfo(), "下叫(听牌)时能看到胡牌番数");
  const ItemDataPtr cloth = items().getItemConfigDataWithId(3405);
  EXPECT_EQ(cloth->getPartId(), 4);
  EXPECT_EQ(cloth->getPartName(), "牌桌");
  const ItemDataPtr fragment = items().getItemConfigDataWithId(5301);
  // The slot is an empty optional and not 0, so a caller has to check it before use, whereas the
  // charm of such an item is a plain 0.
  EXPECT_EQ(fragment->getPartId(), std::nullopt) << "no slot takes a fragment";
  EXPECT_EQ(fragment->getEvaluation(), 0);
  EXPECT_EQ(fragment->getBuffInfo(), std::nullopt);
  EXPECT_EQ(items().getItemTypeDataWithId(53)->getName(), "碎片（秘籍）");
  EXPECT_EQ(items().getItemQualityDataWithId(5)->getColorData(), pf::Color3B(0xfc, 0x86, 0x04));
  EXPECT_EQ(items().getItemQualityDataWithId(5)->getFontColorData(), pf::Color3B(0x40, 0x18, 0x00));
}

}  // namespace
}  // namespace mj
