/*
 * Assembles the rules dialog from a frame, a menu of game types and a content layer, and carries
 * choices between them. A choice in the menu comes back through tabMenuDidSelectedTab() to
 * showView(), which stores the game type and then has the content layer rebuild its tabs and show
 * a page. The opening choice reaches showView() through reloadView(). initLayout() has to run
 * before either, as it creates the children they use without a check.
 */
#include "ui/views/rules/RulesAlertLayer.h"

#include "services/configs/AlertIdConfig.h"
#include "services/configs/PlistResConfig.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/engine/Director.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

constexpr float kContentX = 260;
constexpr float kContentY = 8;
constexpr int kContentZ = 3;
const pf::Size kMenuSize{252, 464};
constexpr float kMenuLeft = 10;
constexpr float kMenuTop = 480;
constexpr int kMenuZ = 20;

}  // namespace

// Parameters that are not an object are replaced by an empty one, so the lookups here and in
// initLayout() fall back to their defaults.
RulesAlertLayer::RulesAlertLayer(const pf::Table& params) : AlertLayerBase(params), params_(params.is_object() ? params : pf::Table::object()) {
  const pf::Table size = params_.value("size", pf::Table());
  size_ = size.is_object() ? pf::Size(size.value("width", kWidth), size.value("height", kHeight)) : pf::Size(kWidth, kHeight);
  setId(AlertId::kRulesAlertLayer);
  setEnableOutside(true);
}

// initLayout() calls shared_from_this(), which works only once a shared pointer owns the layer, so
// it cannot move into the constructor.
std::shared_ptr<RulesAlertLayer> RulesAlertLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<RulesAlertLayer>(params);
  layer->initLayout();
  return layer;
}

void RulesAlertLayer::registerView() {
  AlertViewRegistry::registerView("RulesAlertLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

void RulesAlertLayer::initLayout() {
  KitAtlas::addPlist(PlistResConfig::BUTTON_PLIST);
  addBlockLayer();
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  pf::NodePtr root = addCentredRootNode(size_);
  root->setPosition(visible.width / 2, visible.height / 2 - kRootBelowCentre);

  frame_ = std::make_shared<SubAlertFrameNode>(
      pf::Table{{"size", {{"width", size_.width}, {"height", size_.height}}}, {"titleUrl", kTitleImage}, {"showFrameBg", false}});
  frame_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frame_);

  content_ = RulesContentLayer::create(params_);
  content_->setPosition(kContentX, kContentY);
  root->addChild(content_, kContentZ);

  pf::Table menuParams = params_;
  menuParams["size"] = {{"width", kMenuSize.width}, {"height", kMenuSize.height}};
  menu_ = RulesTabMenuNode::create(menuParams);
  menu_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  menu_->setPosition(kMenuLeft, kMenuTop - kMenuSize.height);
  root->addChild(menu_, kMenuZ);

  selectedTabId_ = pf::TableReader::wholeOr(params_, "markTabId", rememberedTabId_);
  firstPosition_ = pf::TableReader::wholeOr(params_, "subId", 1);
  reloadView();
}

void RulesAlertLayer::setSelectedTabId(int tabId) {
  selectedTabId_ = tabId;
  rememberedTabId_ = tabId;
}

// Goes back to the position the dialog was opened with, since firstPosition_ is set only in
// initLayout(), while the game type is the one selected last.
void RulesAlertLayer::reloadView() {
  menu_->setSelectedTabId(selectedTabId_);
  menu_->reloadListView();
  showView(selectedTabId_, firstPosition_);
}

void RulesAlertLayer::showView(int gameType, int position) {
  setSelectedTabId(gameType);
  content_->updateTab(position, gameType);
  content_->showView(position, gameType);
}

void RulesAlertLayer::tabMenuDidSelectedTab(RulesTabMenuNode& menu, const RuleTabData& tab) {
  (void)menu;
  // A newly chosen game type starts at its first tab, as the old position may not exist there.
  showView(tab.getTId(), 1);
}

void RulesAlertLayer::frameNodeDidClickedClose(NodeBase& frame) {
  (void)frame;
  hide(true);
}

}  // namespace mj
