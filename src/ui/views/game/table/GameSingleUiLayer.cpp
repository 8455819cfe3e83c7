/*
 * Extends the table overlay for single play by hooking into the base's layout, reload and
 * start-menu creation. The base builds the shared layers first, and the extra button and package
 * entry are then hung on them.
 */
#include "ui/views/game/table/GameSingleUiLayer.h"

#include "services/configs/DisplayConfig.h"
#include "services/ManagerRegistry.h"
#include "services/models/package/PackageManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/views/SceneRootLayer.h"
#include "ui/views/game/table/GameSingleStartMenuNode.h"
#include "ui/views/package/PackageAlertOpeners.h"

namespace mj {

void GameSingleUiLayer::initLayout() {
  // The base must run first: it creates the top layer and the question button, which it leaves
  // hidden.
  GameUiLayerBase::initLayout();
  if (getQuestionButton()) getQuestionButton()->setVisible(true);
  kehupaiBtn_ = addKehupaiButton();
  // The package list is read only here, so a list that changes later neither adds nor removes the
  // entry.
  const pf::Table packages = gMgr().getPackageManager()->getBeanPackageDataArr();
  if (packages.is_array() && !packages.empty()) {
    beanPackageNode_ = newBeanPackageNode();
    beanPackageNode_->setPosition(static_cast<float>(displayTable.left) + kBeanPackageFromLeft,
                                  static_cast<float>(displayTable.top) - kBeanPackageBelowTop);
    beanPackageNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
    beanPackageNode_->playAnim();
    getTopLayer()->addChild(beanPackageNode_, kBeanPackageZ);
  }
}

BeanPackageNodePtr GameSingleUiLayer::newBeanPackageNode() { return std::make_shared<BeanPackageNode>(); }

std::shared_ptr<GameStartMenuNode> GameSingleUiLayer::newStartMenuNode() {
  return GameStartMenuNode::create<GameSingleStartMenuNode>();
}

void GameSingleUiLayer::reloadData(bool needDeal) {
  // The base may only schedule its redraw, so the button below can change before the heads do.
  GameUiLayerBase::reloadData(needDeal);
  if (kehupaiBtn_) reloadKehupaiButton(*kehupaiBtn_, needDeal);
}

// Asks for the tiles without their points and in the single-play form.
void GameSingleUiLayer::kehupaiOnClicked() { showOwnTingGroup(false, true); }

void GameSingleUiLayer::beanPackageNodeDidClicked(BeanPackageNode& /*node*/) {
  if (auto alerts = getRootLayer().getAlertRootLayer()) PackageAlertOpeners(*alerts).showBeanPackageAlert();
}

}  // namespace mj
