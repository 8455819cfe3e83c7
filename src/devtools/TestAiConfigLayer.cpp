/*
 * Turns the luck-control state and the current round's seats into two text labels. statusText
 * reads AiKParamsManager and the per-day values, and passes them line by line through fill, which
 * relies on TestAiKPlayerNode::valueText for the text of one value. The helpers turn absent
 * readings into null Tables, which print as "nil". seatText walks the hands of the round on its
 * own path, and buildContent places both results side by side without keeping any link to their
 * sources.
 */
#include "devtools/TestAiConfigLayer.h"

#include <vector>

#include "platform/engine/Director.h"
#include "platform/render/LayerColor.h"
#include "services/ManagerRegistry.h"
#include "services/utils/TimeFunctions.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKTime.h"
#include "table/ai/AiKParamsManager.h"
#include "table/seat/SeatManager.h"
#include "devtools/TestAiKPlayerNode.h"

namespace mj {

namespace {
using pf::Table;

template <class T>
Table opt(const std::optional<T>& value) {
  return value ? Table(*value) : Table();
}
// An absent time is treated as 0, so it prints as the date text of 0 and not as "nil" like the
// other absent readings.
Table time(const std::optional<std::int64_t>& value) { return dateString(value.value_or(0)); }
// Weights are keyed by the decimal text of the id, so id 11 looks up "11". An absent table, a
// non-object or a missing key all give a null Table.
Table weight(const std::optional<Table>& weights, int id) {
  const std::string key = std::to_string(id);
  return weights && weights->is_object() && weights->contains(key) ? (*weights)[key] : Table();
}
Table field(const Table& table, const char* key) {
  return table.is_object() && table.contains(key) ? table[key] : Table();
}
}  // namespace

pf::Table TestAiConfigLayer::getTodayValue(const std::string& key, const pf::Table& defaultValue) {
  // The mj:: qualifier is needed: the bare name would find this member first and recurse without
  // end.
  return mj::getTodayValue(key, defaultValue);
}

std::string TestAiConfigLayer::fill(const std::string& pattern, const std::vector<pf::Table>& values) {
  std::string text;
  std::size_t from = 0, next = 0;
  // Only the pattern is searched, so a "%s" inside an inserted value stays as it is. With the
  // pattern "a%s b%s" and the single value 3 the result is "a3 bnil"; surplus values are ignored.
  for (std::size_t at = pattern.find("%s"); at != std::string::npos; at = pattern.find("%s", from)) {
    text += pattern.substr(from, at - from);
    text += next < values.size() ? TestAiKPlayerNode::valueText(values[next++]) : std::string("nil");
    from = at + 2;
  }
  // The tail after the last placeholder is still to be copied; without placeholders this is the
  // whole pattern.
  return text + pattern.substr(from);
}

std::string TestAiConfigLayer::statusText() {
  auto& m = AiKParamsManager::getInstance();
  const std::optional<Table> qk = m.getQkDealIdWeight(), robot = m.getRobotDealIdWeight(),
                             player = m.getPlayerDealIdWeight();
  const Table& last = m.getLastAiParams();
  const std::vector<std::string> lines = {
      fill("当前时间：%s", {dateString(VKTime::GetCurrentTime())}),
      fill("注册时间：%s    登录时间：%s", {time(m.getRegisterTime()), time(m.getLastLoginTime())}),
      fill("首次充值时间：%s    最后充值时间：%s", {time(m.getFirstChargeTime()), time(m.getLastChargeTime())}),
      fill("第几天玩：%s    是否充值过：%s    今天是否充值：%s",
           {m.getRegisterDay(), m.isDidCharge(), m.isDidTodayCharge()}),
      fill("游戏总局数：%s    今天玩得局数：%s    最后结算时间：%s",
           {m.getGameCount(), m.getTodayGameCount(), time(m.getLastGameTime())}),
      "",
      "今天 节奏相关：",
      fill("    金币、金豆变化量：%s    连赢局数：%s", {m.getTodayWinGold(), m.getTodayWins()}),
      "今天 真实数据：",
      fill("    金币、金豆变化量：%s    连赢局数：%s    连输局数：%s",
           {getTodayValue("r_todayWinGold", 0), getTodayValue("r_todayWins", 0), getTodayValue("r_todayLoses", 0)}),
      "",
      fill("k：%s    winZ：%s    loseY：%s    adjustX：%s    adjustX2：%s",
           {m.getK(), m.getWinZ(), m.getLoseY(), m.getAdjustX(), m.getAdjustX2()}),
      fill("sk：%s    todayMinK：%s    todayMaxK：%s", {opt(m.getSK()), m.getTodayMinK(), m.getTodayMaxK()}),
      fill("qk：%s", {m.getQk()}),
      "",
      fill("qk控制：机器人A1：%s 机器人A2：%s 机器人A3：%s", {weight(qk, 11), weight(qk, 12), weight(qk, 13)}),
      fill("节奏控制：机器人被发牌：%s 机器人A1：%s 机器人A2：%s 机器人A3：%s",
           {weight(robot, 0), weight(robot, 11), weight(robot, 12), weight(robot, 13)}),
      fill("节奏控制：玩家被发牌：%s 玩家A1：%s 玩家A2：%s 玩家A3：%s",
           {weight(player, 0), weight(player, 21), weight(player, 22), weight(player, 23)}),
      "",
      "最近一局牌状态：",
      fill("大厅ID：%s", {opt(m.getHallId())}),
      fill("玩家：控制发牌类型：%s    发牌的数量：%s", {field(last, "playerDealId"), field(last, "playerDealCount")}),
      fill("机器人：控制发牌类型：%s    发牌的数量：%s    摸牌的概率：%s    自摸的概率：%s",
           {field(last, "robotDealId"), field(last, "robotDealCount"), field(last, "robotDrawPro"),
            field(last, "robotDrawWinPro")}),
  };
  std::string text;
  // The line break goes before each line but the first, so the text has no trailing break and the
  // empty strings above become blank lines.
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
  return text;
}

std::string TestAiConfigLayer::seatText(const SeatData* round) {
  if (!round) return "";
  std::string text;
  for (const auto& hand : round->getPlayerCardsDataArr()) {
    std::string tiles;
    // An absent deal list and an empty one differ: the first prints "不发牌", the second leaves
    // nothing after the uid.
    if (const auto& deal = hand->getDealCardDataArr()) {
      for (const auto& card : *deal) tiles += (tiles.empty() ? "" : " ") + card->getName();
    } else {
      tiles = "不发牌";
    }
    text += (text.empty() ? "" : "\n") + std::to_string(hand->getUid()) + ": " + tiles;
  }
  return text;
}

void TestAiConfigLayer::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  addChild(pf::LayerColor::create(pf::Color4B(20, 24, 30, 255), screen.width, screen.height), 1);
  statusLabel_ = pf::Text::create(statusText(), "", kFontSize);
  statusLabel_->setTextColor(pf::Color4B(255, 255, 255, 255));
  statusLabel_->getLabel().setWidth(screen.width - kTextMargin);
  statusLabel_->setPosition(screen.width / 2, screen.height / 2);
  addChild(statusLabel_, 2);
  // Without a round the pointer is null and seatText gives an empty string, so the label still
  // exists.
  seatLabel_ = pf::Text::create(seatText(gMgr().getSeatManager()->getSeatData().get()), "", kFontSize);
  seatLabel_->setTextColor(pf::Color4B(255, 255, 255, 255));
  // Anchored at its right edge, so longer seat lines grow to the left from the screen border.
  seatLabel_->setAnchorPoint(pf::Vec2(1, 0.5f));
  seatLabel_->setPosition(screen.width, screen.height / 2);
  addChild(seatLabel_, 2);
}

}  // namespace mj
