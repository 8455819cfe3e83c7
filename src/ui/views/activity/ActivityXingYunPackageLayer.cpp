/*
 * Hosts the wheel for one goods offer and stands between it and the managers. The constructor
 * reads the offer and counts, build makes the wheel, and presses on the wheel become award
 * requests or purchases. Answers come back as bus events, which update the page's counts and then
 * the wheel. Listening lasts from the end of the enter transition to the start of the exit
 * transition, and only when a wheel exists.
 */
#include "ui/views/activity/ActivityXingYunPackageLayer.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/st/STManager.h"
#include "services/network/NetCode.h"
#include "services/utils/MsgManager.h"
#include "ui/uikit/AppContext.h"
#include "ui/views/pay/PayTargets.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/activity/ActivityPageSupport.h"

namespace mj {
namespace {

using pf::TableReader;

// A missing code reads as 0 and is compared like any other value.
bool answeredOk(const pf::Table& data) { return TableReader::fieldOr(data, "code", 0) == NetCode::OK; }

}  // namespace

ActivityXingYunPackageLayer::ActivityXingYunPackageLayer(const pf::Table& params) : LayerBase(params) {
  setContentSize(ActivityPageSupport::sizeOf(params, pf::Size(821.5f, 471)));
  const pf::Table& data = TableReader::field(params, "data");
  const pf::Table& goods = TableReader::field(data, "goodsData");
  // Only the id is taken from the parameters; the goods themselves come from the goods manager,
  // and a missing id is looked up as 0.
  goodsData_ = gMgr().getGoodsManager()->getGoodsWithId(TableReader::fieldOr(goods, "id", 0));
  alertInfo_ = TableReader::field(data, "alertInfo");
  if (!alertInfo_.is_object()) alertInfo_ = pf::Table::object();
  rollerCellInfos_ = TableReader::listField(data, "rollerCellInfos");
  playCount_ = TableReader::fieldOr(data, "playCount", 0);
  // The count arrives as "payCount", but is handed to the wheel as "buyCount".
  buyCount_ = TableReader::fieldOr(data, "payCount", 0);
}

// Needs the page to be owned by a shared_ptr already, because it passes shared_from_this to the
// wheel as its target.
void ActivityXingYunPackageLayer::build() {
  KitAtlas::addPlist("res/texture/package_public.plist");
  const pf::Size size = getContentSize();
  ActivityPageSupport::addPanel(*this, 0);
  // Without an offer the page stays an empty panel: the centre offers the tab only with one.
  if (!goodsData_) return;
  pf::Table record = pf::Table::object();
  for (const char* key : {"background", "desc", "ruleFormat", "remainTimesFormat", "noRemainTimesTips", "buyDayLimit",
                          "eachAwardTimes"}) {
    record[key] = TableReader::field(alertInfo_, key);
  }
  record["rollerCellInfos"] = rollerCellInfos_;
  record["playCount"] = playCount_;
  record["buyCount"] = buyCount_;
  wheel_ = XingYunZhuanPanNode::create(record);
  wheel_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  // Shrinks the wheel to fit but never enlarges it. A page of 821.5 by 471 leaves it 801.5 by 461,
  // and the tighter of the two ratios decides.
  wheel_->setScale(std::min(1.0f, std::min((size.width - 20) / XingYunZhuanPanNode::kWidth,
                                           (size.height - 10) / XingYunZhuanPanNode::kHeight)));
  wheel_->setPosition(size.width / 2, size.height / 2);
  addChild(wheel_, 1);
}

// Reports a button press to the statistics. Both callers have checked goodsData_, which is used
// here unchecked. A recommended pay type of 3 is sent as 3 and [3]; without one they are null and
// an empty array.
void ActivityXingYunPackageLayer::record(const char* button) {
  auto pays = gMgr().getPayManager();
  const std::optional<int> payType = pays->getGoodsRecommendPayType(*goodsData_);
  const pf::Table type = payType ? pf::Table(*payType) : pf::Table();
  const pf::Table types = payType ? pf::Table::array({*payType}) : pf::Table::array();
  gMgr().getSTManager()->stLEPayAlertButtonClicked(kStatName, goodsData_->getId(), type, button, types,
                                                   gMgr().getGoodsManager()->isHaveFirstGift(*goodsData_), nullptr);
}

// Only sends the request. The wheel starts turning in handleSpin, once the answer brings the
// award, and the play count is also taken from that answer.
void ActivityXingYunPackageLayer::onXingYunZhuanPanPlayClicked(XingYunZhuanPanNode&, VKButton&) {
  if (!goodsData_) return;
  gMgr().getPackageManager()->requestXingYunPackageAward(goodsData_->getId());
  record("参与游戏");
}

void ActivityXingYunPackageLayer::onXingYunZhuanPanPayClicked(XingYunZhuanPanNode&, VKButton&) {
  if (!goodsData_) return;
  // The pay result of the lucky pack comes back as its own event.
  goodsData_->setPackageId(PackageIdConfig::kXingYunLiBao);
  // A screen without a payment host starts no purchase, yet the press is still recorded.
  if (auto* pay = PaymentHost::ofScreen()) pay->buyGoods(goodsData_, true, kBuyReason);
  record("购买");
}

// Adapts a member function that needs just the data table to the bus callback. The callback holds
// a plain this, so it must be removed before the page goes away; onExitTransitionStart does that.
void ActivityXingYunPackageLayer::listen(const char* event, void (ActivityXingYunPackageLayer::*handler)(const pf::Table&)) {
  regMsg(this, [this, handler](const std::string&, const BusPayload& payload) { (this->*handler)(payload.data); }, event);
}

void ActivityXingYunPackageLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  // The wheel exists only if build found goodsData_, so the handlers use both without a check.
  // goodsData_ therefore has to stay set while the page listens. hideLayer changes only the
  // visibility, so a hidden page keeps receiving events.
  if (!wheel_) return;
  listen(EVENT_RESPONSE_XING_YUN_PACKAGE_GET_INFO, &ActivityXingYunPackageLayer::handleInfo);
  listen(EVENT_ON_PACKAGE_XING_YUN_UPDATE_AWARD_TIMES, &ActivityXingYunPackageLayer::handleAwardTimes);
  listen(EVENT_XING_YUN_PACKAGE_PAY_RESULT, &ActivityXingYunPackageLayer::handlePayResult);
  listen(EVENT_RESPONSE_XING_YUN_PACKAGE_GET_AWARD, &ActivityXingYunPackageLayer::handleSpin);
  listen(EVENT_RESPONSE_XING_YUN_PACKAGE_POP_AWARD, &ActivityXingYunPackageLayer::handlePop);
  // Registered directly, since this handler needs the object carried by the payload and listen
  // passes on only its table.
  regMsg(this, [this](const std::string&, const BusPayload& event) { handleDidCancelPay(event); }, "didCancelPay");
}

void ActivityXingYunPackageLayer::onExitTransitionStart() {
  unregAllMsg(this);
  LayerBase::onExitTransitionStart();
}

void ActivityXingYunPackageLayer::handleInfo(const pf::Table& data) {
  // Answers for other goods are dropped; a missing gid reads as 0.
  if (!answeredOk(data) || TableReader::fieldOr(data, "gid", 0) != goodsData_->getId()) return;
  const pf::Table& info = TableReader::field(data, "data");
  playCount_ = TableReader::fieldOr(info, "awardTimes", 0);
  wheel_->setPlayCount(playCount_);
  // The limits come from this answer, while the number bought is the page's own, which the answer
  // does not change.
  wheel_->checkBuyLimit(buyCount_, TableReader::fieldAs<int>(info, "buyDayLimit"), TableReader::fieldAs<int>(info, "eachAwardTimes"));
}

void ActivityXingYunPackageLayer::handleAwardTimes(const pf::Table& data) {
  const pf::Table& push = TableReader::field(data, "data");
  // A push without an object leaves the count alone, while an object without "awardTimes" sets it
  // to 0.
  if (!push.is_object()) return;
  playCount_ = TableReader::fieldOr(push, "awardTimes", 0);
  wheel_->setPlayCount(playCount_);
}

// Sent only after a paid lucky pack.
void ActivityXingYunPackageLayer::handlePayResult(const pf::Table& data) {
  // Without the field the old count stays: 1 remains 1.
  buyCount_ = TableReader::fieldOr(data, "buyCount", buyCount_);
  wheel_->checkBuyLimit(buyCount_);
}

// A refused spin is ignored: the wheel keeps its spinning mark and asks for the pending award when
// the centre closes.
void ActivityXingYunPackageLayer::handleSpin(const pf::Table& data) {
  if (!answeredOk(data)) return;
  playCount_ = TableReader::fieldOr(data, "times", 0);
  // The remaining count is shown before the wheel starts to roll.
  wheel_->setPlayCount(playCount_);
  wheel_->startRoll(TableReader::fieldOr(data, "awardId", 0), TableReader::field(data, "awardData"));
}

// Takes over only the count; unlike handleSpin it starts no roll.
void ActivityXingYunPackageLayer::handlePop(const pf::Table& data) {
  if (!answeredOk(data)) return;
  playCount_ = TableReader::fieldOr(data, "times", 0);
  wheel_->setPlayCount(playCount_);
}

void ActivityXingYunPackageLayer::handleDidCancelPay(const BusPayload& event) {
  const auto* cancelled = event.getObject<std::shared_ptr<const GoodsData>>();
  // Two null checks are needed: one for the payload's object and one for the shared_ptr inside it.
  // Cancelling a purchase of other goods must not enable this wheel's button.
  if (!cancelled || !*cancelled || (*cancelled)->getId() != goodsData_->getId()) return;
  wheel_->setPayButtonEnable(true);
}

}  // namespace mj
