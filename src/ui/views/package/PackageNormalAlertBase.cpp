/*
 * Builds a one-goods offer dialog and keeps its countdown and buy button up to date. The
 * constructor gathers the goods, the offer row and the end time; initLayout then draws from them
 * once, so a later setter changes the stored value but not the figures on screen. The countdown
 * reads endTimestamp_ again on each tick, so while it runs it does follow a new end time. Cancel
 * messages are heard from the end of the enter transition to the start of the exit transition, and
 * payment answers go on to PackagePayHandling. Derived kinds answer the buy tap and may replace
 * the content.
 */
#include "ui/views/package/PackageNormalAlertBase.h"

#include "ui/views/package/PackageDialogSupport.h"

#include "services/AppServices.h"
#include "services/ManagerRegistry.h"
#include "services/models/goods/GoodsManager.h"
#include "services/utils/MsgManager.h"
#include "services/utils/NumberFunctions.h"
#include "services/utils/TextFunctions.h"
#include "services/utils/TimeFunctions.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/package/PackagePayHandling.h"
#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Layout.h"

namespace mj {
namespace {

using pf::TableReader;

constexpr const char* kPlists[] = {"res/texture/package_public.plist", "res/texture/fonts_xj_num.plist",
                                   "res/texture/fonts_yj_num.plist", "res/texture/fonts_jb_num.plist"};
// Draw order inside the root: the picture lowest, then the figures, the frame over both, and the
// buy button on top so that the frame cannot cover it.
constexpr int kPictureZ = 0, kFigureZ = 1, kFrameZ = 2, kButtonZ = 3;
constexpr float kOrginScaleAbove = 100;  // a former price above it is drawn smaller
constexpr float kCurrentScaleBelow = 100;  // a current price below it is drawn larger
constexpr float kStrikeInset = 8;
const pf::Vec2 kPicturePos(400, 300);
const pf::Vec2 kOrginPricePos(610, 330);
const pf::Vec2 kCurrentPricePos(600, 250);
const pf::Vec2 kGoldPos(600, 400);
const pf::Vec2 kCountDownPos(400, 128);
const pf::Vec2 kButtonPos(400, 70);
constexpr pf::Color3B kCountDownColor{255, 240, 200};

std::string imageTag(const std::string& image, double scale) {
  return "<img src='" + image + "' scale=" + numberText(scale) + " />";
}

// The price as digit code: whole prices without a point.
std::string priceCode(double price) { return numberText(price); }

// A missing or non-numeric value gives 0, and a fraction is cut off: 1500.9 becomes 1500.
std::int64_t numberField(const pf::Table& params, const char* key) {
  const pf::Table& value = TableReader::field(params, key);
  return value.is_number() ? static_cast<std::int64_t>(value.get<double>()) : 0;
}

}  // namespace

PackageNormalAlertBase::PackageNormalAlertBase(const AlertViewArgs& args)
    : goods_(args.goods), alertInfo_(TableReader::field(args.params, "alertInfo")), params_(args.params) {
  setId(args.id);
  if (!alertInfo_.is_object()) alertInfo_ = pf::Table::object();
  endTimestamp_ = numberField(args.params, "endTimestamp");
  // An offer kept by the package manager names its goods by record, not by object.
  const pf::Table& goodsRecord = TableReader::field(args.params, "goodsData");
  // Goods passed as an object win; the record's id is looked up only when there are none. A record
  // without a numeric id leaves goods_ null, which the dialog tolerates: the gold figure is then 0
  // and a cancelled payment is ignored.
  if (!goods_ && goodsRecord.is_object() && TableReader::field(goodsRecord, "id").is_number()) {
    goods_ = gMgr().getGoodsManager()->getGoodsWithId(goodsRecord["id"].get<int>());
  }
  for (const char* plist : kPlists) KitAtlas::addPlist(plist);
}

std::string PackageNormalAlertBase::orginPriceMarkup(double price) {
  // The limit itself does not count as above it: a price of 100 is drawn at 1, one of 128 at 0.95,
  // digits and signs alike.
  const double scale = price > kOrginScaleAbove ? 0.95 : 1;
  return imageTag("#fonts_yj_num_yj.png", scale) + formatNumberStr(priceCode(price), "#fonts_yj_num_", scale) +
         imageTag("#fonts_yj_num_yuan.png", scale);
}

std::string PackageNormalAlertBase::currentPriceMarkup(double price) {
  // At 98 the digits get 1.2 and the sign (12 - 3) / 10 = 0.9; at 100, which is no longer below
  // the limit, they get 1 and 0.7.
  const double scale = price < kCurrentScaleBelow ? 1.2 : 1;
  // The yuan sign stays a little smaller than the digits.
  const double signScale = (scale * 10 - 3) / 10;
  return formatNumberStr(priceCode(price), "#fonts_xj_num_", scale) + imageTag("#fonts_xj_num_yuan.png", signScale);
}

std::string PackageNormalAlertBase::goldMarkup(long long gold) {
  return formatNumberStr(std::to_string(gold), "#fonts_jb_num_", 1) + imageTag("#fonts_jb_num_jin.png", 1) +
         imageTag("#fonts_jb_num_bi.png", 1);
}

std::string PackageNormalAlertBase::getCountDownTxt(std::int64_t end) {
  return std::string(kCountDownFormat) + getRemainTime(end);
}

pf::Table PackageNormalAlertBase::getAlertField(const std::string& name) const {
  // These two have setters, so they are answered from the members; params_ still holds what the
  // opener passed and could be out of date.
  if (name == "alertInfo") return alertInfo_;
  if (name == "endTimestamp") return endTimestamp_;
  return TableReader::field(params_, name);
}

void PackageNormalAlertBase::initLayout() {
  auto root = PackageDialogSupport::addOfferShell(*this, alertInfo_, pf::Size(kWidth, kHeight), kPictureZ);
  const std::string picture = TableReader::fieldOr(alertInfo_, "contentImageName", std::string());
  if (!picture.empty()) {
    auto image = pf::Sprite::create(kPictureFolder + picture);
    image->setPosition(kPicturePos);
    root->addChild(image, kPictureZ);
  }
  addContent(*root);
  frame_ = PackageNormalFrame::create({{"titleFile", TableReader::fieldOr(alertInfo_, "titleImageName", std::string())},
                                       {"showCloseNode", TableReader::fieldOr(alertInfo_, "needCloseBtn", false)}});
  // shared_from_this needs an existing shared owner, which rules out building the layout from the
  // constructor.
  frame_->setTarget(std::dynamic_pointer_cast<PackageNormalAlertBase>(shared_from_this()));
  root->addChild(frame_, kFrameZ);
  addBuyButton(*root);
  const pf::Table& closeTime = TableReader::field(params_, "closeTime");
  // A missing, non-numeric, zero or negative closeTime starts no timer. A value of 5 waits five
  // seconds and then hides the dialog with animation.
  if (closeTime.is_number() && closeTime.get<double>() > 0) {
    runAction(pf::Sequence::create({pf::DelayTime::create(closeTime.get<float>()), pf::CallFunc::create([this] { hide(true); })}));
  }
}

void PackageNormalAlertBase::addContent(pf::Node& panel) {
  addFigures(panel);
  addCountDown(panel);
}

void PackageNormalAlertBase::addFigures(pf::Node& panel) {
  auto orginBg = pf::Sprite::create("#package_public_yjbg.png");
  orginBg->setPosition(kOrginPricePos);
  panel.addChild(orginBg, kFigureZ);
  orginPriceLabel_ = RichLabel::create();
  orginPriceLabel_->setString(orginPriceMarkup(TableReader::fieldOr(alertInfo_, "orginPrice", 0.0)));
  orginPriceLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  const pf::Size bgSize = orginBg->getContentSize();
  orginPriceLabel_->setPosition(bgSize.width / 2, bgSize.height / 2);
  orginBg->addChild(orginPriceLabel_);
  auto strike = pf::Sprite::create("#package_public_red.png");
  strike->setAnchorPoint(pf::Vec2(0, 0.5f));
  strike->setPosition(kStrikeInset, bgSize.height / 2);
  orginBg->addChild(strike, 1);

  auto currentBg = pf::Sprite::create("#package_public_xzzx.png");
  // The background's right edge and the price label's left edge meet at kCurrentPricePos, so a
  // longer price grows to the right, away from the background.
  currentBg->setAnchorPoint(pf::Vec2(1, 0.5f));
  currentBg->setPosition(kCurrentPricePos);
  panel.addChild(currentBg, kFigureZ);
  currentPriceLabel_ = RichLabel::create({{"charSpace", -8}, {"valign", "底部对齐"}});
  currentPriceLabel_->setString(currentPriceMarkup(TableReader::fieldOr(alertInfo_, "currPrice", 0.0)));
  currentPriceLabel_->setAnchorPoint(pf::Vec2(0, 0.5f));
  currentPriceLabel_->setPosition(kCurrentPricePos);
  panel.addChild(currentPriceLabel_, kFigureZ);

  goldLabel_ = RichLabel::create({{"charSpace", -4}, {"valign", "底部对齐"}});
  goldLabel_->setString(goldMarkup(goods_ ? goods_->getGainGoldCount(false) : 0));
  goldLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  goldLabel_->setPosition(kGoldPos);
  panel.addChild(goldLabel_, kFigureZ);
}

void PackageNormalAlertBase::addCountDown(pf::Node& panel) {
  // The text for an end of 0 is only a first filling. The label has to exist before
  // showStartRemainTime, which returns at once without it and otherwise starts the ticker that
  // writes the real text.
  countDownLabel_ = pf::Label::createWithSystemFont(getCountDownTxt(0), "", kCountDownFontSize);
  countDownLabel_->setTextColor(pf::Color4B(kCountDownColor.r, kCountDownColor.g, kCountDownColor.b, 255));
  countDownLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  countDownLabel_->setPosition(kCountDownPos);
  panel.addChild(countDownLabel_, kFigureZ);
  showStartRemainTime(endTimestamp_);
}

void PackageNormalAlertBase::addBuyButton(pf::Node& panel) {
  const int style = TableReader::fieldOr(alertInfo_, "buttonId", kDefaultButtonId);
  getPackageBtn_ = ButtonHelper::createButtonWithType(style, TableReader::fieldOr(alertInfo_, "buttonTitle", std::string()));
  // When no button is made, getPackageBtn_ stays null; the pay handlers accept that and the dialog
  // appears without a buy button.
  if (!getPackageBtn_) return;
  getPackageBtn_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  getPackageBtn_->setPosition(kButtonPos);
  getPackageBtn_->setClickedListener([this](VKButton& button, bool) { onGetPackageClicked(button); });
  panel.addChild(getPackageBtn_, kButtonZ);
}

void PackageNormalAlertBase::showStartRemainTime(std::int64_t end) {
  if (!countDownLabel_) return;
  countDownLabel_->setVisible(true);
  startTime_ = static_cast<std::int64_t>(appServices().getCurrentTime());
  endTimestamp_ = end;
  startShowRemainTime();
}

void PackageNormalAlertBase::startShowRemainTime() {
  // Stopping the earlier ticker first keeps a repeated showStartRemainTime from leaving two
  // running. The update stands before the delay, so a new end time shows without a second's wait.
  countDownLabel_->stopAllActions();
  countDownLabel_->runAction(pf::RepeatForever::create(
      pf::Sequence::create({pf::CallFunc::create([this] { updateRemainTime(); }), pf::DelayTime::create(1)})));
}

void PackageNormalAlertBase::updateRemainTime() {
  if (!countDownLabel_) return;
  // The comparison is strict, so at exactly the end time the remaining time is still written. Past
  // it the ticker stops itself, and setEndTimestamp alone does not revive it; that takes another
  // showStartRemainTime.
  if (appServices().getCurrentTime() > static_cast<double>(endTimestamp_)) {
    countDownLabel_->stopAllActions();
    countDownLabel_->setString(kExpiredText);
    return;
  }
  countDownLabel_->setString(getCountDownTxt(endTimestamp_));
}

void PackageNormalAlertBase::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  regMsg(this, [this](const std::string&, const BusPayload& event) { handleDidCancelPay(event); }, "didCancelPay");
}

void PackageNormalAlertBase::onExitTransitionStart() {
  AlertLayerBase::onExitTransitionStart();
  // The cancel handler and those added through listenForPayResult are registered under the same
  // owner, so this one call drops them all. They capture a bare this and must not stay registered
  // beyond the dialog's life.
  unregAllMsg(this);
}

void PackageNormalAlertBase::onGetPackageClicked(VKButton&) {}

void PackageNormalAlertBase::frameNodeDidClickedClose(NodeBase&) { hide(true); }

void PackageNormalAlertBase::handleDidCancelPay(const BusPayload& event) {
  PackagePayHandling::didCancelPay(event, goods_.get(), getPackageBtn_.get());
}

void PackageNormalAlertBase::listenForPayResult(const char* event) {
  regMsg(this, [this](const std::string&, const BusPayload& payload) { handlePayResult(payload); }, event);
}

void PackageNormalAlertBase::handlePayResult(const BusPayload& event) {
  PackagePayHandling::payResult(event, *this, getPackageBtn_.get());
}

}  // namespace mj
