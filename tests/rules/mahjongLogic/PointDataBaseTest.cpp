/*
 * Follows the scoring patterns from their JSON table to a hand's total. Rows are parsed into
 * PointRow values, looked up by id, turned into pattern records, and finally filtered by their
 * exclusions and summed by the calculator. Several tests pin values of the real table, so an edit
 * to that data has to be matched here. Reading the table depends on the binding in
 * MjResourceReader, which is shared state: the test that clears it also sets it again.
 */
#include <gtest/gtest.h>

#include <set>

#include "rules/mahjongLogic/MjData.h"
#include "rules/mahjongLogic/MjPointConfig.h"
#include "rules/mahjongLogic/MjResourceReader.h"
#include "rules/mahjongLogic/PointDataBase.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mahjongLogic/RulesLogLines.h"
#include "rules/mahjongLogic/RulesSearchPaths.h"
#include "rules/mjGuoBiao/GuoBiaoMjCalculate.h"
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {
namespace {

// An id must equal its position plus one, so a row inserted in the middle fails here until the
// later ids move along. Exclusion lists may not name an unknown id, the row itself, or the same id
// twice.
TEST(MjPointConfig, NinetyTwoRowsInIdOrderWithValidExclusions) {
  const auto& rows = MjPointConfig::getRows();
  ASSERT_EQ(rows.size(), 92u);
  GuoBiaoMjCalculate calculate;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PointRow& row = rows[i];
    SCOPED_TRACE(row.id);
    EXPECT_EQ(row.id, static_cast<int>(i) + 1);
    EXPECT_TRUE(row.point && *row.point > 0);
    EXPECT_FALSE(row.name.empty());
    EXPECT_FALSE(row.desc.empty());
    std::set<int> seen;
    for (int id : row.mutex) {
      EXPECT_TRUE(id >= 1 && id <= kPointIdCount && id != row.id) << id;
      EXPECT_TRUE(seen.insert(id).second) << "repeated " << id;
    }
    // Every id has its pattern class, made with its own id.
    auto pattern = calculate.getPointDataWithId(row.id);
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(pattern->getId(), row.id);
    EXPECT_EQ(pattern->getName(), row.name);
  }
}

// Without a binding, load gives an empty table rather than failing, and it reads anew on the next
// call. The binding has to be restored before the test ends, because other code in the process
// that loads the table would otherwise get no rows.
TEST(MjPointConfig, TheTableIsReadAlongTheBoundSearchPathsOnly) {
  MjResourceReader::bind(nullptr);
  EXPECT_TRUE(MjPointConfig::load().empty());
  testing::RulesSearchPaths::useSourceResources();
  EXPECT_EQ(MjPointConfig::load().size(), 92u);
}

// Of five entries two survive: the one without an id and the two that are not maps are dropped.
// Within a kept row, the text in the exclusion list is skipped, leaving 1 and 5. A missing point
// stays unset instead of becoming 0, and a missing isTwo counts as true.
TEST(MjPointConfig, ParsingKeepsWhatARowHas) {
  auto rows = MjPointConfig::parseRows(pf::Table::parse(R"([
    {"id": 3, "name": "x", "point": 2, "mutex": [1, "a", 5], "isTwo": false},
    {"id": 4, "name": "no points"},
    {"name": "no id"}, 7, "text"
  ])"));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].point, 2);
  EXPECT_EQ(rows[0].mutex, (std::vector<int>{1, 5}));
  EXPECT_FALSE(rows[0].isTwo);
  EXPECT_TRUE(rows[0].demo.is_null());
  EXPECT_FALSE(rows[1].point.has_value());
  EXPECT_TRUE(rows[1].isTwo);
  EXPECT_TRUE(MjPointConfig::parseRows(pf::Table::object()).empty());
}

// The large numbers guard against narrowing before the range check: 4294967297 cut to 32 bits
// would be 1, a valid id, and 3000000000 does not fit a signed 32-bit int. Messages must therefore
// show the number as written. A bad column refuses the whole row, whereas a bad exclusion entry is
// dropped by itself.
TEST(MjPointConfig, RowsOfTheWrongTypeOrOutOfRangeAreRefusedByRowAndField) {
  struct Case {
    const char* row;
    const char* line;
  };
  const Case cases[] = {
      {R"({"id": 1, "name": 5})", "column \"name\" must be a text, found 5: row refused"},
      {R"({"id": 1, "isTwo": "yes"})", "column \"isTwo\" must be true or false, found \"yes\": row refused"},
      {R"({"id": 18446744073709551615})",
       "column \"id\" must be from 1 to 999, found 18446744073709551615: row refused"},
      {R"({"id": -1})", "column \"id\" must be from 1 to 999, found -1: row refused"},
      {R"({"id": 2147483647})", "column \"id\" must be from 1 to 999, found 2147483647: row refused"},
      {R"({"id": 1, "point": 3000000000})", "column \"point\" must be from 0 to 10000, found 3000000000: row refused"},
      {R"({"id": 1, "point": "8"})", "column \"point\" must be a whole number, found \"8\": row refused"},
      {R"({"id": 1, "desc": [[["deep"]]]})", "column \"desc\" must be a text, found a list of 1: row refused"},
      {R"({"id": 1, "help": {"a": 1}})", "column \"help\" must be a text, found a map of 1: row refused"},
      {R"({"id": 1, "mutex": 3})", "column \"mutex\" must be a list, found 3: row refused"},
      {R"({"id": 1, "demo": "hand"})", "column \"demo\" must be a map, found \"hand\": row refused"},
      {R"({"name": "no id"})", "column \"id\" is missing: row refused"},
      {R"(7)", "is not a map of columns: row refused"},
      {R"({"id": 1, "mutex": [2, 4294967297]})",
       "column \"mutex\" entry must be from 1 to 999, found 4294967297: entry dropped"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // The log has to exist before parsing starts, and a fresh one per case keeps the count at one
    // line.
    testing::RulesLogLines log;
    // The good row comes first, so the tested row is the second entry and the message counts rows
    // from 1.
    const std::vector<PointRow> rows =
        MjPointConfig::parseRows(pf::Table::parse(std::string(R"([{"id": 90, "name": "good"}, )") + c.row + "]"));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].name, "good") << "the other rows stay";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], std::string("INFO] MjPointConfig: scoring/MjPointConfig.json row 2: ") + c.line);
  }
}

// Exclusion lists are compared in order, so they must come through parsing in the order of the
// table; 15, 21, 20 is not sorted.
TEST(MjPointConfig, TheGivenRows) {
  struct Case {
    int id;
    const char* name;
    int point;
    bool isTwo;
    std::vector<int> mutex;
  };
  const Case cases[] = {
      {SPECIAL_SEVEN_PAIRS, "七星参北斗", 168, true, {15, 21, 20, 29, 65, 71, 88, 64}},
      {BIG_FOUR_WINDS, "大四喜", 88, true, {27, 56, 26, 57, 82}},
      {BIG_THREE_DRAGONS, "大三元", 88, true, {68, 63, 82}},
      {ALL_GREEN, "绿一色", 88, false, {84}},
      {NINE_GATE, "九莲宝灯", 88, true, {32, 84, 85, 65, 71, 82}},
      {FOUR_GANGS, "四杠子", 88, true, {23, 62, 66, 83, 76, 88, 57}},
      // A wind ke beside the little three dragons keeps its ke of terminals or honours.
      {LITTLE_THREE_DRAGONS, "小三元", 64, true, {68, 63}},
      {SEVEN_PAIRS, "七对", 24, true, {65, 71, 88}},
      {CHICKEN_HAND, "无番和", 8, true, {}},
      {CARD_HOG, "四归一", 2, true, {}},
      {JIANG258, "二五八将", 1, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const PointRow* row = PointDataBase::getConfigWithId(c.id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name, c.name);
    EXPECT_EQ(row->point, c.point);
    EXPECT_EQ(row->isTwo, c.isTwo);
    EXPECT_EQ(row->mutex, c.mutex);
  }
  const PointRow* gates = PointDataBase::getConfigWithId(NINE_GATE);
  EXPECT_EQ(gates->help, "由一种花色序数牌按1112345678999组成的特定牌型。");
  // An absent help text stays unset, which keeps it distinct from a text that is present but
  // blank.
  EXPECT_FALSE(PointDataBase::getConfigWithId(ALL_GREEN)->help.has_value());
  EXPECT_EQ(PointDataBase::getConfigWithId(BIG_FOUR_WINDS)->demo["pair"][1]["action"], 9);
}

TEST(PointDataBase, RecordsFromRows) {
  auto record = GuoBiaoPointDataBase::create(BIG_FOUR_WINDS);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->getId(), 2);
  EXPECT_EQ(record->getPoint(), 88);
  EXPECT_EQ(record->getDesc(), "由东南西北4副风刻（杠）和1对将牌组成的和牌。");
  EXPECT_EQ(record->getMutex(), (std::vector<int>{27, 56, 26, 57, 82}));
  EXPECT_EQ(record->getDemo()["hand"].size(), 8u);
  // The table form carries just the id and name, so points and exclusions have to be looked up
  // again from the id.
  EXPECT_EQ(record->toTable(), (pf::Table{{"id", 2}, {"name", "大四喜"}}));
  // Points are padded to three places and the id to two, which keeps listed records in columns.
  EXPECT_EQ(record->tostring(), " 88番 |  2 | 大四喜");
  EXPECT_FALSE(record->isMatch(*std::make_shared<MjData>()));  // a bare record matches nothing

  // Ids run from 1 to 92, and create returns null on either side. The constructor used below has
  // no way to refuse, so it leaves a record with id 0 that setters can still fill.
  EXPECT_EQ(GuoBiaoPointDataBase::create(0), nullptr);
  EXPECT_EQ(GuoBiaoPointDataBase::create(93), nullptr);
  EXPECT_EQ(PointDataBase::create(93), nullptr);
  PointDataBase missing(93);  // a missing row leaves every field unset
  EXPECT_EQ(missing.getId(), 0);
  EXPECT_EQ(missing.getPoint(), 0);
  EXPECT_TRUE(missing.getName().empty());

  missing.setName("测试");
  missing.setPoint(3);
  EXPECT_EQ(missing.tostring(), "  3番 |  0 | 测试");
}

TEST(PointDataBase, RemovingExclusions) {
  // Test order 27, 56, 56, 30, 82: the stack holds them with the next one to test at the back.
  std::vector<std::shared_ptr<GuoBiaoPointDataBase>> patterns;
  // The candidates are raw pointers, so this vector must keep the records alive for as long as the
  // stack is used.
  for (int id : {27, 56, 56, 30, 82}) patterns.push_back(GuoBiaoPointDataBase::create(id));
  GuoBiaoPointDataBase::Candidates candidates;
  for (auto it = patterns.rbegin(); it != patterns.rend(); ++it) candidates.push_back(it->get());
  // The excluded ids are 27, 56, 26, 57 and 82; 26 and 57 are not in the stack and change nothing.
  // What stays is 30 and the second 56. Comparing pointers rather than ids shows which of the two
  // equal 56 records was left.
  GuoBiaoPointDataBase::create(BIG_FOUR_WINDS)->removeMutexFromList(candidates);
  // The first of each excluded id in test order goes: 27, the first 56 and 82.
  EXPECT_EQ(candidates, (GuoBiaoPointDataBase::Candidates{patterns[3].get(), patterns[2].get()}));

  GuoBiaoPointDataBase::Candidates none;
  GuoBiaoPointDataBase::create(BIG_FOUR_WINDS)->removeMutexFromList(none);
  EXPECT_TRUE(none.empty());
  GuoBiaoPointDataBase::create(CHICKEN_HAND)->removeMutexFromList(candidates);
  EXPECT_EQ(candidates.size(), 2u);
}

// A pattern scored twice counts twice: 2 for CARD_HOG, 1 for SELF_DRAW and 2 again make 5. A null
// list is accepted and gives no ids and a total of 0.
TEST(MjCalculate, AllPointIdsKeepRepeats) {
  PointDataList list{GuoBiaoPointDataBase::create(CARD_HOG), GuoBiaoPointDataBase::create(SELF_DRAW),
                     GuoBiaoPointDataBase::create(CARD_HOG)};
  EXPECT_EQ(MjCalculate::getAllPointId(&list), (std::vector<int>{73, 89, 73}));
  EXPECT_TRUE(MjCalculate::getAllPointId(nullptr).empty());
  PointDataList empty;
  EXPECT_TRUE(MjCalculate::getAllPointId(&empty).empty());
  GuoBiaoMjCalculate calculate;
  EXPECT_EQ(calculate.calulateAllPoint(&list), 5);
  EXPECT_EQ(calculate.calulateAllPoint(nullptr), 0);
  EXPECT_EQ(calculate.getPointDataWithName(""), nullptr);
  EXPECT_EQ(calculate.getPointDataWithName("NoSuchPattern"), nullptr);
  // The lookup name is the English pattern name, not the Chinese one returned by getName. Unknown
  // names and ids give null.
  EXPECT_EQ(calculate.getPointDataWithName("BigFourWinds")->getId(), BIG_FOUR_WINDS);
  EXPECT_EQ(calculate.getPointDataWithId(0), nullptr);
  // The family-free base finds nothing.
  MjCalculate base;
  EXPECT_EQ(base.getPointDataWithId(BIG_FOUR_WINDS), nullptr);
  EXPECT_FALSE(base.calulate(nullptr).has_value());
}

}  // namespace
}  // namespace mj
