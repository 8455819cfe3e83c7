/*
 * Shows one recharge package as a page and hands its purchase to the payment host of the current
 * screen. The constructor settles the page size and the package; build() lays everything out from
 * those two, so it has to run after construction and before the page is entered, because the order
 * handler works on the button made there. A page may exist without a package: it then has an empty
 * headline, no gift row, and a button whose click is only reported. Order results are heard only
 * between the enter and exit transitions.
 */
#include "ui/views/activity/ActivityPackageLayer.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "platform/render/Sprite.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/models/package/PackageManager.h"
#include "services/models/st/STManager.h"
#include "services/utils/MsgManager.h"
#include "ui/uikit/AppContext.h"
#include "ui/views/pay/PayTargets.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/activity/ActivityPageSupport.h"

namespace mj {
namespace {

constexpr float kRightCentre = 0.66f;  // of the width: the texts and the button
constexpr float kGiftScale = 0.9f;

}  // namespace

ActivityPackageLayer::ActivityPackageLayer(const pf::Table& params) : LayerBase(params) {
  setContentSize(ActivityPageSupport::sizeOf(params, pf::Size(821.5f, 471)));
  const pf::Table& data = pf::TableReader::field(params, "data");
  const int id = pf::TableReader::fieldOr(data, "id", 0);
  // The manager's own entry is preferred; the record passed in serves only when its id is unknown
  // there, and only if it is a table. With neither, package_ stays null, and the later methods
  // test for that.
  package_ = gMgr().getPackageManager()->getPackageDataWithId(id);
  if (!package_ && data.is_object()) package_ = PackageData::create(data);
}

void ActivityPackageLayer::build() {
  const pf::Size size = getContentSize();
  ActivityPageSupport::addPanel(*this, 0);
  addDecoration(*this, size, size.width * kRightCentre);
  const float centre = size.width * kRightCentre;
  desc_ = RichLabel::create(pf::Table{{"fontSize", 24}, {"maxWidth", 255}});
  desc_->setAnchorPoint(pf::Vec2(0.5f, 1));
  desc_->setString(package_ ? package_->getPackageDesc() : std::string());
  desc_->setPosition(centre, size.height - 40);
  addChild(desc_, 2);
  // The headline wraps at a width of 255, so its height is known only once its text is set. A
  // headline 60 high on a page 471 high passes 471 - 40 - 60 - 24 = 347 as the top of the gifts.
  addGifts(size.height - 40 - desc_->getContentSize().height - 24);
  button_ = ButtonHelper::createButtonWithType(kNewYellowButton, "购   买");
  button_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button_->setPosition(centre, 84);
  button_->setClickedListener([this](VKButton&, bool) { buy(); });
  addChild(button_, 2);
}

void ActivityPackageLayer::addDecoration(pf::Node& page, const pf::Size& size, float textCentre) {
  auto back = pf::Sprite::create("image/offer/package_bg.png");
  // Shrinks the plate on pages lower than 450 and never enlarges it: a height of 400 gives 370 /
  // 420, about 0.88, while 471 gives 1.05, which is capped at 1.
  back->setScale(std::min(1.0f, (size.height - 30) / 420));
  back->setPosition(textCentre, size.height / 2);
  page.addChild(back, 1);
  const float left = size.width * 0.24f;
  auto plate = pf::Sprite::create("image/offer/package_plate.png");
  plate->setPosition(left, size.height / 2 + 30);
  page.addChild(plate, 1);
  auto gold = pf::Sprite::create("image/offer/package_gold_pile.png");
  gold->setPosition(left, size.height / 2 - 120);
  page.addChild(gold, 1);
  const pf::Vec2 stars[] = {{-120, 130}, {110, 150}, {-90, -40}, {130, 10}};
  for (const pf::Vec2& at : stars) {
    auto star = pf::Sprite::create("image/offer/package_star.png");
    star->setPosition(left + at.x, size.height / 2 + at.y);
    page.addChild(star, 1);
  }
}

void ActivityPackageLayer::addGifts(float top) {
  // Leaving here keeps caption_ null and cells_ empty, which is what the getters report for a
  // package without gifts.
  if (!package_ || package_->getGiftItemDataArr().empty()) return;
  const float centre = getContentSize().width * kRightCentre;
  const std::string& text = package_->getPackageGiftDesc();
  caption_ = ActivityPageSupport::label(text.empty() ? kDefaultGiftText : text, 22, pf::Color4B(255, 255, 255, 255));
  caption_->enableOutline(pf::Color4B(0x71, 0x38, 0x15, 255), 2);
  caption_->setPosition(centre, top);
  addChild(caption_, 2);
  const auto& items = package_->getGiftItemDataArr();
  const float step = GiftItemCell::kSize * kGiftScale;
  // Centres the row for odd and even counts: three cells start one step left of the centre, two
  // cells half a step. The step uses the scaled size, so neighbouring cells touch without
  // overlapping.
  const float first = centre - step * (static_cast<float>(items.size()) - 1) / 2;
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto cell = std::make_shared<GiftItemCell>(items[i]);
    cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    cell->setScale(kGiftScale);
    cell->setPosition(first + step * static_cast<float>(i), top - 24 - step / 2);
    addChild(cell, 2);
    cells_.push_back(cell);
  }
}

void ActivityPackageLayer::showLayer() {
  // A side without goods counts as -1.
  gMgr().getSTManager()->stLEPackageShowed(package_ ? package_->getId() : -1, -1);
  setVisible(true);
}

void ActivityPackageLayer::hideLayer() { setVisible(false); }

void ActivityPackageLayer::buy() {
  // The click is reported before the package is tested, so a page without one still counts it,
  // with id 0.
  gMgr().getSTManager()->stLEPackageMenuClicked(package_ ? package_->getId() : 0, -1, "确定");
  if (!package_) return;
  if (auto* pay = PaymentHost::ofScreen()) pay->buyGoods(package_, true, kBuyReason);
}

// The pay count is raised before the result is announced, so a pack bought up has moved on here.
void ActivityPackageLayer::updateButton() {
  // The message's content is not used; the manager is asked afresh. No current package, or one
  // with another id, switches the button off.
  const pf::Table current = gMgr().getPackageManager()->getCurrentPackageData();
  const bool offered = package_ && !current.is_null() && pf::TableReader::fieldOr(current, "id", 0) == package_->getId();
  button_->setEnabled(offered);
}

void ActivityPackageLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  regMsg(this, [this](const std::string&, const BusPayload&) { updateButton(); }, "kDidUpdateOrderResult");
}

void ActivityPackageLayer::onExitTransitionStart() {
  unregAllMsg(this);
  LayerBase::onExitTransitionStart();
}

}  // namespace mj
