/*
 * Assembles a dialog of two pages that share one spot, with a tab column switching between them.
 * create constructs the layer, lays it out and then shows it. The frame and the tab menu report
 * back through their targets: a chosen tab swaps the visible page, and the close button hides the
 * dialog. showingPanel_ records the page on view, so a switch has to hide only that one.
 */
#include "ui/views/arena/ArenaRuleAlertLayer.h"

#include "services/ManagerRegistry.h"
#include "services/configs/PlistResConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/arena/ArenaLevelPanel.h"
#include "ui/views/arena/ArenaRulePanel.h"

namespace mj {

namespace {
// The tabs and the pages stand below the frame's title bar.
constexpr float kMenuLeft = 30;
constexpr float kMenuBottom = 26;
const pf::Size kMenuSize{200, 470};
constexpr float kPageLeft = 250;
constexpr float kPageBottom = 26;
}  // namespace

ArenaRuleAlertLayer::ArenaRuleAlertLayer() { setEnableOutside(true); }

std::shared_ptr<ArenaRuleAlertLayer> ArenaRuleAlertLayer::create() {
  auto layer = LayerBase::create<ArenaRuleAlertLayer>();
  layer->initLayout();
  layer->show(true);
  return layer;
}

void ArenaRuleAlertLayer::initLayout() {
  for (const char* atlas : {PlistResConfig::BUTTON_PLIST, "texture/arena.plist", "texture/arena_icon.plist"}) KitAtlas::addPlist(atlas);
  addBlockLayer();
  pf::NodePtr root = addCentredRootNode(pf::Size(kWidth, kHeight));
  frame_ = AlertFrameNode::create(
      pf::Table{{"title", kTitle}, {"close", true}, {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  // shared_from_this works only once a shared_ptr owns the layer, which is why this is not done in
  // the constructor.
  frame_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frame_);

  levelPanel_ = std::make_shared<ArenaLevelPanel>(gMgr().getArenaManager()->getArenaLevelDataList());
  levelPanel_->setPosition(kPageLeft, kPageBottom);
  root->addChild(levelPanel_, 2);
  rulePanel_ = std::make_shared<ArenaRulePanel>();
  rulePanel_->setPosition(kPageLeft, kPageBottom);
  rulePanel_->setVisible(false);
  root->addChild(rulePanel_, 2);
  // Must agree with the tab preselected below, because setSelectedTabId only stores the id and
  // does not call tabMenuDidSelectedTab.
  showingPanel_ = levelPanel_;

  menu_ = ArenaRuleTabMenuNode::create(kMenuSize);
  menu_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  menu_->setPosition(kMenuLeft, kMenuBottom);
  root->addChild(menu_, 3);
  // Tabs and selected id have to be set before reloadListView, which takes the row count from the
  // tabs and marks the cell whose id matches.
  menu_->setDataSource({{"积分段位", kLevelTab, levelPanel_}, {"详细规则", kRulesTab, rulePanel_}});
  menu_->setSelectedTabId(kLevelTab);
  menu_->reloadListView();
}

void ArenaRuleAlertLayer::tabMenuDidSelectedTab(ArenaRuleTabMenuNode& menu, const ArenaRuleTab& tab) {
  (void)menu;
  // A tab without a page leaves the right side empty, and the next switch copes with the null.
  if (showingPanel_) showingPanel_->setVisible(false);
  showingPanel_ = tab.panel;
  if (showingPanel_) showingPanel_->setVisible(true);
}

void ArenaRuleAlertLayer::frameNodeDidClickedClose(NodeBase& frame) {
  (void)frame;
  hide(true);
}

}  // namespace mj
