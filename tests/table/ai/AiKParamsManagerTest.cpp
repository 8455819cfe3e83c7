/*
 * Each refusal case writes one bad table into a temporary folder that shadows the shipped one,
 * resets the manager so that it reads the file, and checks both the fallback value and the logged
 * reason. The order matters: folder, file, search path, reset, log capture, and only then the
 * query that loads the table. The second test runs the shipped tables through the same manager and
 * expects no refusal line. The fixture resets the manager and the search paths around each test.
 */
#include "table/ai/AiKParamsManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "services/configs/IdConfig.h"
#include "table/ai/AiFixture.h"
#include "rules/mahjongLogic/RulesLogFile.h"
#include "support/TempDir.h"

namespace mj::aitest {
namespace {

// A table of the wrong types or ranges counts as missing: its file and row and the refused column
// are logged, and the neutral values stay in force.
TEST_F(AiTablesTest, TablesWithWrongTypesOrRangesAreRefusedByFileRowAndColumn) {
  // Rows are compared through their table form, so every column must be neutral, not just the one
  // the case breaks.
  auto neutralRobot = [] {
    return tables().getRobotRow("RobotAiKConfig20", 0)->toTable() == KParamsData::neutral()->toTable();
  };
  auto neutralPlayer = [] {
    return tables().getPlayerRow("PlayerAiKConfig20", 0)->toTable() == PlayerKParamsData::neutral()->toTable();
  };
  // Four zero weights stand for a refused table. The case with weights 20 and -5 expects zeros
  // too, so one bad row also discards the good row before it.
  auto noCardLevels = [] { return tables().getCardLevelWeights("CardLevelConfig20") == std::vector<int>(4, 0); };
  auto noThreshold = [] { return !tables().getPphCount(5, k2SingleHall).has_value(); };
  struct Case {
    const char* file;
    const char* rows;
    std::function<bool()> refused;
    const char* line;
  };
  // Rows count from 1 in the messages. The huge numbers check that a value is judged before it is
  // narrowed to an int. In the last dealIdWeight case each 900000 is within range, but together
  // they make 1800000, over the limit of 1000000.
  const std::vector<Case> cases = {
      {"CardLevelConfig20", R"([{"id": 1, "weight": 3000000000}])", noCardLevels,
       "row 1: column \"weight\" must be from 0 to 1000000, found 3000000000"},
      {"CardLevelConfig20", R"([{"id": 1, "weight": 20}, {"id": 2, "weight": -5}])", noCardLevels,
       "row 2: column \"weight\" must be from 0 to 1000000, found -5"},
      {"CardLevelConfig20", R"([{"id": 18446744073709551615, "weight": 1}])", noCardLevels,
       "row 1: column \"id\" must be from 1 to 4, found 18446744073709551615"},
      {"RobotAiKConfig20", R"([{"k": 0, "bestDrawWeight": "lots"}])", neutralRobot,
       "row 1: column \"bestDrawWeight\" must be a whole number, found \"lots\""},
      {"RobotAiKConfig20", R"([{"k": 0, "doublePro": 101}])", neutralRobot,
       "row 1: column \"doublePro\" must be from 0 to 100, found 101"},
      {"RobotAiKConfig20", R"([{"k": 0.5}])", neutralRobot, "row 1: column \"k\" must be a whole number, found 0.5"},
      {"PlayerAiKConfig20", R"([{"k": 0, "dealIdWeight": {"21": -1}}])", neutralPlayer,
       "row 1: column \"dealIdWeight\" entry \"21\" must be from 0 to 1000000, found -1"},
      {"PlayerAiKConfig20", R"([{"k": 0, "dealIdWeight": {"x": 5}}])", neutralPlayer,
       "row 1: column \"dealIdWeight\" has a deal id that is not a whole number: \"x\""},
      {"PlayerAiKConfig20", R"([{"k": 0, "dealIdWeight": {"1": 900000, "2": 900000}}])", neutralPlayer,
       "row 1: column \"dealIdWeight\" weights add up to more than 1000000"},
      {"SpecialPointPphConfig", R"([{"count": 5, "two": 1.5}])", noThreshold,
       "row 1: column \"two\" must be a whole number, found 1.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    testsupport::TempDir update;
    std::filesystem::create_directories(update.path() / "ai");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the manager can read it.
    std::ofstream(update.path() / "ai" / (std::string(c.file) + ".json")) << c.rows;
    pf::FileUtils::getInstance().addSearchPath(update.str() + "/", true);
    // Without this reset the tables read for the previous case could answer instead of the new
    // file.
    AiKParamsManager::reset();
    testing::RulesLogFile log;
    EXPECT_TRUE(c.refused());
    const std::string expected = std::string("AiKParamsManager ai/") + c.file + ".json " + c.line;
    bool found = false;
    for (const std::string& line : log.lines()) found = found || line.find(expected) != std::string::npos;
    EXPECT_TRUE(found) << expected;
    // The search paths are rebuilt before the temporary folder goes out of scope, so the next case
    // starts from the shipped tables alone.
    pf::FileUtils::reset();
    testsupport::useSourceResources();
  }
}

TEST_F(AiTablesTest, TheShippedTablesPassTheirChecks) {
  // The capture starts before the first query, because a refusal is logged when the table is read.
  testing::RulesLogFile log;
  for (const char* hall : {"20", "205", "206", "30", "31"}) {
    for (const char* kind : {"RobotAiKConfig", "RobotAiKTingConfig", "PlayerAiKConfig", "PlayerAiKTingConfig"}) {
      EXPECT_FALSE(tables().getKTable(kind + std::string(hall)).empty()) << kind << hall;
    }
    EXPECT_NE(tables().getCardLevelWeights("CardLevelConfig" + std::string(hall)), std::vector<int>(4, 0)) << hall;
  }
  EXPECT_FALSE(tables().getPphDict().empty());
  EXPECT_FALSE(tables().getQdzDict().empty());
  EXPECT_FALSE(tables().getQysDict().empty());
  // No table refused (its file named) and no table missing; the luck line's own lines may appear.
  for (const std::string& line : log.lines()) {
    // This is the prefix that the refusal test expects in front of a file name.
    EXPECT_EQ(line.find("AiKParamsManager ai/"), std::string::npos) << line;
    EXPECT_EQ(line.find("AiKParamsManager error"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace mj::aitest
