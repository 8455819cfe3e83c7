/*
 * Builds the settings window and switches between its pages. initLayout creates the frame, the
 * pages and the tab menu, then reloadView lights a tab and shows its page; later taps arrive
 * through tabMenuDidSelectedTab and end in the same showView. showView keeps shownPanel_,
 * selectedTabId_ and the static markTabId_ in step, and the next window reads the last of these as
 * its starting tab. initLayout uses shared_from_this, so it must run after a shared_ptr owns the
 * layer, as it does in create.
 */
#include "ui/views/setting/SettingAlertLayer.h"

#include "services/configs/AlertIdConfig.h"
#include "services/configs/PlistResConfig.h"
#include "ui/uikit/ScreenContext.h"
#include "services/launcher/AppToLaunch.h"
#include "services/models/st/STManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/KitAtlas.h"
#include "services/utils/VKTime.h"
#include "platform/base/TableReader.h"
#include "ui/views/system/SystemAlertOpeners.h"

namespace mj {
namespace {

constexpr float kPanelX = 270;
constexpr float kPanelY = 20;
constexpr float kMenuLeft = 14;
constexpr float kMenuTop = 480;
constexpr int kPanelZ = 3;
constexpr int kMenuZ = 20;

}  // namespace

int SettingAlertLayer::markTabId_ = kSetting;

// Params that are not an object are replaced by an empty one, so the later lookups in params_
// simply fall back. A size with only a width of 900 gives 900 by 567.
SettingAlertLayer::SettingAlertLayer(const pf::Table& params)
    : AlertLayerBase(params), params_(params.is_object() ? params : pf::Table::object()) {
  const pf::Table size = params_.value("size", pf::Table());
  size_ = size.is_object() ? pf::Size(size.value("width", kWidth), size.value("height", kHeight)) : pf::Size(kWidth, kHeight);
  setId(AlertId::kSettingAlertLayer);
  setEnableOutside(true);
}

std::shared_ptr<SettingAlertLayer> SettingAlertLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<SettingAlertLayer>(params);
  layer->initLayout();
  return layer;
}

void SettingAlertLayer::registerView() {
  AlertViewRegistry::registerView("SettingAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

void SettingAlertLayer::initLayout() {
  KitAtlas::addPlist(PlistResConfig::BUTTON_PLIST);
  addBlockLayer();
  pf::NodePtr root = addCentredRootNode(size_);
  frame_ = std::make_shared<SubAlertFrameNode>(
      pf::Table{{"size", {{"width", size_.width}, {"height", size_.height}}}, {"titleUrl", kTitleImage}, {"showFrameBg", false}});
  frame_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frame_);

  const pf::Table panelSize = {{"size", {{"width", SettingPanelLayer::kWidth}, {"height", SettingPanelLayer::kHeight}}}};
  settingLayer_ = SettingLayer::create(panelSize);
  problemsLayer_ = ProblemsLayer::create(panelSize);
  aboutLayer_ = AboutLayer::create(panelSize);
  aboutLayer_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  // The pages lie on the same spot. Each was hidden by its own constructor, so nothing overlaps
  // until showView reveals one.
  for (const pf::NodePtr& panel : {pf::NodePtr(settingLayer_), pf::NodePtr(problemsLayer_), pf::NodePtr(aboutLayer_)}) {
    panel->setPosition(kPanelX, kPanelY);
    root->addChild(panel, kPanelZ);
  }

  menu_ = SettingTabMenuNode::create();
  menu_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  menu_->setPosition(kMenuLeft, kMenuTop - SettingTabMenuNode::kHeight);
  root->addChild(menu_, kMenuZ);

  // A markTabId in the params goes before the remembered tab.
  selectedTabId_ = pf::TableReader::wholeOr(params_, "markTabId", markTabId_);
  reloadView();
}

SettingPanelLayer* SettingAlertLayer::panelOf(int tabId) const {
  switch (tabId) {
    case kSetting: return settingLayer_.get();
    case kProblems: return problemsLayer_.get();
    case kAbout: return aboutLayer_.get();
    default: return nullptr;
  }
}

void SettingAlertLayer::showView(int tabId) {
  SettingPanelLayer* panel = panelOf(tabId);
  // Choosing the page already on show leaves its visibility and the stored ids alone. Past this
  // point the old page is hidden before the new one appears, so at most one is visible.
  if (panel == shownPanel_) return;
  if (shownPanel_) shownPanel_->hidePanel();
  if (panel) panel->showPanel();
  shownPanel_ = panel;
  selectedTabId_ = tabId;
  markTabId_ = tabId;
}

void SettingAlertLayer::reloadView() {
  // Zero stands for no choice yet. The menu must have the id before its list is reloaded, because
  // its cells compare their tab with that id as they are built.
  if (selectedTabId_ == 0) selectedTabId_ = kSetting;
  menu_->setSelectedTabId(selectedTabId_);
  menu_->reloadListView();
  showView(selectedTabId_);
}

void SettingAlertLayer::tabMenuDidSelectedTab(SettingTabMenuNode& /*menu*/, const SettingTabDataPtr& tab) {
  if (tab) showView(tab->getTId());
}

void SettingAlertLayer::onAboutCheckUpdateClicked() { AppToLaunch::checkUpdate(false); }

void SettingAlertLayer::onAboutServiceProtocolClicked() {
  // The terms window needs a ScreenContext as target and an alert root on it; when either is
  // absent the click does nothing.
  if (auto screen = target_.as<ScreenContext>()) {
    if (auto alerts = screen->getAlertRootLayer()) SystemAlertOpeners(*alerts).showServiceProtocolAlertLayer();
  }
}

void SettingAlertLayer::frameNodeDidClickedClose(NodeBase& /*frame*/) { hide(true); }

void SettingAlertLayer::onExit() {
  // The time since stTime_ is reported under the window's title before the base class handles the
  // exit. Without a manager the report is skipped, but the base call still runs.
  if (STManager* st = gVKSTMgr()) st->stAlertDuration(kTitle, VKTime::getDeviceTime() - stTime_);
  AlertLayerBase::onExit();
}

}  // namespace mj
