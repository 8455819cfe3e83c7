/*
 * Checks how DataTable turns JSON text into keyed rows and how DataTableHolder loads, keeps and
 * reloads such tables from files on the search paths. The first tests hand literal text to parse;
 * the fixture tests go through the holders, with FileUtils pointed at the source tree's res folder
 * or at a temporary one. Holders and search paths are state shared between tests, so a changed
 * path shows only after a reload or forgetAll, and the fixture restores both after each test.
 */
#include "services/configs/fromExcel/DataTable.h"

#include <gtest/gtest.h>

#include <fstream>

#include "services/configs/fromExcel/ActionConfig.h"
#include "services/configs/fromExcel/GameParamsConfig.h"
#include "platform/files/FileUtils.h"
#include "support/TempDir.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

// The id column is the key. Only items carries the extra false, and a row may leave it out; a row
// without name is refused.
const DataTable::Schema kSchema{"id",
                                {{"id", DataTable::Type::Integer},
                                 {"name", DataTable::Type::Text},
                                 {"items", DataTable::Type::List, false}}};

TEST(DataTable, MalformedRowsAreNamedByFileAndRow) {
  struct Case {
    std::string text;
    std::string error;
  };
  // Rows are counted from one, so a fault in the second element is reported as row 2, while a
  // fault of the whole text names the file alone. The 257 brackets go one level past the limit of
  // 256. The id 18446744073709551615 does not fit a signed 64-bit integer either, so the range
  // check has to cope with unsigned values too.
  const std::vector<Case> cases = {
      {"[{\"id\":1,\"name\":\"a\"},{\"id\":\"2\",\"name\":\"b\"}]",
       "config/T.json row 2: column \"id\" must be a whole number, found \"2\""},
      {"[{\"id\":1}]", "config/T.json row 1: column \"name\" is missing"},
      {"[{\"id\":1,\"name\":\"a\"},{\"id\":1,\"name\":\"b\"}]", "config/T.json row 2: key 1 appears twice"},
      {"[{\"id\":1,\"name\":\"a\",\"items\":5}]",
       "config/T.json row 1: column \"items\" must be a list, found 5"},
      {"[{\"id\":1,\"name\":\"a\"}, 7]", "config/T.json row 2: is not a map of columns"},
      {"{\"id\":1}", "config/T.json: not a list of rows"},
      {"[{\"id\":1,",
       "config/T.json: not valid JSON: parse error at line 1, column 10: syntax error while parsing object key - "
       "unexpected end of input; expected string literal"},
      {std::string(257, '['), "config/T.json: not valid JSON: nested more than 256 levels"},
      {"[{\"id\":18446744073709551615,\"name\":\"a\"}]",
       "config/T.json row 1: column \"id\" must be from -2147483648 to 2147483647, found 18446744073709551615"},
      {"[{\"id\":1,\"name\":{\"a\":[[[[1]]]]}}]",
       "config/T.json row 1: column \"name\" must be a text, found a map of 1"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(DataTable::parse("config/T.json", c.text, kSchema, error), std::nullopt) << c.text;
    EXPECT_EQ(error, c.error);
  }
}

TEST(DataTable, RowsKeepFileOrderAndAreFoundByKey) {
  std::string error;
  // Key 3 stands before key 1 in the text, so finding "c" at index 0 shows that rows are not
  // sorted by key.
  auto table = DataTable::parse("t", R"([{"id":3,"name":"c","x":1},{"id":1,"name":"a","items":[1]}])", kSchema, error);
  ASSERT_TRUE(table.has_value()) << error;
  ASSERT_EQ(table->rows().size(), 2u);
  EXPECT_EQ(table->rows()[0]["name"], "c");
  EXPECT_EQ(table->rows()[0]["x"], 1) << "columns outside the schema are kept";
  ASSERT_NE(table->find(1), nullptr);
  EXPECT_EQ((*table->find(1))["name"], "a");
  // An absent key gives a null pointer, not an empty row, so the result has to be checked before
  // it is dereferenced.
  EXPECT_EQ(table->find(2), nullptr);
}

class ShippedTables : public ::testing::Test {
 protected:
  void SetUp() override {
    pf::FileUtils::reset();
    pf::FileUtils::getInstance().setSearchPaths({std::string(MJ_SOURCE_DIR) + "/res/"});
    // A reload reads through the search paths of that moment, so it has to come after they are
    // set.
    ActionConfig().reload();
    GameParamsConfig().reload();
  }
  // The tables outlive the test: leave them holding the shipped rows.
  void TearDown() override {
    // A test may have put its temporary folder on the paths. They go back to res first, the
    // reloads then read the shipped files, and FileUtils is reset last because the reloads still
    // need the paths.
    pf::FileUtils::getInstance().setSearchPaths({std::string(MJ_SOURCE_DIR) + "/res/"});
    ActionConfig().reload();
    GameParamsConfig().reload();
    pf::FileUtils::reset();
  }
  // Puts a table file into the temporary folder and has that folder searched ahead of res. No
  // holder is reloaded here: rows already read stay in use until the test calls reload.
  void writeUpdate(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(update.path() / "config");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything can read it.
    std::ofstream(update.path() / "config" / name) << text;
    pf::FileUtils::getInstance().addSearchPath(update.str(), true);
  }
  testsupport::TempDir update;
};

TEST_F(ShippedTables, ActionCatalogueAndGameParameters) {
  EXPECT_EQ(ActionConfig().get().rows().size(), 34u);
  EXPECT_EQ(actionName(1), "enter the home screen");
  EXPECT_EQ(actionName(34), "open the window of the phone-credit prizes");
  EXPECT_EQ(actionName(35), std::nullopt);
  EXPECT_EQ(getParamValue("payInterval", 20), 20);
  EXPECT_EQ(getParamValue("boxTaskGoldMaxK"), 1.1);
  EXPECT_EQ(getParamValue("defaultRoomId", 5031), 5031);
  EXPECT_EQ(getParamValue("arenaIntroduce", ""), "") << "not in the table: the default";
  EXPECT_TRUE(GameParamsConfig().getLastError().empty());
}

TEST_F(ShippedTables, AResourceUpdateReplacesATableAndABrokenOneKeepsTheLastGoodRows) {
  writeUpdate("ActionConfig.json", R"([{"id":1,"name":"home"}])");
  EXPECT_EQ(actionName(1), "enter the home screen") << "parsed once";
  ActionConfig().reload();
  EXPECT_EQ(actionName(1), "home");
  // A reload replaces the whole table and merges nothing: id 2 is in the shipped rows but not in
  // the update, so it is gone.
  EXPECT_EQ(actionName(2), std::nullopt);

  // The first row is good and the second lacks its key. One bad row refuses the whole file, so the
  // error names row 2 while lookups go on answering from the previous reload.
  writeUpdate("ActionConfig.json", R"([{"id":1,"name":"home"},{"name":"no id"}])");
  ActionConfig().reload();
  EXPECT_EQ(ActionConfig().getLastError(), "config/ActionConfig.json row 2: column \"id\" is missing");
  EXPECT_EQ(actionName(1), "home");
}

TEST_F(ShippedTables, AMissingTableIsEmptyAndSaysSo) {
  DataTableHolder missing("config/NoSuchConfig.json", kSchema);
  EXPECT_TRUE(missing.get().rows().empty());
  EXPECT_EQ(missing.getLastError(), "config/NoSuchConfig.json: not found in the search paths");
}

// A table read while its file is not on the search paths stays empty for the program; forgetting
// every table, as a fresh start of the program, reads each one again at its next use, through the
// search paths of that moment, and drops a replaced table's rows.
TEST_F(ShippedTables, ForgottenTablesAreReadAgainThroughTheSearchPathsOfTheirNextUse) {
  // Constructing a holder reads nothing; the first get does. That is why the change of paths on
  // the next line decides what this one finds, although res is still set here.
  DataTableHolder early("config/ActionConfig.json", {"id", {{"id", DataTable::Type::Integer}}});
  pf::FileUtils::getInstance().setSearchPaths({update.str()});
  EXPECT_TRUE(early.get().rows().empty()) << "read before the resources are found";
  writeUpdate("ActionConfig.json", R"([{"id":1,"name":"home"}])");
  ActionConfig().reload();
  EXPECT_EQ(actionName(1), "home");
  pf::FileUtils::getInstance().setSearchPaths({std::string(MJ_SOURCE_DIR) + "/res/"});
  EXPECT_TRUE(early.get().rows().empty()) << "kept as first read";
  // Drops both the empty result kept by early and the one-row update kept by ActionConfig. Each is
  // read again at its next use, now through res, which gives 34 rows and the shipped name.
  DataTableHolder::forgetAll();
  EXPECT_EQ(early.get().rows().size(), 34u);
  EXPECT_EQ(actionName(1), "enter the home screen");
  EXPECT_TRUE(early.getLastError().empty());
}

}  // namespace
}  // namespace mj
