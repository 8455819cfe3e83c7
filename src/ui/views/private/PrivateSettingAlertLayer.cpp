/*
 * Runs a tabbed settings dialog for a private room and decides on closing whether edits must be
 * saved. The constructor reads the opening settings, the layout adds frame and tab menu, and the
 * first page appears once the enter transition has finished. Pages are created when their tab is
 * first shown, then hidden and reused. The edited values are kept beside settingData_, which stays
 * as the baseline they are compared with. Closing with changes hands over to the target, which is
 * asked to save, instead of hiding the dialog.
 */
#include "ui/views/private/PrivateSettingAlertLayer.h"

#include "platform/base/TableReader.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/PlistResConfig.h"
#include "services/configs/PrivateHallConfig.h"
#include "services/ManagerRegistry.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/private/PrivateGameInfoLayer.h"
#include "ui/views/private/PrivateGameProcessLayer.h"
#include "ui/views/private/PrivateVerifyLayer.h"

namespace mj {
namespace {

// With z-orders of 0 for the frame, 5 for pages and 10 for the menu, a page covers the frame but
// never the tab menu.
constexpr float kContainerWidth = 900;
constexpr float kContainerHeight = 470;
constexpr float kPageRightMargin = 30;  // from the page's right edge to the frame's
constexpr float kMenuWidth = 128;
constexpr int kMenuZ = 10;
constexpr int kPageZ = 5;

using Tab = PrivateSettingTabCellConfig;

PrivateSettingTab tabOf(Tab tab) { return {static_cast<int>(tab), getPrivateSettingTabTitle(tab)}; }

}  // namespace

PrivateSettingAlertLayerPtr PrivateSettingAlertLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<PrivateSettingAlertLayer>(params);
  // Follows construction because the layout passes shared_from_this to the frame and the menu as
  // their target.
  layer->initLayout();
  return layer;
}

void PrivateSettingAlertLayer::registerView() {
  AlertViewRegistry::registerView(kViewName, [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

PrivateSettingAlertLayer::PrivateSettingAlertLayer(const pf::Table& params)
    : AlertLayerBase(params), params_(params.is_object() ? params : pf::Table::object()) {
  setId(AlertId::kPrivateSetting);
  setEnableOutside(true);
  isHost_ = pf::TableReader::fieldOr(params_, "isHost", false);
  settingData_ = pf::TableReader::field(params_, "settingData");
  // The settings are forced to an object and written back to params_, since params_ is what the
  // pages receive; they then see the same table as this dialog.
  if (!settingData_.is_object()) settingData_ = pf::Table::object();
  params_["settingData"] = settingData_;
  enterRoomAuth_ = pf::TableReader::fieldOr(settingData_, "enterRoomAuth", 0);
  // Uses the info page's own reading of the setting, here and in the later comparison, so both
  // sides follow one rule.
  autoPay_ = PrivateGameInfoLayer::autoPayOf(settingData_);
  applyFriendAuth_ = pf::TableReader::fieldOr(settingData_, "applyFriendAuth", 0);
}

void PrivateSettingAlertLayer::initLayout() {
  KitAtlas::addPlist(PlistResConfig::SUBPAGE_PLIST);
  addBlockLayer();
  frameNode_ = std::make_shared<PrivateFrameNode>(
      pf::Table{{"title", kInitialTitle},
                {"showCloseNode", true},
                {"containerSize", {{"width", kContainerWidth}, {"height", kContainerHeight}}}});
  frameNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  pf::NodePtr root = addCentredRootNode(frameNode_->getContentSize());
  root->addChild(frameNode_, 0);

  tabMenuNode_ = PrivateSettingTabMenuNode::create(
      {{"size", {{"width", kMenuWidth}, {"height", kContainerHeight}}}});
  tabMenuNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  tabMenuNode_->setPosition(FrameNode::kMargin, FrameNode::kMargin);
  root->addChild(tabMenuNode_, kMenuZ);
  show(true);
}

void PrivateSettingAlertLayer::onEnterTransitionDidFinish() {
  AlertLayerBase::onEnterTransitionDidFinish();
  // The transition can finish more than once for the same layer; without this guard a repeat would
  // throw the player back to the default tab.
  if (entered_) return;
  entered_ = true;
  selectedTabId_ = kDefaultTabId;
  reloadView();
}

std::vector<PrivateSettingTab> PrivateSettingAlertLayer::tabList() const {
  std::vector<PrivateSettingTab> tabs{tabOf(Tab::kGameInfo)};
  // Uses the flag given at opening, unlike the change checks below, which ask the manager for the
  // current state.
  if (isHost_) {
    tabs.push_back(tabOf(Tab::kGameProcess));
    tabs.push_back(tabOf(Tab::kVerify));
  }
  return tabs;
}

void PrivateSettingAlertLayer::reloadView() {
  const std::vector<PrivateSettingTab> tabs = tabList();
  // The first tab is the fallback: if the selected id is not in the list, as with the verify tab
  // for a player who is not host, game info is chosen and becomes the selection.
  PrivateSettingTab chosen = tabs.front();
  for (const PrivateSettingTab& tab : tabs) {
    if (tab.id == selectedTabId_) chosen = tab;
  }
  // The menu needs its tabs and its selected id before the reload that draws them.
  tabMenuNode_->setDataSource(tabs);
  tabMenuNode_->setSelectedTabId(chosen.id);
  tabMenuNode_->reloadListView();
  selectedTabId_ = chosen.id;
  showTab(chosen);
}

// An id outside the three tabs yields null, which showTab has to allow for.
std::shared_ptr<LayerBase> PrivateSettingAlertLayer::createPage(int tabId, const pf::Size& size) const {
  const pf::Table params{{"size", {{"width", size.width}, {"height", size.height}}}, {"data", params_}};
  switch (static_cast<Tab>(tabId)) {
    case Tab::kGameInfo: return PrivateGameInfoLayer::create(params);
    case Tab::kGameProcess: return PrivateGameProcessLayer::create(params);
    case Tab::kVerify: return PrivateVerifyLayer::create(params);
  }
  return nullptr;
}

void PrivateSettingAlertLayer::showTab(const PrivateSettingTab& tab) {
  if (currentContentLayer_) currentContentLayer_->setVisible(false);
  currentTabData_ = tab;
  // A reference into the dictionary: the lookup inserts an empty entry for a new tab, and
  // assigning the page below stores it. If creation gives null the entry stays empty and the next
  // visit tries again.
  std::shared_ptr<LayerBase>& page = tabContentLayerDict_[tab.id];
  if (!page) {
    const pf::Size whole = getContentSize();
    const pf::Size size(whole.width - kPageWidthLess, whole.height - kPageHeightLess);
    page = createPage(tab.id, size);
    if (page) {
      // As size.width is whole.width - kPageWidthLess, the page's left edge works out at
      // kPageWidthLess - 30, whatever the dialog's width.
      page->setPosition(whole.width - kPageRightMargin - size.width, FrameNode::kMargin);
      getRootNode()->addChild(page, kPageZ);
      page->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
    }
  } else {
    // A reused page may show old values, so it is refreshed before it becomes visible; a page of
    // another type is just shown again.
    if (auto* refreshed = dynamic_cast<PrivateSettingPageLayer*>(page.get())) refreshed->updateLayer();
    page->setVisible(true);
  }
  frameNode_->setTitle(tab.text);
  currentContentLayer_ = page;
}

void PrivateSettingAlertLayer::tabMenuDidSelectedTab(PrivateSettingTabMenuNode&, const PrivateSettingTab& tab) {
  // Id 0 is ignored and leaves the current page and selection alone.
  if (tab.id == 0) return;
  selectedTabId_ = tab.id;
  showTab(tab);
}

void PrivateSettingAlertLayer::gameProcessFinishTurnOnClicked(LayerBase&) {
  if (auto target = target_.as<PrivateSettingAlertTarget>()) target->gameProcessFinishTurnOnClicked(*this);
}

// Asked afresh at each check, so a host role gained or lost while the dialog is open counts.
bool PrivateSettingAlertLayer::hostNow() const { return gMgr().getPrivateManager()->isHost(); }

// Also has an effect: when something changed, newData_ receives the full set of values to save.
// When nothing changed, newData_ keeps what it held before.
bool PrivateSettingAlertLayer::isInfoChanged() {
  const bool host = hostNow();
  const int openedApply = pf::TableReader::fieldOr(settingData_, "applyFriendAuth", 0);
  // A player who is not host cannot change the friend setting: opened at 0 and edited to 1, it
  // goes into the data as 0 and does not count as a change.
  pf::Table data{{"enterRoomAuth", enterRoomAuth_},
                 {"autopay", autoPay_},
                 {"applyFriendAuth", host ? applyFriendAuth_ : openedApply}};
  const bool changed = enterRoomAuth_ != pf::TableReader::fieldOr(settingData_, "enterRoomAuth", 0) ||
                       autoPay_ != PrivateGameInfoLayer::autoPayOf(settingData_) || (host && applyFriendAuth_ != openedApply);
  if (changed) newData_ = std::move(data);
  return changed;
}

// Covers just the two permission values, so a change of automatic payment alone gives false, and
// it leaves newData_ untouched.
bool PrivateSettingAlertLayer::isPermissionChanged() const {
  if (!hostNow()) return false;
  return enterRoomAuth_ != pf::TableReader::fieldOr(settingData_, "enterRoomAuth", 0) ||
         applyFriendAuth_ != pf::TableReader::fieldOr(settingData_, "applyFriendAuth", 0);
}

void PrivateSettingAlertLayer::close(pf::Node*) {
  // The change check comes first so that newData_ is filled even while saving is disabled;
  // swapping the operands would skip that.
  if (isInfoChanged() && enabledSave_) {
    if (auto target = target_.as<PrivateSettingAlertTarget>()) {
      target->settingAlertLayerSaveData();
      // Returns without hiding, leaving the dialog to the target. With no changes, saving disabled
      // or no suitable target, it is hidden straight away.
      return;
    }
  }
  hide(false);
}

// Goes through close() rather than hide(), so the frame's close button gets the same check for
// unsaved changes.
void PrivateSettingAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

}  // namespace mj
