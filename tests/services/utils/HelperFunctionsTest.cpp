/*
 * Checks the helpers for weighted draws, file saving, record lists, loose table comparison, curved
 * moves and fitted names, each against small sets of cases. A scripted source installed as the
 * global random source makes draws predictable, and the fixture removes it after each test so it
 * cannot answer later ones. The file tests point the global file utilities at a temporary folder
 * and reset them on both sides.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <fstream>
#include <set>

#include "services/models/base/DataSchema.h"
#include "services/utils/FileFunctions.h"
#include "services/utils/LayoutFunctions.h"
#include "services/utils/NicknameFunctions.h"
#include "services/utils/RandomFunctions.h"
#include "services/utils/TableFunctions.h"
#include "platform/base/Random.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Node.h"
#include "platform/files/FileUtils.h"
#include "support/TempDir.h"

namespace mj {
namespace {

// Answers the draws from a script, so a test names the number each draw gives.
class ScriptedRandom : public pf::Random {
 public:
  explicit ScriptedRandom(std::deque<int> answers) : answers_(std::move(answers)) {}
  // The range is recorded before the answer is taken, so a test can also check the bounds asked
  // for. A script must hold an answer for each draw, because front() on an empty deque is
  // undefined.
  int next(int lo, int hi) override {
    ranges.push_back({lo, hi});
    int value = answers_.front();
    answers_.pop_front();
    return value;
  }
  std::vector<std::pair<int, int>> ranges;

 private:
  std::deque<int> answers_;
};

class RandomFunctions : public ::testing::Test {
 protected:
  void TearDown() override { pf::setRandom(nullptr); }
  std::shared_ptr<ScriptedRandom> script(std::deque<int> answers) {
    auto source = std::make_shared<ScriptedRandom>(std::move(answers));
    pf::setRandom(source);
    return source;
  }
};

TEST_F(RandomFunctions, WeightedIndexFollowsTheRunningSum) {
  struct Case {
    std::vector<long long> weights;
    std::optional<long long> total;
    int draw;
    WeightedIndex expected;
  };
  // The index counts from 1 and is the first whose running sum reaches the draw. For weights 2, 3,
  // 5 the sums are 2, 5, 10, so a draw of 6 gives 3. A given total of 0 counts as none.
  const std::vector<Case> cases = {
      {{0, 0, 5}, std::nullopt, 1, {3, 5}},
      {{0, 0, 5}, std::nullopt, 5, {3, 5}},
      {{1, 1}, 10, 3, {1, 10}},  // beyond the weights' sum: index 1
      {{1, 1}, 10, 2, {2, 10}},
      {{2, 3, 5}, 0, 6, {3, 10}},
  };
  for (const auto& c : cases) {
    auto source = script({c.draw});
    const WeightedIndex got = RandomWithWeight(c.weights, c.total);
    EXPECT_EQ(got.index, c.expected.index) << "draw " << c.draw;
    EXPECT_EQ(got.total, c.expected.total);
    EXPECT_EQ(source->ranges.front(), (std::pair<int, int>{1, static_cast<int>(c.expected.total)}));
  }
  // The last case's script is used up here, so an empty list must give index 0 without drawing.
  EXPECT_EQ(RandomWithWeight({}).index, 0);
  script({});
  EXPECT_EQ(RandomWithWeight({0, 0}).index, 1) << "a total of 0 draws nothing";
}

TEST_F(RandomFunctions, PercentAndWeightedKeys) {
  // A draw equal to the percentage passes and one above it fails. Both answers are then spent, so
  // the call without a percentage must not draw.
  script({30, 31});
  EXPECT_TRUE(RandomWithPro(30));
  EXPECT_FALSE(RandomWithPro(30));
  EXPECT_FALSE(RandomWithPro(std::nullopt));
  // The running sums are 3 for a and 5 for b, so a draw of 4 passes a and lands on b.
  script({4});
  const WeightedKey key = RandomWithWeightMap({{"a", 3}, {"b", 2}});
  EXPECT_EQ(key.key, "b");
  EXPECT_EQ(key.sum, 5);
  EXPECT_EQ(RandomWithWeightMap({{"a", 0}}).key, std::nullopt);
  EXPECT_EQ(RandomWithWeightMap(nullptr).sum, 0);
}

class FileFunctions : public ::testing::Test {
 protected:
  void SetUp() override {
    pf::FileUtils::reset();
    pf::FileUtils::getInstance().setWritablePath(dir.str() + "//");
  }
  void TearDown() override { pf::FileUtils::reset(); }
  std::string read(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  testsupport::TempDir dir;
};

TEST_F(FileFunctions, SavesTextTablesAndValues) {
  EXPECT_EQ(getFilePath("a.txt"), dir.path().string() + "/a.txt");
  struct Case {
    const char* name;
    pf::Table data;
    const char* expected;
  };
  // A text is written as it is, without JSON quotes or escapes; maps and lists become compact
  // JSON.
  const std::vector<Case> cases = {
      {"text.txt", "raw \"text\"", "raw \"text\""},
      {"map.json", {{"k", 1}}, "{\"k\":1}"},
      {"list.json", pf::Table::array({1, 2}), "[1,2]"},
      {"number.txt", 12, "12"},
      {"flag.txt", true, "true"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(saveConfigFile(c.name, c.data)) << c.name;
    EXPECT_EQ(read(getFilePath(c.name)), c.expected) << c.name;
  }
  const std::string full = (dir.path() / "download.bin").string();
  EXPECT_TRUE(saveFile(full, "bytes", false));
  EXPECT_EQ(read(full), "bytes");
  EXPECT_FALSE(saveFile("/proc/no-such-dir/x", "x", false)) << "a file that cannot be written";
}

class ItemRecord : public DataBase {
 public:
  static const DataSchema& schema() {
    static const DataSchema s = DataSchema("ItemRecord").add("itemId", &ItemRecord::itemId_).add("count", &ItemRecord::count_);
    return s;
  }
  const DataSchema& getSchema() const override { return schema(); }
  int getItemId() const { return itemId_; }
  int getCount() const { return count_; }

 private:
  int itemId_ = 0;
  int count_ = 0;
};

TEST(TableFunctions, RecordsFromListsAndMapsAndBack) {
  auto records = newList<ItemRecord>(pf::Table::array({{{"item_id", 101}, {"count", 5}}, 7, {{"count", 2}}}));
  ASSERT_TRUE(records.has_value());
  ASSERT_EQ(records->size(), 2u) << "an element that is not a table gives no record";
  EXPECT_EQ((*records)[0]->getItemId(), 101);
  EXPECT_EQ((*records)[1]->getCount(), 2);
  EXPECT_EQ(newList<ItemRecord>(pf::Table::array()), std::nullopt) << "an empty list gives nothing";
  EXPECT_EQ(newList<ItemRecord>(nullptr), std::nullopt);

  auto back = newTableList(records);
  ASSERT_TRUE(back.has_value());
  // The column was read from item_id but is written back under the schema's name, itemId.
  EXPECT_EQ((*back)[0]["itemId"], 101);
  EXPECT_EQ(newTableList(std::optional<std::vector<std::shared_ptr<ItemRecord>>>(std::vector<std::shared_ptr<ItemRecord>>{})),
            pf::Table::array());
  EXPECT_EQ(newTableList<ItemRecord>(std::nullopt), std::nullopt);

  auto map = newMap<ItemRecord>({{"gold", {{"item_id", 101}}}, {"bad", 3}});
  ASSERT_TRUE(map.has_value());
  EXPECT_EQ(map->size(), 1u);
  EXPECT_EQ(map->at("gold")->getItemId(), 101);
  // Unlike an empty list, an empty object gives a map, with no entries.
  EXPECT_EQ(newMap<ItemRecord>(pf::Table::object())->size(), 0u);
  EXPECT_EQ((*newTableMap(map))["gold"]["itemId"], 101);
}

TEST(TableFunctions, EqualComparesValuesLoosely) {
  struct Case {
    pf::Table a, b;
    bool expected;
  };
  // Sizes must match and each value must occur on the other side, but keys, order and repeats are
  // ignored: 1, 1, 2 equals 1, 2, 2. Nested tables do not match even with equal contents, and null
  // equals an empty list.
  const std::vector<Case> cases = {
      {pf::Table::array({1, 1, 2}), pf::Table::array({1, 2, 2}), true},
      {pf::Table::array({1, 2}), pf::Table::array({1, 2, 2}), false},
      {pf::Table::array({1, 2}), pf::Table::array({1, 3}), false},
      {{{"x", 1}, {"y", "a"}}, pf::Table::array({"a", 1}), true},
      {pf::Table::array({1.0}), pf::Table::array({1}), true},
      {pf::Table::array({pf::Table::array({1})}), pf::Table::array({pf::Table::array({1})}), false},
      {nullptr, pf::Table::array(), true},
      {5, pf::Table::array({5}), false},
  };
  for (const auto& c : cases) EXPECT_EQ(equal(c.a, c.b), c.expected) << c.a.dump() << " / " << c.b.dump();
}

TEST(LayoutFunctions, BezierMoveBendsBesideTheMidpoint) {
  struct Case {
    pf::Vec2 start, end;
    bool flip;
    pf::Vec2 control;
  };
  // The control point lies 150 from the midpoint, to the right of the direction of travel, and
  // flip puts it on the left. From (0, 0) to (300, 0) the midpoint is (150, 0), giving (150,
  // -150). The 150 does not shrink with the distance.
  const std::vector<Case> cases = {
      {{0, 0}, {300, 0}, false, {150, -150}},
      {{0, 0}, {300, 0}, true, {150, 150}},
      {{0, 0}, {0, 300}, false, {150, 150}},  // straight up: the control lies to the right
      {{50, 50}, {50, 50}, false, {50, -100}},  // no move: no direction, no NaN
  };
  for (const auto& c : cases) {
    auto node = pf::Node::create();
    node->setPosition(c.start);
    auto move = getBezierAnimate(c.start, c.end, 1.0f, c.flip);
    node->runAction(move);
    // The action has its target from runAction and is now set half-way by hand. In the first case
    // y is 0.75 * -150 = -112.5.
    move->update(0.5f);
    // Half-way along a curve with both control points at C: 0.125 P + 0.75 C + 0.125 Q.
    const pf::Vec2 p = node->getPosition();
    EXPECT_NEAR(p.x, 0.125f * c.start.x + 0.75f * c.control.x + 0.125f * c.end.x, 0.01f);
    EXPECT_NEAR(p.y, 0.125f * c.start.y + 0.75f * c.control.y + 0.125f * c.end.y, 0.01f);
  }
  // Without a duration the move runs at 300 units a second, so 500 takes about 1.67 seconds.
  EXPECT_FLOAT_EQ(getBezierAnimate({0, 0}, {300, 400})->getDuration(), 500.0f / 300.0f);
}

TEST(NicknameFunctions, FittedNamesStayWithinTheWidth) {
  const std::string name = "雀神无敌的麻将高手";
  const int full = getNicknameWidth(name, 24);
  ASSERT_GT(full, 100);
  EXPECT_EQ(getNicknameLabelString(full, name, 24), name);
  for (int width : {40, 72, 100, full - 1}) {
    const std::string cut = getNicknameLabelString(width, name, 24, true);
    EXPECT_LE(getNicknameWidth(cut, 24), width) << width;
    EXPECT_TRUE(cut.ends_with("...")) << cut;
    // A different size is needed here: results are kept by width, size and text, so size 24 would
    // return the dotted name just made.
    const std::string plain = getNicknameLabelString(width, name, 22, false);
    EXPECT_LE(getNicknameWidth(plain, 22), width) << width;
    EXPECT_TRUE(name.starts_with(plain)) << plain;
  }
  // The first result for a width, size and text is kept, whatever the flag of later calls.
  const std::string first = getNicknameLabelString(72, name, 24, true);
  EXPECT_EQ(getNicknameLabelString(72, name, 24, false), first);
}

}  // namespace
}  // namespace mj
