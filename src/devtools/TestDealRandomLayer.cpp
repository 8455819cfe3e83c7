/*
 * Runs the luck manager many times with typed-in weights and compares the observed deal and AI
 * level frequencies with the configured ones. start reads the boxes into inputs_, resets the
 * counters and schedules tick. Each tick makes one set of AI parameters, adds it to counts_ and
 * rewrites the result lines, so the screen follows the pass. The pass ends through stop, when the
 * number of steps is reached, when a new pass starts or when the window closes.
 */
#include "devtools/TestDealRandomLayer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/base/Random.h"
#include "platform/engine/Director.h"
#include "services/ManagerRegistry.h"
#include "services/models/room/RoomManager.h"
#include "services/utils/GameState.h"
#include "services/utils/VKData.h"
#include "table/ai/AiKParamsManager.h"

namespace mj {

namespace {
constexpr float kRowGap = 60;
constexpr float kBoxWidth = 70;
// resultText gives exactly this many lines, counting its two blank ones; showResult drops any line
// beyond them.
constexpr int kResultLines = 11;
constexpr float kLineHeight = 24;

struct RowSpec {
  std::vector<const char*> titles;
  std::vector<const char*> defaults;
};
// The boxes are stored in this order, and readInputs finds them by index: 0 to 3 the general
// values, 4 to 6 the QK weights, 7 to 10 the robot weights, 11 to 14 the player weights. Moving,
// adding or removing a title here means changing those ranges too.
const RowSpec kRows[] = {
    {{"K值", "QK", "玩法Id", "随机次数"}, {"0", "0", "10", "100"}},
    {{"QK: 机器A1", "机器A2", "机器A3"}, {"0", "0", "0"}},
    {{"节奏: 机器不发牌", "机器A1", "机器A2", "机器A3"}, {"0", "0", "0", "0"}},
    {{"节奏: 玩家不发牌", "玩家A1", "玩家A2", "玩家A3"}, {"0", "0", "0", "0"}},
};

// The whole text must be a finite number. "12" gives 12, while "12a", "inf" and an empty box give
// 0.
double numberOf(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  return text.empty() || !end || *end != '\0' || !std::isfinite(value) ? 0 : value;
}

// Pairs ids and weights by place and stops at the shorter list. Ids {11, 12, 13} with weights {5,
// 0, 1} give {"11": 5, "12": 0, "13": 1}.
pf::Table weightMap(const std::vector<int>& ids, const std::vector<double>& weights) {
  pf::Table map = pf::Table::object();
  for (std::size_t i = 0; i < ids.size() && i < weights.size(); ++i) map[std::to_string(ids[i])] = weights[i];
  return map;
}

// Looks the id up under its decimal text, the key form weightMap also writes. A missing or
// non-numeric entry weighs 0.
double rowWeight(const pf::Table& weights, int id) {
  if (!weights.is_object()) return 0;
  auto found = weights.find(std::to_string(id));
  return found != weights.end() && found->is_number() ? found->get<double>() : 0;
}

int intAt(const pf::Table& table, const char* key) {
  auto found = table.is_object() ? table.find(key) : table.end();
  return table.is_object() && found != table.end() && found->is_number() ? found->get<int>() : 0;
}

// Fills the "%d" marks from left to right. The search can restart at the beginning each time
// because an inserted number never contains a mark. Surplus values are ignored, and surplus marks
// stay in the text.
std::string format(const char* pattern, std::initializer_list<long long> values) {
  std::string text = pattern;
  for (long long value : values) {
    const auto at = text.find("%d");
    if (at == std::string::npos) break;
    text.replace(at, 2, std::to_string(value));
  }
  return text;
}
}  // namespace

std::shared_ptr<TestDealRandomLayer> TestDealRandomLayer::create() { return TestLayerBase::make<TestDealRandomLayer>(); }

void TestDealRandomLayer::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  float y = screen.height - 60;
  for (const RowSpec& spec : kRows) {
    float x = 20;
    for (std::size_t i = 0; i < spec.titles.size(); ++i) {
      TestInputRow row = newInput(spec.titles[i], kBoxWidth, spec.defaults[i]);
      row.node->setAnchorPoint(pf::Vec2(0, 0.5f));
      row.node->setPosition(x, y);
      addChild(row.node, 2);
      boxes_.push_back(row.input);
      // The next box starts after the real width of this one, so titles of different length do not
      // overlap.
      x += row.node->getContentSize().width + 20;
    }
    y -= kRowGap;
  }
  startButton_ = getButton(kStartTitle, 36);
  startButton_->setPosition(screen.width / 2, y);
  std::weak_ptr<TestDealRandomLayer> weak = std::static_pointer_cast<TestDealRandomLayer>(shared_from_this());
  startButton_->setClickedListener([weak](VKButton&, bool) {
    if (auto self = weak.lock()) self->start();
  });
  addChild(startButton_, 2);
  for (int i = 0; i < kResultLines; ++i) {
    auto line = pf::Text::create(i == 0 ? kNoResult : "", "", 20);
    line->setTextColor(pf::Color4B(255, 255, 255, 255));
    line->setAnchorPoint(pf::Vec2(0, 1));
    line->setPosition(20, y - 40 - static_cast<float>(i) * kLineHeight);
    addChild(line, 2);
    resultLines_.push_back(line);
  }
}

void TestDealRandomLayer::readInputs() {
  std::vector<double> values;
  for (const auto& box : boxes_) values.push_back(numberOf(box->getText()));
  // Guarantees the fixed ranges below even if there are fewer boxes; absent values count as 0.
  values.resize(15, 0);
  inputs_.k = values[0];
  inputs_.qk = values[1];
  inputs_.hallId = static_cast<int>(values[2]);
  // An empty or unreadable hall box ends up here as 0. The default is also written back into the
  // box, so the window shows the hall really used.
  if (inputs_.hallId == 0) {
    inputs_.hallId = kDefaultHall;
    if (boxes_.size() > 2) boxes_[2]->setText(std::to_string(kDefaultHall));
  }
  inputs_.times = static_cast<int>(std::floor(values[3]));
  inputs_.qkWeights.assign(values.begin() + 4, values.begin() + 7);
  inputs_.robotWeights.assign(values.begin() + 7, values.begin() + 11);
  inputs_.playerWeights.assign(values.begin() + 11, values.begin() + 15);
}

void TestDealRandomLayer::start() {
  readInputs();
  // Ends a pass still under way; otherwise its callback would go on ticking beside the new one and
  // count double.
  stop();
  // A test K left in VKData is erased before the pass, and the user is told because this changes
  // saved data.
  if (VKData().contains(AiKParamsManager::kAkTestK)) {
    VKData().erase(AiKParamsManager::kAkTestK);
    saveVKDataLater();
    toast(kClearedK, 5.0f);
  }
  currentTimes_ = 0;
  counts_ = Counts();
  running_ = true;
  std::weak_ptr<TestDealRandomLayer> weak = std::static_pointer_cast<TestDealRandomLayer>(shared_from_this());
  schedule(
      [weak](float) {
        auto self = weak.lock();
        // Covers a callback that still fires after the layer is gone or the pass was stopped.
        if (!self || !self->running_) return;
        self->tick();
        // A pass of 0 steps still runs its one step.
        if (self->currentTimes_ >= self->inputs_.times) self->stop();
      },
      0);
}

void TestDealRandomLayer::stop() {
  running_ = false;
  // Removes every callback scheduled on this layer, not just the one from start.
  unscheduleAllCallbacks();
}

void TestDealRandomLayer::close(pf::Node* sender) {
  stop();
  TestLayerBase::close(sender);
}

// Spreads the text over the fixed line labels and empties those left over. A start of size + 1
// marks the text as used up: for "a\nb" the starts are 0, 2 and 4, so the third label gets an
// empty string.
void TestDealRandomLayer::showResult(const std::string& text) {
  std::size_t start = 0;
  for (const auto& line : resultLines_) {
    std::size_t end = start <= text.size() ? text.find('\n', start) : std::string::npos;
    const std::string part = start <= text.size() ? text.substr(start, end == std::string::npos ? end : end - start) : "";
    // Unchanged lines are left alone, since this runs on every step.
    if (line->getString() != part) line->setString(part);
    start = end == std::string::npos ? text.size() + 1 : end + 1;
  }
}

std::string TestDealRandomLayer::getResultText() const {
  std::string text;
  for (std::size_t i = 0; i < resultLines_.size(); ++i) text += (i ? "\n" : "") + resultLines_[i]->getString();
  // Lines never filled stay off the text.
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// Without a room or a positive player count in it, hall 20 counts as a table for two and any other
// hall as one for four.
int TestDealRandomLayer::playerCountOf(int hallId) {
  auto rooms = gMgr().getRoomManager();
  if (RoomData* room = rooms ? rooms->getMinRoomWithHallId(hallId) : nullptr)
    if (room->getPlayerCount() > 0) return room->getPlayerCount();
  return hallId == 20 ? 2 : 4;
}

// A missing deal id is read as 0 and so lands in the "no deal" counter. At most the first four AI
// entries are counted; without a list the levels stay unchanged, but the deal ids have been
// counted already.
void TestDealRandomLayer::count(Counts& counts, const pf::Table& params) {
  ++counts.playerDeal[intAt(params, "playerDealId")];
  ++counts.robotDeal[intAt(params, "robotDealId")];
  auto list = params.is_object() ? params.find("aiParamsList") : params.end();
  if (!params.is_object() || list == params.end() || !list->is_array()) return;
  for (std::size_t i = 0; i < list->size() && i < 4; ++i) ++counts.aiLevel[intAt((*list)[i], "level")];
}

void TestDealRandomLayer::tick() {
  ++currentTimes_;
  AiKParamsManager& luck = AiKParamsManager::getInstance();
  // The values come from inputs_, so editing a box during a pass has no effect until the next
  // start.
  luck.setK(inputs_.k);
  luck.setQk(inputs_.qk);
  // The first weight of the robot and player rows belongs to id 0, no deal. The QK row has no such
  // box and starts at 11.
  luck.setRobotDealIdWeight(weightMap({0, 11, 12, 13}, inputs_.robotWeights));
  luck.setPlayerDealIdWeight(weightMap({0, 21, 22, 23}, inputs_.playerWeights));
  luck.setQkDealIdWeight(weightMap({11, 12, 13}, inputs_.qkWeights));
  const long long gameId = pf::random().next(1, 1000000000);
  count(counts_, luck.newAiParams(gameId, inputs_.hallId, playerCountOf(inputs_.hallId)));
  auto row = luck.getPlayerKParamsWithK(inputs_.k, false);
  showResult(resultText(counts_, currentTimes_, inputs_.times, row.get(), inputs_.qk));
}

// Builds the report from the counters and the configured row alone, without touching the window. A
// null row makes the configured weights 0, and with them the scaled results.
std::string TestDealRandomLayer::resultText(const Counts& c, int steps, int times, const PlayerKParamsData* row,
                                            double qk) {
  auto at = [](const std::map<int, int>& map, int key) {
    auto found = map.find(key);
    return found == map.end() ? 0LL : static_cast<long long>(found->second);
  };
  const double good = row ? row->getGoodAiWeight() : 0, normal = row ? row->getNormalAiWeight() : 0,
               bad = row ? row->getBadAiWeight() : 0;
  const pf::Table dealWeights = row ? row->getDealIdWeight() : pf::Table();
  const int dealIds[] = {0, 11, 12, 13, 21, 22, 23};
  double dealSum = 0;
  for (int id : dealIds) dealSum += rowWeight(dealWeights, id);
  // Only levels 2, 3 and 4 have a configured weight, so levels 0 and 1 stay out of the total and
  // appear only as raw counts.
  const double levelCount = static_cast<double>(at(c.aiLevel, 2) + at(c.aiLevel, 3) + at(c.aiLevel, 4));
  // Scales the observed share to the configured sum so both can be compared directly. If 25 of 100
  // counted levels are level 2 and the weights add up to 200, this gives 50. Fractions are cut
  // off, and a total of 0 is divided as 1.
  auto level = [&](int l) {
    return static_cast<long long>(static_cast<double>(at(c.aiLevel, l)) / (levelCount == 0 ? 1 : levelCount) *
                                  (good + normal + bad));
  };
  // Robot and player deals are taken together; the steps left over are reported as no deal. With
  // 100 steps, 10 robot deals and 15 player deals, 75 remain.
  const long long dealt = at(c.robotDeal, 11) + at(c.robotDeal, 12) + at(c.robotDeal, 13) + at(c.playerDeal, 21) +
                          at(c.playerDeal, 22) + at(c.playerDeal, 23);
  // Same scaling, but over the steps: 75 of 100 steps with a configured sum of 200 give 150. Zero
  // steps give 0 instead of a division by zero.
  auto deal = [&](long long n) {
    return static_cast<long long>(steps == 0 ? 0 : static_cast<double>(n) / steps * dealSum);
  };
  auto conf = [&](int id) { return static_cast<long long>(rowWeight(dealWeights, id)); };
  std::string text;
  text += format(steps < times ? "正在计算%d/%d" : "完成计算%d/%d", {steps, times}) + "\n";
  text += format("玩家发牌类型：玩家不发牌=%d，玩家A1=%d，玩家A2=%d，玩家A3=%d",
                 {at(c.playerDeal, 0), at(c.playerDeal, 21), at(c.playerDeal, 22), at(c.playerDeal, 23)}) + "\n";
  text += format("机器人发牌类型：机器人不发牌=%d，机器人A1=%d，机器人A2=%d，机器人A3=%d",
                 {at(c.robotDeal, 0), at(c.robotDeal, 11), at(c.robotDeal, 12), at(c.robotDeal, 13)}) + "\n";
  text += format("AI等级：玩家=%d，极好=%d，较好=%d，普通=%d，笨笨=%d",
                 {at(c.aiLevel, 0), at(c.aiLevel, 1), at(c.aiLevel, 2), at(c.aiLevel, 3), at(c.aiLevel, 4)}) + "\n\n";
  text += format("(结果)AI等级权重：较好=%d，普通=%d，笨笨=%d", {level(2), level(3), level(4)}) + "\n";
  text += format("(结果)发牌权重：不发牌=%d，机器人A1=%d，机器人A2=%d，机器人A3=%d，玩家A1=%d，玩家A2=%d，玩家A3=%d",
                 {deal(steps - dealt), deal(at(c.robotDeal, 11)), deal(at(c.robotDeal, 12)), deal(at(c.robotDeal, 13)),
                  deal(at(c.playerDeal, 21)), deal(at(c.playerDeal, 22)), deal(at(c.playerDeal, 23))}) + "\n\n";
  // The configured weights follow in the same order as the results above, so each pair of figures
  // can be read against each other.
  text += format("(K配置)AI等级权重：较好=%d，普通=%d，笨笨=%d",
                 {static_cast<long long>(good), static_cast<long long>(normal), static_cast<long long>(bad)}) + "\n";
  text += format("(K配置)发牌权重：不发牌=%d，机器人A1=%d，机器人A2=%d，机器人A3=%d，玩家A1=%d，玩家A2=%d，玩家A3=%d",
                 {conf(0), conf(11), conf(12), conf(13), conf(21), conf(22), conf(23)}) + "\n";
  text += format("(节奏配置)QK触发的机器人发牌概率：短期不充值=%d，长期不充值A1=%d",
                 {static_cast<long long>(AiKParamsManager::kAkNoChargeQ * qk),
                  static_cast<long long>(AiKParamsManager::kAkLongNoChargeQ * qk)});
  return text;
}

}  // namespace mj
