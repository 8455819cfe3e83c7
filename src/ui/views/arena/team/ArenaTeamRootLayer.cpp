/*
 * Assembles the lobby screen in its constructor and gives the same controller to its interactive
 * parts as their target. Later data only passes through: reloadView splits the view info between
 * the team and invitation panels, and updateTeamMessage feeds the chat and switches the rule
 * lines.
 */
#include "ui/views/arena/team/ArenaTeamRootLayer.h"

#include "ui/uikit/KitAtlas.h"
#include "ui/views/arena/team/ArenaTeamBackgroundLayer.h"
#include "ui/views/store/ShopScreenFrame.h"
#include "platform/engine/Director.h"

namespace mj {
namespace {

constexpr float kTeamX = 10;
constexpr float kTeamY = 0;
constexpr float kInviteFromRight = 10;
constexpr float kInviteY = 30;
constexpr float kChatX = 10;
constexpr float kChatY = 6;

}  // namespace

ArenaTeamRootLayer::ArenaTeamRootLayer(const pf::Table& params, const ViewTargetPtr& controller)
    : SceneRootLayer(params) {
  setController(controller);
  // Loaded before the parts are built, so the sheet's frames are ready when they ask for them.
  KitAtlas::addPlist(kPlist);
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  auto background = LayerBase::create<ArenaTeamBackgroundLayer>();
  addChild(background, kBackgroundZ);
  setBackgroundLayer(background);
  teamNode_ = NodeBase::create<ArenaTeamNode>();
  teamNode_->setTarget(controller);
  teamNode_->setPosition(kTeamX, kTeamY);
  addChild(teamNode_, kTeamZ);
  inviteNode_ = NodeBase::create<ArenaTeamInviteNode>();
  inviteNode_->setTarget(controller);
  inviteNode_->setListTarget(controller);
  // Measured from the right edge, so the panel keeps its gap of 10 at any screen width.
  inviteNode_->setPosition(screen.width - ArenaTeamInviteNode::kWidth - kInviteFromRight, kInviteY);
  addChild(inviteNode_, kInviteZ);
  chatNode_ = NodeBase::create<ArenaTeamChatNode>();
  chatNode_->setTarget(controller);
  chatNode_->setPosition(kChatX, kChatY);
  addChild(chatNode_, kChatZ);
  auto menu = std::make_shared<SceneMenuNode>(pf::Table{{"titleUrl", kTitleImage}});
  menu->setTarget(controller);
  addChild(menu, kMenuZ);
  setMenuNode(menu);
  ShopScreenFrame::addProfileBar(*this, controller, kProfileLeft, kProfileZ);
}

void ArenaTeamRootLayer::reloadView(const ArenaTeamViewInfo& info) {
  // Without team data only the title can change here; the invitation panel is still refilled.
  teamNode_->reloadView(info.selectedRoomConfig, info.arenaTeamData);
  inviteNode_->reloadView(info.onlineCount, info.inviteListSize, info.inviteList);
}

void ArenaTeamRootLayer::updateTeamMessage(const std::vector<pf::Table>& lines) {
  chatNode_->updateMessage(lines);
  // An empty list brings the rule lines back after earlier messages.
  if (lines.empty()) teamNode_->showInstructions();
  else teamNode_->hideInstructions();
}

}  // namespace mj
