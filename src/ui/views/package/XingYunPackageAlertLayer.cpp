/*
 * Builds the wheel dialog from its arguments and then keeps the wheel in step with bus events.
 * Presses travel outward, from the wheel to this layer and on to the controller; results come back
 * as events, whose handlers update the counts here and pass them to the wheel. The layer listens
 * only between the end of its enter transition and the start of its exit. The counts are kept both
 * here and in the wheel, so a handler that changes one has to update the other.
 */
#include "ui/views/package/XingYunPackageAlertLayer.h"

#include "platform/base/TableReader.h"
#include "platform/ui/Layout.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/pay/OrderStatus.h"
#include "services/network/NetCode.h"
#include "services/utils/MsgManager.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/package/PackageAlertTargets.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/package/PackageDialogAnswers.h"

namespace mj {
namespace {

using pf::TableReader;

// An answer without a code reads as 0 and is treated as refused.
bool answeredOk(const pf::Table& data) { return TableReader::fieldOr(data, "code", 0) == NetCode::OK; }

}  // namespace

// The layout is built after construction because it calls shared_from_this, which needs an
// existing shared owner.
std::shared_ptr<XingYunPackageAlertLayer> XingYunPackageAlertLayer::create(const AlertViewArgs& args) {
  auto layer = LayerBase::create<XingYunPackageAlertLayer>(args);
  layer->initLayout();
  return layer;
}

void XingYunPackageAlertLayer::registerView() {
  AlertViewRegistry::registerView("XingYunPackageAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args); });
}

// The purchase count arrives under the key payCount but is handed to the wheel as buyCount.
XingYunPackageAlertLayer::XingYunPackageAlertLayer(const AlertViewArgs& args)
    : goods_(args.goods),
      alertInfo_(TableReader::field(args.params, "alertInfo")),
      cells_(TableReader::listField(args.params, "rollerCellInfos")),
      playCount_(TableReader::fieldOr(args.params, "playCount", 0)),
      buyCount_(TableReader::fieldOr(args.params, "payCount", 0)) {
  setId(AlertId::kXingYunPackageAlertLayer);
  // Guarantees an object, so the later reads of single fields simply fall back to their defaults.
  if (!alertInfo_.is_object()) alertInfo_ = pf::Table::object();
  // The offer kept by the package manager names its goods by record.
  const pf::Table& record = TableReader::field(args.params, "goodsData");
  // Goods passed directly win over the record's id. If neither gives any, goods_ stays null and
  // the handlers that compare goods ignore their events.
  if (!goods_ && record.is_object()) goods_ = gMgr().getGoodsManager()->getGoodsWithId(TableReader::fieldOr(record, "id", 0));
  KitAtlas::addPlist("res/texture/package_public.plist");
}

void XingYunPackageAlertLayer::initLayout() {
  setEnableOutside(TableReader::fieldOr(alertInfo_, "enableOutside", false));
  setEnableBackKeyToClose(TableReader::fieldOr(alertInfo_, "enableBack", false));
  addBlockLayer();
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  auto panel = pf::Layout::create();
  panel->setContentSize(pf::Size(kWidth, kHeight));
  panel->setTouchEnabled(true);
  // Keeps presses on the window from reaching whatever lies beneath it.
  panel->setSwallowTouches(true);
  root->addChild(panel);
  const auto self = std::dynamic_pointer_cast<ViewTarget>(shared_from_this());
  frame_ = std::make_shared<XingYunPackageFrameNode>(
      pf::Table{{"frameSize", {{"width", kWidth}, {"height", kHeight}}},
                {"titleTxt", TableReader::fieldOr(alertInfo_, "name", std::string())},
                {"showCloseNode", TableReader::fieldOr(alertInfo_, "needCloseBtn", false)}});
  frame_->setTarget(self);
  root->addChild(frame_, 1);
  pf::Table record = pf::Table::object();
  // Only these settings are copied for the wheel; the cells and both counts are added from this
  // layer's own fields below.
  for (const char* key : {"background", "desc", "ruleFormat", "remainTimesFormat", "noRemainTimesTips", "buyDayLimit",
                          "eachAwardTimes"}) {
    record[key] = TableReader::field(alertInfo_, key);
  }
  record["rollerCellInfos"] = cells_;
  record["playCount"] = playCount_;
  record["buyCount"] = buyCount_;
  wheel_ = XingYunZhuanPanNode::create(record);
  wheel_->setTarget(self);
  // The wheel draws around its own origin, so this is its centre: (348, 272 - 29) = (348, 243), a
  // little low to leave room for the title.
  wheel_->setPosition(kWidth / 2, kHeight / 2 - 29);
  root->addChild(wheel_, 2);
}

void XingYunPackageAlertLayer::frameNodeDidClickedClose(NodeBase&) { hide(true); }

void XingYunPackageAlertLayer::onXingYunZhuanPanPlayClicked(XingYunZhuanPanNode&, VKButton& button) {
  // A target that answers package dialogs itself takes the press, and the host's component is then
  // not asked.
  if (auto answers = target_.as<PackageDialogAnswers>()) return answers->xingYunPackageAlertZhuanPanPlayClicked(*this, &button);
  const auto host = target_.as<PackageAlertHost>();
  if (auto* component = host ? host->getPackageAlerts() : nullptr) {
    component->xingYunPackageAlertZhuanPanPlayClicked(*this, &button);
  }
}

// Unlike a play press, this goes only to the host's component.
void XingYunPackageAlertLayer::onXingYunZhuanPanPayClicked(XingYunZhuanPanNode&, VKButton& button) {
  const auto host = target_.as<PackageAlertHost>();
  if (auto* component = host ? host->getPackageAlerts() : nullptr) {
    component->xingYunPackageAlertZhuanPanPayClicked(*this, &button);
  }
}

// Adapts a member function to the bus and passes on just the payload's table. Registering under
// this layer lets unregAllMsg remove everything at once.
void XingYunPackageAlertLayer::listen(const char* event, void (XingYunPackageAlertLayer::*handler)(const pf::Table&)) {
  regMsg(this, [this, handler](const std::string&, const BusPayload& payload) { (this->*handler)(payload.data); }, event);
}

void XingYunPackageAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  listen(EVENT_RESPONSE_XING_YUN_PACKAGE_GET_INFO, &XingYunPackageAlertLayer::handleInfo);
  listen(EVENT_ON_PACKAGE_XING_YUN_UPDATE_AWARD_TIMES, &XingYunPackageAlertLayer::handleAwardTimes);
  listen(EVENT_XING_YUN_PACKAGE_PAY_RESULT, &XingYunPackageAlertLayer::handlePayResult);
  listen(EVENT_RESPONSE_XING_YUN_PACKAGE_GET_AWARD, &XingYunPackageAlertLayer::handleXingYunPackageGetAward);
  listen(EVENT_RESPONSE_XING_YUN_PACKAGE_POP_AWARD, &XingYunPackageAlertLayer::handlePop);
  // Registered directly, not through listen, because its handler needs the object in the payload
  // and not the table.
  regMsg(this, [this](const std::string&, const BusPayload& event) { handleDidCancelPay(event); }, "didCancelPay");
}

void XingYunPackageAlertLayer::onExitTransitionStart() {
  AlertLayerBase::onExitTransitionStart();
  // Pairs with the registrations made on entering, so no event reaches the layer while it is
  // leaving.
  unregAllMsg(this);
}

void XingYunPackageAlertLayer::handleInfo(const pf::Table& data) {
  // The answer may belong to another package: only one whose gid equals this layer's goods id is
  // used.
  if (!answeredOk(data) || !goods_ || TableReader::fieldOr(data, "gid", 0) != goods_->getId()) return;
  const pf::Table& info = TableReader::field(data, "data");
  playCount_ = TableReader::fieldOr(info, "awardTimes", 0);
  wheel_->setPlayCount(playCount_);
  // Limits absent from the answer leave the wheel's earlier values in force.
  wheel_->checkBuyLimit(buyCount_, TableReader::fieldAs<int>(info, "buyDayLimit"), TableReader::fieldAs<int>(info, "eachAwardTimes"));
}

void XingYunPackageAlertLayer::handleAwardTimes(const pf::Table& data) {
  const pf::Table& push = TableReader::field(data, "data");
  // Without this check a push lacking its data would read as 0 spins and disable the wheel.
  if (!push.is_object()) return;
  playCount_ = TableReader::fieldOr(push, "awardTimes", 0);
  wheel_->setPlayCount(playCount_);
}

void XingYunPackageAlertLayer::handlePayResult(const pf::Table& data) {
  using namespace OrderStatus;
  // The status sits in the nested data, while buyCount below is read from the top level. A missing
  // status becomes -1 and changes nothing.
  switch (TableReader::fieldOr(TableReader::field(data, "data"), "status", -1)) {
    case kPaySucceeded:
      buyCount_ = TableReader::fieldOr(data, "buyCount", buyCount_);
      // Recounts and so decides about the button: with a limit of 3, a second purchase enables it
      // again and a third shows it as sold out.
      wheel_->checkBuyLimit(buyCount_);
      break;
    case kPayFailed:
    case kSubmitOrderFailed:
    case kSubmitOrderUnkown:
      // The press disabled the button and no purchase was counted, so it is simply enabled again.
      wheel_->setPayButtonEnable(true);
      break;
    default:
      break;
  }
}

void XingYunPackageAlertLayer::handleXingYunPackageGetAward(const pf::Table& data) {
  // A refused spin leaves the spins as they were but lets the wheel be played again.
  if (!answeredOk(data)) return wheel_->stopRolling();
  playCount_ = TableReader::fieldOr(data, "times", 0);
  // The count is set before the roll because setPlayCount may start the small lamp blinking, which
  // startRoll then stops.
  wheel_->setPlayCount(playCount_);
  wheel_->startRoll(TableReader::fieldOr(data, "awardId", 0), TableReader::field(data, "awardData"));
}

void XingYunPackageAlertLayer::handlePop(const pf::Table& data) {
  if (!answeredOk(data)) return;
  playCount_ = TableReader::fieldOr(data, "times", 0);
  wheel_->setPlayCount(playCount_);
}

void XingYunPackageAlertLayer::handleDidCancelPay(const BusPayload& event) {
  const auto* cancelled = event.getObject<std::shared_ptr<const GoodsData>>();
  // Another goods' cancelled payment must not release this button, so the ids are compared once
  // both goods are known to exist.
  if (!cancelled || !*cancelled || !goods_ || (*cancelled)->getId() != goods_->getId()) return;
  wheel_->setPayButtonEnable(true);
}

}  // namespace mj
