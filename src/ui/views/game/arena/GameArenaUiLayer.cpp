/*
 * Adds the arena's own controls to the table overlay: two edge buttons, a panel of watchers, and
 * level frames on the seat heads. initLayout builds them once on the top layer, and the later
 * methods only show, fill or forward. Clicks are first counted in the statistics and then passed
 * to the target, if it implements the matching callback. The head frames hang on reloadData,
 * because they need both the seat data and the group's member data from the arena manager.
 */
#include "ui/views/game/arena/GameArenaUiLayer.h"

#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/DisplayConfig.h"
#include "services/models/st/STManager.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatPlayerData.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/game/arena/OnlookNode.h"
#include "ui/views/game/table/GameHeadNode.h"

namespace mj {

void GameArenaUiLayer::initLayout() {
  GameUiLayerBase::initLayout();
  // Anchor 1 puts the button's right edge kEdgeInset inside the table's right side; anchor 0 below
  // does the same with the left edge. The buttons therefore keep their margin whatever their
  // width.
  equipBtn_ = addEdgeButton(kZhuanBeiBtn, 1, static_cast<float>(displayTable.right) - kEdgeInset, kEquipAboveCentre);
  if (equipBtn_) equipBtn_->setClickedListener([this](VKButton& button, bool) { zhuangbeiOnClicked(button); });
  situationBtn_ = addEdgeButton(kZhanKuangBtn, 0, static_cast<float>(displayTable.left) + kEdgeInset, kSituationAboveCentre);
  if (situationBtn_) situationBtn_->setClickedListener([this](VKButton&, bool) { situationOnClicked(); });
  onlookNode_ = createOnlookNode();
  onlookNode_->setPosition(static_cast<float>(displayTable.left) + kOnlookLeft,
                           static_cast<float>(displayTable.top) - kOnlookBelowTop);
  // Hidden until updateOnlookList brings at least one watcher.
  onlookNode_->setVisible(false);
  getTopLayer()->addChild(onlookNode_, kElementZ);
}

VKButtonPtr GameArenaUiLayer::addEdgeButton(int type, float anchorX, float x, float aboveCentre) {
  // The helper may give no button for a type; the null is passed on and initLayout then sets no
  // listener.
  auto button = ButtonHelper::createButtonWithType(type, "");
  if (!button) return nullptr;
  button->setAnchorPoint(pf::Vec2(anchorX, 0.5f));
  button->setPosition(x, static_cast<float>(displayTable.cy) + aboveCentre);
  getTopLayer()->addChild(button, kElementZ);
  return button;
}

std::shared_ptr<OnlookNode> GameArenaUiLayer::createOnlookNode() { return OnlookNode::create(); }

void GameArenaUiLayer::reloadData(bool needDeal) {
  GameUiLayerBase::reloadData(needDeal);
  initHeadFrames();
}

void GameArenaUiLayer::initHeadFrames() {
  const auto manager = std::dynamic_pointer_cast<GameArenaManager>(getGameManager());
  const auto seat = manager ? manager->getSeatData() : nullptr;
  // Without seat data the flag stays down, so the next reload tries again. Once seats are there
  // the frames are set a single time, and later reloads leave them alone.
  if (initHeadFrame_ || !seat) return;
  initHeadFrame_ = true;
  for (const auto& player : seat->getPlayerDataArr()) {
    const auto member = manager->getGroupPlayerInfoByUid(player->getUid());
    const auto head = getHeadNode(player->getDirection());
    const std::string frame = member ? member->getArenaLevelHeadFrame() : std::string();
    // A player without a member record, a level frame or a head node keeps the head he has; the
    // others are still framed.
    if (!head || frame.empty()) continue;
    head->setHeadFrame("#" + frame);
    head->setHeadFrameOffset(kHeadFrameDx, kHeadFrameDy);
  }
}

void GameArenaUiLayer::situationOnClicked() {
  gMgr().getSTManager()->stArenaSeatBtnClicked(kSituationLabel);
  if (auto root = std::dynamic_pointer_cast<GameArenaUiLayerCallback>(getTarget())) root->situationOnClicked();
}

void GameArenaUiLayer::zhuangbeiOnClicked(VKButton& button) {
  gMgr().getSTManager()->stArenaSeatBtnClicked(kEquipLabel);
  if (auto root = std::dynamic_pointer_cast<GameUiLayerCallback>(getTarget())) root->zhuangbeiOnClicked(button);
}

void GameArenaUiLayer::updateOnlookList(const ArenaMemberDataArr& onlookers) {
  if (!onlookNode_) return;
  onlookNode_->setVisible(!onlookers.empty());
  onlookNode_->reloadView(onlookers);
}

// The button it switches is the chat button; before that exists the call does nothing.
void GameArenaUiLayer::setBiaoqiBtnVisible(bool visible) {
  if (getChatButton()) getChatButton()->setVisible(visible);
}

}  // namespace mj
