/*
 * Offers one package in two ways, at full price or as flash-sale goods, from a record found by the
 * id in the page's data. The constructor looks up the record and the package. build() then calls
 * choosePayType() before it draws the pay icon and the buttons, because these read the pay type
 * and the left-button flag it settles. Each button reports its click to STManager and then hands
 * the purchase to the payment host. After an order result, updateButtons() compares the record
 * with the package currently on offer.
 */
#include "ui/views/activity/ActivitySpecialPackageLayer.h"

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/PayTypeIdConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/pay/PayTypeData.h"
#include "services/models/st/STManager.h"
#include "services/utils/MsgManager.h"
#include "ui/uikit/AppContext.h"
#include "ui/views/pay/PayTargets.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/activity/ActivityPackageLayer.h"
#include "ui/views/activity/ActivityPageSupport.h"

namespace mj {
namespace {

constexpr float kWidth = 821.5f;
constexpr float kHeight = 471;
constexpr float kTextCentre = kWidth * 0.66f;
constexpr float kGiftScale = 0.9f;

PaymentTarget* payFlow() { return PaymentHost::ofScreen(); }

}  // namespace

ActivitySpecialPackageLayer::ActivitySpecialPackageLayer(const pf::Table& params) : LayerBase(params) {
  setContentSize(ActivityPageSupport::sizeOf(params, pf::Size(kWidth, kHeight)));
  const int id = pf::TableReader::fieldOr(pf::TableReader::field(params, "data"), "id", 0);
  auto packages = gMgr().getPackageManager();
  record_ = packages->getSpecialPackage(id);
  package_ = packages->getPackageDataWithId(id);
}

void ActivitySpecialPackageLayer::choosePayType() {
  auto pay = gMgr().getPayManager();
  const std::optional<int> recommended = package_ ? pay->getGoodsRecommendPayType(*package_) : std::nullopt;
  // An empty recommendation also differs from SMS, so a page without a package takes this branch
  // too: no left button and no pay type.
  if (recommended != PayType::kSms) {
    showLeft_ = false;
    payType_ = recommended;
  } else {
    // With SMS recommended, the flash sale takes the first enabled type in list order: if the
    // first is disabled and the second enabled, the second is chosen. With none enabled payType_
    // stays empty.
    for (int type : pay->getOtherPayTypeIdList()) {
      if (!pay->enablePayType(type)) continue;
      payType_ = type;
      break;
    }
  }
  // An empty title hides the left button but leaves the pay type chosen above.
  if (record_ && record_->getLeftButton().empty()) showLeft_ = false;
}

void ActivitySpecialPackageLayer::build() {
  ActivityPageSupport::addPanel(*this, 0);
  auto content = pf::Node::create();
  content->setContentSize(pf::Size(kWidth, kHeight));
  // Everything in content is placed in 821.5 × 471 coordinates and scaled by width alone: a page
  // 657.2 wide gives a scale of 0.8.
  content->setScale(getContentSize().width / kWidth);
  addChild(content, 1);
  ActivityPackageLayer::addDecoration(*content, pf::Size(kWidth, kHeight), kTextCentre);
  choosePayType();
  auto desc = std::make_shared<NetImage>(record_ ? std::optional<std::string>(record_->getDescImageUrl()) : std::nullopt);
  desc->setContentSize(pf::Size(320, 120));
  desc->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  desc->setPosition(kTextCentre, kHeight - 110);
  content->addChild(desc, 2);
  const PayTypeDataPtr payRecord = payType_ ? gMgr().getPayManager()->getPayTypeDataWithId(*payType_) : nullptr;
  if (payRecord) {
    payIcon_ = std::make_shared<NetImage>(payRecord->getSmallIconUrl());
    payIcon_->setContentSize(pf::Size(36, 36));
    payIcon_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    payIcon_->setPosition(kTextCentre + 175, kHeight - 70);
    content->addChild(payIcon_, 3);
  }
  const ItemDataArr gifts = package_ ? package_->getGiftItemDataArr() : ItemDataArr();
  const float step = GiftItemCell::kSize * kGiftScale;
  // Centres the row on kTextCentre: a single gift sits on it, and three gifts start one step to
  // its left. The cast comes before the subtraction, so an empty list gives -1 and not a wrapped
  // unsigned value.
  const float first = kTextCentre - step * (static_cast<float>(gifts.size()) - 1) / 2;
  for (std::size_t i = 0; i < gifts.size(); ++i) {
    auto cell = std::make_shared<GiftItemCell>(gifts[i], true);
    cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    cell->setScale(kGiftScale);
    cell->setPosition(first + step * static_cast<float>(i), kHeight / 2 - 10);
    content->addChild(cell, 2);
    cells_.push_back(cell);
  }
  addButtons(*content);
}

void ActivitySpecialPackageLayer::addButtons(pf::Node& content) {
  const float y = 84;
  if (showLeft_) {
    left_ = ButtonHelper::createButtonWithType(kNewGreenButton, record_->getLeftButton());
    left_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    left_->setPosition(kTextCentre - 100, y);
    left_->setClickedListener([this](VKButton&, bool) { buyFullPrice(); });
    content.addChild(left_, 2);
  }
  right_ = ButtonHelper::createButtonWithType(kNewYellowButton, record_ ? record_->getRightButton() : std::string());
  right_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // Two buttons stand 100 to either side of the text centre; a lone right button takes the centre
  // itself.
  right_->setPosition(showLeft_ ? kTextCentre + 100 : kTextCentre, y);
  right_->setClickedListener([this](VKButton&, bool) { buyFlashSale(); });
  content.addChild(right_, 2);
}

// Statistics get the left id only when that button is offered, so a hidden left side is reported
// as -1.
int ActivitySpecialPackageLayer::shownLeftId() const { return showLeft_ && record_ ? record_->getId() : -1; }

void ActivitySpecialPackageLayer::showLayer() {
  // A side without goods counts as -1.
  gMgr().getSTManager()->stLEPackageShowed(shownLeftId(), record_ ? record_->getSpecialGoodsId() : -1);
  setVisible(true);
}

void ActivitySpecialPackageLayer::hideLayer() { setVisible(false); }

void ActivitySpecialPackageLayer::buyFullPrice() {
  if (!record_) return;
  gMgr().getSTManager()->stLEPackageMenuClicked(record_->getId(), record_->getSpecialGoodsId(), kFullPriceReason);
  // No pay type is passed here, unlike in buyFlashSale(), which passes the one chosen in
  // choosePayType().
  if (auto* pay = payFlow(); pay && package_) pay->payGoods(package_, std::nullopt, true, kFullPriceReason, false);
}

void ActivitySpecialPackageLayer::buyFlashSale() {
  if (!record_) return;
  // The goods are looked up at each press. When they are not found the click is still reported,
  // but no payment starts.
  const auto goods = gMgr().getGoodsManager()->getGoodsWithId(record_->getSpecialGoodsId());
  gMgr().getSTManager()->stLEPackageMenuClicked(shownLeftId(), record_->getSpecialGoodsId(), kFlashSaleReason);
  if (auto* pay = payFlow(); pay && goods) pay->payGoods(goods, payType_, true, kFlashSaleReason, false);
}

void ActivitySpecialPackageLayer::updateButtons() {
  const pf::Table current = gMgr().getPackageManager()->getCurrentPackageData();
  // With no current package, or one with another id, both buttons go off; a matching id turns them
  // on again. The null test comes before the id is read, and a missing id reads as 0.
  const bool offered = record_ && !current.is_null() && pf::TableReader::fieldOr(current, "id", 0) == record_->getId();
  if (left_) left_->setEnabled(offered);
  // Used without a null test, so build() must have run before an order message arrives.
  right_->setEnabled(offered);
}

void ActivitySpecialPackageLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  // build() does not call updateButtons(), so the buttons keep their first state until an order
  // result comes in.
  regMsg(this, [this](const std::string&, const BusPayload&) { updateButtons(); }, "kDidUpdateOrderResult");
}

void ActivitySpecialPackageLayer::onExitTransitionStart() {
  unregAllMsg(this);
  LayerBase::onExitTransitionStart();
}

}  // namespace mj
