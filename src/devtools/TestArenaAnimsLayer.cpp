/*
 * Shows a button for each entry of kButtons and plays one arena effect per press. The button's
 * title is also its key: the click listener hands it to play(), which compares it with the same
 * literals to choose an effect. The effects are fed by the static sample builders, so no running
 * match is needed; the level-change records alone consult the arena manager. The level dialog goes
 * to the screen's alert layer, while the other effects become children of this layer at or just
 * below kEffectZ, above the buttons. Most of them are handed a removal() callback that takes them
 * off again when their animation ends.
 */
#include "devtools/TestArenaAnimsLayer.h"

#include <functional>
#include <vector>

#include "platform/engine/Director.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/arena/ArenaLevelChangeAlertLayer.h"
#include "ui/views/game/arena/BattlefieldReportNode.h"
#include "ui/views/game/arena/MatchGroupSucceedLayer.h"
#include "ui/views/game/arena/RedEnvelopeOpenAmin.h"
#include "ui/views/game/arena/SituationSettleLayer.h"
#include "ui/views/game/arena/TeamLoseAnimNode.h"
#include "ui/views/game/arena/TeamWinAnimNode.h"

namespace mj {

namespace {

// The offset is measured from the screen's centre, in points, to the button's centre.
struct ButtonSpec {
  const char* title;
  pf::Vec2 offset;
};
// Each title must equal a literal in play(); a title changed here alone makes its button do
// nothing, because play() then falls through to nullptr.
const ButtonSpec kButtons[] = {{"等级提升", {-300, -150}}, {"等级下降", {-100, -150}}, {"匹配成功", {100, -150}},
                               {"战报", {300, -150}},      {"打开红包", {-300, -250}}, {"队伍胜利", {-100, -250}},
                               {"队伍失败", {100, -250}}};

// A negative redEnvelopeGold leaves the field out of the row altogether, while 0 is still written
// as a real amount.
ArenaMemberDataPtr member(int uid, const std::string& nickname, long long redEnvelopeGold = -1) {
  pf::Table row = {{"uid", uid}, {"nickname", nickname}, {"sex", 1}};
  if (redEnvelopeGold >= 0) row["redEnvelopeGold"] = redEnvelopeGold;
  return ArenaMemberData::create(row);
}

// Removes the node from its parent, keeping it alive for the call that asked.
std::function<void()> removal(const pf::NodePtr& node) {
  // The callback is given to the very node it removes, so a strong capture could make the node
  // keep itself alive. If the node is already gone, the call does nothing.
  std::weak_ptr<pf::Node> weak = node;
  return [weak] {
    if (auto alive = weak.lock()) alive->removeFromParent();
  };
}

}  // namespace

std::shared_ptr<TestArenaAnimsLayer> TestArenaAnimsLayer::create() { return TestLayerBase::make<TestArenaAnimsLayer>(); }

ArenaMemberDataArr TestArenaAnimsLayer::team() { return {member(1, "AAA1"), member(2, "AAA2"), member(3, "AAA3")}; }

// The first member of each table is the one with envelope gold (1000, 2000 or 2330), and the uids
// run from 1 to 12 without repeats across the tables. An index other than 1 or 2 gives the third
// table.
ArenaMemberDataArr TestArenaAnimsLayer::table(int index) {
  switch (index) {
    case 1: return {member(1, "AAA131312311", 1000), member(2, "AAA2"), member(3, "AAA3"), member(4, "AAA4")};
    case 2: return {member(5, "AAA5", 2000), member(6, "AAA6"), member(7, "AAA7"), member(8, "AAA8")};
    default: return {member(9, "AAA9", 2330), member(10, "AAA10"), member(11, "AAA11"), member(12, "AAA12")};
  }
}

// Table 1 is marked as the player's own group, and its members are turned back into plain tables
// because the record holds data rather than objects.
pf::Table TestArenaAnimsLayer::standings() {
  pf::Table groups = pf::Table::array();
  for (int index = 1; index <= 3; ++index) {
    pf::Table players = pf::Table::array();
    for (const auto& player : table(index)) players.push_back(player->toTable());
    groups.push_back({{"isMyGroup", index == 1},
                      {"isDone", true},
                      {"isMyGroupDone", true},
                      {"playerArr", players},
                      {"groupWinStatusArr", {true, false, false, false}},
                      {"beOnlookUid", 5}});
  }
  return {{"settleTotlaGoldArr", {0, 0, 0, 0}}, {"groupInfoArr", groups}, {"isAllDone", true}};
}

// Going up, the old level is 2, the new one is 3 and the change is +88; going down swaps the two
// levels and gives -88. The old point total is 8888 both ways.
pf::Table TestArenaAnimsLayer::levelChange(bool up) {
  auto arena = gMgr().getArenaManager();
  // Without a manager, or when it has no data for a level, that side of the record becomes an
  // empty table and the dialog is still requested.
  const auto two = arena ? arena->getArenaDataByLevel(2) : nullptr;
  const auto three = arena ? arena->getArenaDataByLevel(3) : nullptr;
  const pf::Table low = two ? two->toTable() : pf::Table(), high = three ? three->toTable() : pf::Table();
  return {{"oldLevelData", up ? low : high},
          {"newLevelData", up ? high : low},
          {"winrateInfo", {{"rank", 2}, {"winrate", 99}}},
          {"pointInfo", {{"deltaPoint", up ? 88 : -88}, {"oldPoint", 8888}}}};
}

void TestArenaAnimsLayer::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  // The listeners belong to buttons that are children of this layer, so a strong pointer in them
  // would form a cycle and keep the layer alive.
  std::weak_ptr<TestArenaAnimsLayer> weak = std::static_pointer_cast<TestArenaAnimsLayer>(shared_from_this());
  for (const ButtonSpec& spec : kButtons) {
    auto button = ButtonHelper::createButtonWithType(kNewYellowButton, spec.title);
    // A button that can't be made is skipped without moving the others, since each position comes
    // from its own offset.
    if (!button) continue;
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setPosition(screen.width / 2 + spec.offset.x, screen.height / 2 + spec.offset.y);
    const std::string label = spec.title;
    button->setClickedListener([weak, label](VKButton&, bool) {
      if (auto self = weak.lock()) self->play(label);
    });
    addChild(button, 2);
  }
}

pf::NodePtr TestArenaAnimsLayer::play(const std::string& label) {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  if (label == "等级提升" || label == "等级下降") {
    // In this branch the name screen means the current screen object and hides the window size
    // declared above.
    auto screen = app() ? app()->getScreen() : nullptr;
    auto alerts = screen ? screen->getAlertRootLayer() : nullptr;
    auto dialog = ArenaLevelChangeAlertLayer::create(levelChange(label == "等级提升"));
    // Without an alert layer the dialog is still created and returned, but it isn't shown.
    if (alerts) alerts->pushAlertLayer(dialog);
    return dialog;
  }
  if (label == "匹配成功") {
    auto matched = MatchGroupSucceedLayer::create();
    addChild(matched, kEffectZ);
    matched->playHongbaoAmin(removal(matched), 500);
    return matched;
  }
  if (label == "战报") {
    auto report = BattlefieldReportNode::create({{"isClear", false},
                                                 {"isGroupPlayerWin", false},
                                                 {"winerText", "队友"},
                                                 {"winerSex", 1},
                                                 {"winerIcon", ""},
                                                 {"loserText", "对手"},
                                                 {"loserSex", 0},
                                                 {"loserIcon", ""},
                                                 {"winGold", 4000}});
    report->setAnchorPoint(pf::Vec2(0.5f, 1));
    // With its anchor at the middle of its top edge, the report hangs from the top of the screen.
    report->setPosition(screen.width / 2, screen.height);
    addChild(report, kEffectZ);
    report->playAnim(removal(report));
    return report;
  }
  if (label == "打开红包") {
    auto panel = SituationSettleLayer::create();
    // The panel sits at 99, one below the envelope opening, so the opening is drawn over the
    // standings. Only the opening gets a removal callback, so the end of its animation doesn't
    // take the panel away.
    addChild(panel, kEffectZ - 1);
    panel->reloadView(standings());
    // The three players are the first of each sample table, the ones that carry envelope gold in
    // the standings just loaded.
    auto opening = RedEnvelopeOpenAmin::create(666, {table(1)[0], table(2)[0], table(3)[0]});
    addChild(opening, kEffectZ);
    opening->setAnimEndCallback(removal(opening));
    return opening;
  }
  if (label == "队伍胜利" || label == "队伍失败") {
    // The end callback is set through the concrete type in each branch, before the node is kept as
    // a plain NodePtr for the shared lines below.
    pf::NodePtr node;
    if (label == "队伍胜利") {
      auto win = TeamWinAnimNode::create(team());
      win->setAnimEndCallback(removal(win));
      node = win;
    } else {
      auto lose = TeamLoseAnimNode::create(team());
      lose->setAnimEndCallback(removal(lose));
      node = lose;
    }
    addChild(node, kEffectZ);
    return node;
  }
  return nullptr;
}

}  // namespace mj
