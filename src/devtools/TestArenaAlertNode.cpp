/*
 * Offers a column of buttons that each open one arena dialog with sample input. The label is the
 * link between the two halves: buildContent captures it in the button's listener, and open
 * compares it to choose the dialog.
 */
#include "devtools/TestArenaAlertNode.h"

#include "platform/engine/Director.h"
#include "services/utils/VKTime.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/views/arena/ArenaAlertOpeners.h"
#include "ui/views/pay/PayAlertOpeners.h"

namespace mj {

namespace {
// These texts are compared literally in open, so a label changed here must be changed there too,
// or its button opens nothing.
const char* const kLabels[] = {"金币不足-竞技模式", "有牌局未完成-竞技模式", "规则说明-竞技模式", "组队邀请-竞技模式",
                               "退出牌桌-竞技模式", "退出队伍-竞技模式", "提前退出牌桌-竞技模式"};
constexpr float kInviteSeconds = 30;
}  // namespace

std::shared_ptr<TestArenaAlertNode> TestArenaAlertNode::create() { return TestLayerBase::make<TestArenaAlertNode>(); }

void TestArenaAlertNode::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  std::weak_ptr<TestArenaAlertNode> weak = std::static_pointer_cast<TestArenaAlertNode>(shared_from_this());
  float y = screen.height - 100;
  for (const char* title : kLabels) {
    // The listener keeps its own copy of the label, as it runs long after this loop.
    const std::string label = title;
    auto button = getButton(label, 32, 400);
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setPosition(screen.width / 2, y);
    button->setClickedListener([weak, label](VKButton&, bool) {
      if (auto self = weak.lock()) self->open(label);
    });
    addChild(button, 2);
    // Seven buttons 50 points apart, starting 100 below the top edge, put the last one 400 below
    // it.
    y -= 50;
  }
}

AlertLayerBasePtr TestArenaAlertNode::open(const std::string& label) {
  auto screen = app() ? app()->getScreen() : nullptr;
  auto alerts = screen ? screen->getAlertRootLayer() : nullptr;
  // The openers take the alert layer by reference, so there must be one before they are built.
  if (!alerts) return nullptr;
  ArenaAlertOpeners arena(*alerts);
  // This dialog comes from the pay openers, unlike the others, which use the arena openers.
  if (label == "金币不足-竞技模式") return PayAlertOpeners(*alerts).showArenaGoldNotEnoughAlert(0, "");
  if (label == "有牌局未完成-竞技模式") return arena.showArenaHasNoDoneGameAlert(pf::Table());
  if (label == "规则说明-竞技模式") return arena.showArenaRulesAlert();
  if (label == "组队邀请-竞技模式") {
    // A sample inviter, so that the dialog has a name and a head to show.
    const pf::Table invitation = {{"uid", 2}, {"nickname", "玩家甲"}, {"sex", 1}, {"icon", ""}, {"teamId", 1},
                                  {"roomId", 1}};
    // The last argument is a point in time, the current time plus 30, and not a duration.
    return arena.showArenaTeamInviteAlert({{"hallName", "疯狂血战"}, {"playerName", "玩家甲"}}, invitation,
                                          VKTime::GetCurrentTime() + static_cast<std::int64_t>(kInviteSeconds));
  }
  if (label == "退出牌桌-竞技模式") return arena.showArenaForceLeaveSeatAlert();
  if (label == "退出队伍-竞技模式") return arena.showArenaLeaveSeatAlert();
  if (label == "提前退出牌桌-竞技模式") return arena.showArenaLeaveTeamAlert();
  // Reached only for a label that matches none of the texts above.
  return nullptr;
}

}  // namespace mj
