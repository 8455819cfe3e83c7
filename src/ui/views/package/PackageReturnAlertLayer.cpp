/*
 * Runs a dialog of two overlapping pages, login gold and recharge, with a tab menu choosing the
 * visible one and a countdown to the end of the event. initLayout builds both pages, starts the
 * countdown and picks the opening tab. Tab choices arrive in tabMenuDidSelectedTab and go to
 * showPage, while bus messages update the page they concern: payments the recharge page, award
 * answers the gold page. When time runs out the recharge page is told so, and closing also
 * notifies the package manager.
 */
#include "ui/views/package/PackageReturnAlertLayer.h"

#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/ui/Layout.h"
#include "services/AppServices.h"
#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/OrderStatus.h"
#include "services/network/NetCode.h"
#include "services/utils/MsgManager.h"
#include "services/utils/TimeFunctions.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/package/PackageDialogSupport.h"
#include "ui/views/reward/RewardAlertOpeners.h"

namespace mj {
namespace {

using pf::TableReader;

constexpr const char* kExpiredText = "活动时间已过期！";
const pf::Vec2 kPagePos(270, 50);
const pf::Size kTabSize(220, 440);

}  // namespace

std::shared_ptr<PackageReturnAlertLayer> PackageReturnAlertLayer::create(const AlertViewArgs& args) {
  // Layout follows as a second step because initLayout calls shared_from_this, which needs the
  // layer to be owned by a shared pointer already.
  auto layer = LayerBase::create<PackageReturnAlertLayer>(args);
  layer->initLayout();
  return layer;
}

void PackageReturnAlertLayer::registerView() {
  AlertViewRegistry::registerView("PackageReturnAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args); });
}

PackageReturnAlertLayer::PackageReturnAlertLayer(const AlertViewArgs& args) {
  info_ = TableReader::field(args.params, "huiGuiInfo");
  // An opener may nest the info under huiGuiInfo or pass its fields directly as the params;
  // anything else gives an empty object.
  if (!info_.is_object()) info_ = args.params.is_object() ? args.params : pf::Table::object();
  const pf::Table& charges = TableReader::field(args.params, "huiGuiChargeConfig");
  // A charge list inside the info wins; the one beside it is copied in only when the info holds no
  // array.
  if (!TableReader::field(info_, "huiGuiChargeConfig").is_array() && charges.is_array()) info_["huiGuiChargeConfig"] = charges;
  KitAtlas::addPlist("res/texture/package_return.plist");
}

pf::Table PackageReturnAlertLayer::tabRows() {
  return pf::Table::array({{{"tid", kGoldTab}, {"name", "登录送金币"}, {"icon", "return_icon_gold.png"}, {"panel", "goldNode"}},
                           {{"tid", kRechargeTab}, {"name", "充值大回馈"}, {"icon", "return_icon_recharge.png"},
                            {"panel", "rechargeNode"}}});
}

std::string PackageReturnAlertLayer::getCountDownTxt(std::int64_t end) {
  return "活动结束剩余时间：" + getRemainTime(end);
}

void PackageReturnAlertLayer::initLayout() {
  setEnableOutside(false);
  setEnableBackKeyToClose(false);
  addBlockLayer();
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  auto panel = pf::Layout::create();
  panel->setContentSize(pf::Size(kWidth, kHeight));
  panel->setTouchEnabled(true);
  panel->setSwallowTouches(true);
  root->addChild(panel);
  const auto self = std::dynamic_pointer_cast<ViewTarget>(shared_from_this());
  frame_ = AlertFrameNode::create(
      pf::Table{{"title", "回归豪礼"}, {"close", true}, {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  frame_->setTarget(self);
  root->addChild(frame_);
  goldNode_ = PackageReturnGoldNode::create({{"huiGuiInfo", info_}});
  rechargeNode_ = std::make_shared<PackageReturnRechargeNode>(
      pf::Table{{"chargeInfo", TableReader::listField(info_, "chargeInfo")},
                {"huiGuiChargeConfig", TableReader::listField(info_, "huiGuiChargeConfig")}});
  for (NodeBase* page : {static_cast<NodeBase*>(goldNode_.get()), static_cast<NodeBase*>(rechargeNode_.get())}) {
    page->setTarget(self);
    page->setPosition(kPagePos);
  }
  root->addChild(goldNode_, 1);
  root->addChild(rechargeNode_, 1);
  // Both pages stand at kPagePos, so one has to be hidden; shown_ records the visible one for
  // showPage. It is a plain pointer and relies on goldNode_ and rechargeNode_ to own the pages.
  rechargeNode_->setVisible(false);
  shown_ = goldNode_.get();
  countDown_ = pf::Label::createWithSystemFont(getCountDownTxt(0), "", 22);
  countDown_->setTextColor(pf::Color4B(230, 30, 30, 255));
  countDown_->setPosition(kPagePos.x + PackageReturnGoldNode::kWidth / 2, 28);
  root->addChild(countDown_, 2);
  const pf::Table& end = TableReader::field(info_, "endTimestamp");
  // Without a numeric end time 0 is used, which is long past, so the first tick shows the expired
  // text. The pages must exist by now, since expiry calls into rechargeNode_.
  showStartRemainTime(end.is_number() ? static_cast<std::int64_t>(end.get<double>()) : 0);
  tabMenu_ = PackageReturnTabMenuNode::create({{"size", {{"width", kTabSize.width}, {"height", kTabSize.height}}}});
  tabMenu_->setTarget(self);
  tabMenu_->setPosition(30, 60);
  tabMenu_->setSelectedTabId(kGoldTab);
  tabMenu_->setDataSource(tabRows());
  tabMenu_->reloadListView();
  root->addChild(tabMenu_, 1);
  // The gold page is already visible and its tab selected, so only the recharge tab needs a switch
  // here; opening on gold does not call didShow.
  if (openingTab() == kRechargeTab) {
    tabMenu_->selectCell(kRechargeTab);
    showPage(kRechargeTab);
  }
}

// The first entry, in day order, that is today's and claimed or claimable decides; none opens the
// recharge tab.
int PackageReturnAlertLayer::openingTab() const {
  const int today = TableReader::fieldOr(info_, "today", 0);
  // State 1 opens the gold tab whichever day it belongs to, while state 2 counts only on today's
  // entry. With today 3 and states 2, 1, 2 for days 1 to 3, day 1 is passed over and day 2 opens
  // the gold tab before day 3 is looked at.
  for (const pf::Table& day : TableReader::listField(info_, "awardList")) {
    const int state = TableReader::fieldOr(day, "didAward", 0);
    if (TableReader::fieldOr(day, "id", 0) == today && state == 2) return kRechargeTab;
    if (state == 1) return kGoldTab;
  }
  return kRechargeTab;
}

void PackageReturnAlertLayer::showPage(int tid) {
  // Hiding comes first, so choosing the visible tab again hides the page, shows it once more and
  // calls its didShow again. A tid other than the recharge one shows the gold page.
  if (shown_) shown_->setVisible(false);
  if (tid == kRechargeTab) {
    shown_ = rechargeNode_.get();
    rechargeNode_->setVisible(true);
    rechargeNode_->didShow();
  } else {
    shown_ = goldNode_.get();
    goldNode_->setVisible(true);
    goldNode_->didShow();
  }
}

void PackageReturnAlertLayer::tabMenuDidSelectedTab(PackageReturnTabMenuNode&, const pf::Table& row) {
  showPage(TableReader::fieldOr(row, "tid", kGoldTab));
}

void PackageReturnAlertLayer::showStartRemainTime(std::int64_t end) {
  countDown_->setVisible(true);
  start_ = static_cast<std::int64_t>(appServices().getCurrentTime());
  end_ = end;
  // A second start replaces the running ticker instead of adding another. The first update comes
  // before the one-second delay.
  countDown_->stopAllActions();
  countDown_->runAction(pf::RepeatForever::create(
      pf::Sequence::create({pf::CallFunc::create([this] { updateRemainTime(); }), pf::DelayTime::create(1)})));
}

void PackageReturnAlertLayer::updateRemainTime() {
  if (appServices().getCurrentTime() > static_cast<double>(end_)) return stopShowRemainTime();
  countDown_->setString(getCountDownTxt(end_));
}

void PackageReturnAlertLayer::stopShowRemainTime() {
  countDown_->stopAllActions();
  countDown_->setString(kExpiredText);
  rechargeNode_->setEnd(true);
}

void PackageReturnAlertLayer::frameNodeDidClickedClose(NodeBase&) {
  // A repeated tap would otherwise send the closed message and mark the package data dirty again.
  if (closed_) return;
  closed_ = true;
  // Holds the dialog through hide and the calls after it, should hide drop its other owners while
  // the frame's click is still being handled.
  const auto keepAlive = shared_from_this();
  hide(false);
  sendMsg(EVENT_PACKAGE_ALERT_CLOSED, BusPayload(pf::Table{{"pid", PackageIdConfig::kHuiGui}}));
  gMgr().getPackageManager()->setDirtyData(true);
}

void PackageReturnAlertLayer::onCellClickItem(VKButton& button, ItemNode& itemNode) {
  PackageDialogSupport::openItemDetail(itemNode.getData(), button);
}

void PackageReturnAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // The handlers capture a bare this and are registered under it, so the single unregAllMsg at the
  // start of the exit transition removes all three.
  regMsg(this, [this](const std::string&, const BusPayload& event) { updateHuiGui(event); }, EVENT_UPDATE_HUIGUI);
  regMsg(this, [this](const std::string&, const BusPayload& event) { handleGetAwardInfo(event); },
         EVENT_RESPONSE_HUIGUI_GET_AWARD_INFO);
  regMsg(this, [this](const std::string&, const BusPayload& event) { handleDidCancelPay(event); }, "didCancelPay");
}

void PackageReturnAlertLayer::onExitTransitionStart() {
  AlertLayerBase::onExitTransitionStart();
  unregAllMsg(this);
}

void PackageReturnAlertLayer::updateHuiGui(const BusPayload& event) {
  if (TableReader::fieldOr(event.data, "status", -1) == OrderStatus::kPaySucceeded) rechargeNode_->updateNode(event.data);
}

void PackageReturnAlertLayer::handleGetAwardInfo(const BusPayload& event) {
  if (TableReader::fieldOr(event.data, "code", 0) != NetCode::OK) return;
  const pf::Table& data = TableReader::field(event.data, "data");
  // The gold page is updated before the dialog stack is looked up, so it is current even when
  // there is no screen to open the award popup on.
  goldNode_->updateAwardInfo(data);
  if (auto stack = PackageDialogSupport::alerts()) {
    RewardAlertOpeners(*stack).showGainAwardAlert({{"items", TableReader::listField(data, "items")}});
  }
}

void PackageReturnAlertLayer::handleDidCancelPay(const BusPayload& event) {
  const auto* cancelled = event.getObject<std::shared_ptr<const GoodsData>>();
  // The goods are passed on without an id check here, unlike in PackagePayHandling::didCancelPay.
  if (cancelled && *cancelled) rechargeNode_->handleDidCancelPay(**cancelled);
}

}  // namespace mj
