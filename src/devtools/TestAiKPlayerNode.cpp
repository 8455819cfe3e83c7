/*
 * Lays out one seat's parameter boxes and fills them from a Table. The row lists below drive both
 * steps: build creates a box for each title, and setParamsValue finds it again by that title and
 * writes the value stored under the row's key. create must run build before the node is used, as
 * filling assumes that the boxes exist.
 */
#include "devtools/TestAiKPlayerNode.h"

#include <cmath>
#include <cstdio>

#include "services/utils/Log.h"

namespace mj {

namespace {
// The title is both the visible caption and the key into boxes_, so titles must differ within a
// panel; key names the field in the parameter table.
struct LeftRow {
  const char* title;
  const char* key;
};
const LeftRow kWeightRows[] = {{"极好牌", "bestDrawWeight"},
                               {"好牌", "goodDrawWeight"},
                               {"中牌", "normalDrawWeight"},
                               {"差牌", "badDrawWeight"},
                               {"随机", "randomDrawWeight"}};
const LeftRow kRobotRows[] = {{"必加倍", "maxPointDouble"}, {"必胡牌", "minPointWin"}, {"加倍率", "doublePro"}};
const LeftRow kRightRows[] = {{"AI级别", "level"}, {"k", "k"}, {"1级摸牌", "bestDrawPro"}, {"1级自摸", "bestDrawWinPro"}};
constexpr int kRobotPanel = 2;
}  // namespace

TestAiKPlayerNodePtr TestAiKPlayerNode::create(int index) {
  auto node = NodeBase::create<TestAiKPlayerNode>(index);
  node->build();
  return node;
}

TestInputRow TestAiKPlayerNode::newInput(const std::string& title, float width, const std::string& text) {
  return TestLayerBase::newInput(title, width, text);
}

void TestAiKPlayerNode::build() {
  int row = 0;
  for (const LeftRow& r : kWeightRows) addRow(r.title, 110, 0, row++);
  if (index_ == kRobotPanel) {
    // The row count carries on, so the robot rows take places 5 to 7 below the five weights. The
    // right column then starts again at 0.
    for (const LeftRow& r : kRobotRows) addRow(r.title, 132, 22, row++);
  }
  row = 0;
  for (const LeftRow& r : kRightRows) addRow(r.title, 44, 150, row++);
}

void TestAiKPlayerNode::addRow(const std::string& title, float width, float rightEdge, int row) {
  TestInputRow input = newInput(title, width);
  // Anchored at the right edge, so rows with captions of different lengths line up on rightEdge.
  // Row 0 sits at y 100, row 4 at -76 and row 7 at -208.
  input.node->setAnchorPoint(pf::Vec2(1, 0.5f));
  input.node->setPosition(rightEdge, kTopRow - kRowGap * static_cast<float>(row));
  addChild(input.node);
  boxes_[title] = input.input;
}

pf::EditBoxPtr TestAiKPlayerNode::getBox(const std::string& title) const {
  auto found = boxes_.find(title);
  return found == boxes_.end() ? nullptr : found->second;
}

std::string TestAiKPlayerNode::valueText(const pf::Table& value) {
  if (value.is_null()) return "nil";
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  if (value.is_number()) {
    const double number = value.get<double>();
    // Whole doubles print without a fraction, so 3.0 becomes "3" and 0.25 stays "0.25". The 1e15
    // limit keeps the cast within range; infinity and larger values go on to "%g".
    if (std::floor(number) == number && std::fabs(number) < 1e15) return std::to_string(static_cast<long long>(number));
    char text[32];
    std::snprintf(text, sizeof text, "%g", number);
    return text;
  }
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

// A key found only in the first table, with value 3, gives "3/nil".
std::string TestAiKPlayerNode::beforeAfter(const pf::Table& params, const char* key) {
  const auto at = [&](const char* row) {
    const pf::Table* table = params.is_object() && params.contains(row) ? &params[row] : nullptr;
    return table && table->is_object() && table->contains(key) ? valueText((*table)[key]) : std::string("nil");
  };
  return at("beforeTing") + "/" + at("afterTing");
}

void TestAiKPlayerNode::setParamsValue(const std::optional<pf::Table>& params) {
  if (!params || !params->is_object()) return;
  printInfo("TestAiKPlayerNode %d: %s", index_, params->dump().c_str());
  for (const LeftRow& r : kWeightRows) boxes_[r.title]->setText(beforeAfter(*params, r.key));
  // Must match the condition in build: on another panel the lookup would insert a null box and
  // then use it.
  if (index_ == kRobotPanel) {
    for (const LeftRow& r : kRobotRows) boxes_[r.title]->setText(beforeAfter(*params, r.key));
  }
  for (const LeftRow& r : kRightRows) {
    boxes_[r.title]->setText(valueText(params->contains(r.key) ? (*params)[r.key] : pf::Table()));
  }
}

}  // namespace mj
