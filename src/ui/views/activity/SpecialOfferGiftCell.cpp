/*
 * Lays out the card once, then refills the same nodes each time resetData gets a pack. The
 * button's state is worked out only in resetData, so after an order or a purchase the cell needs
 * another call before the button follows. A click just passes the pack to the target.
 */
#include "ui/views/activity/SpecialOfferGiftCell.h"

#include "platform/base/TableReader.h"
#include "platform/render/Scale9Sprite.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/models/pay/PayManager.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/activity/ActivityArt.h"
#include "ui/views/activity/ActivityPageSupport.h"
#include "ui/views/bag/BagDialogParts.h"

namespace mj {

SpecialOfferGiftCell::SpecialOfferGiftCell(const pf::Table& params) : NodeBase(params) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  setContentSize(pf::Size(pf::TableReader::fieldOr(size, "width", kWidth), pf::TableReader::fieldOr(size, "height", kHeight)));
  build();
}

void SpecialOfferGiftCell::build() {
  ActivityArt::load();
  const pf::Size size = getContentSize();
  auto bg = pf::Scale9Sprite::create(ActivityArt::kNewbieCell, pf::Rect(20, 20, 20, 20));
  // The plate keeps the standard width whatever the cell's own: in a cell 220 wide, the 202 plate
  // leaves 9 free on each side.
  bg->setPreferredSize(pf::Size(kWidth, size.height));
  bg->setPosition(size.width / 2, size.height / 2);
  addChild(bg, 0);
  name_ = ActivityPageSupport::label("", 20, pf::Color4B(255, 255, 255, 255));
  name_->enableOutline(pf::Color4B(0x71, 0x38, 0x15, 255), 2);
  // The name and both pictures hang from the top edge and the button stands on the bottom one, so
  // extra height opens between the info picture and the button. At 400 high the centres are at
  // 372, 282, 158 and 44.
  name_->setPosition(size.width / 2, size.height - 28);
  addChild(name_, 1);
  icon_ = std::make_shared<NetImage>(std::nullopt, std::string(BagDialogParts::kDefaultItemIcon));
  icon_->setContentSize(pf::Size(130, 130));
  icon_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  icon_->setScale(0.9f);
  icon_->setPosition(size.width / 2, size.height - 118);
  addChild(icon_, 1);
  info_ = std::make_shared<NetImage>(std::nullopt, std::string(BagDialogParts::kDefaultItemIcon));
  info_->setContentSize(pf::Size(160, 140));
  info_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  info_->setPosition(size.width / 2, size.height - 242);
  addChild(info_, 1);
  button_ = ButtonHelper::createButtonWithType(kNewYellowButton, "购 买");
  button_->setScale(0.86f);
  button_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button_->setPosition(size.width / 2, 44);
  button_->setEnabled(false);
  button_->setClickedListener([this](VKButton& button, bool) {
    // The pack is read at the time of the click, so a refilled cell passes on the one it shows
    // now.
    if (auto target = target_.as<SpecialOfferGiftCellTarget>()) target->onCellClickPay(button, pack_);
  });
  addChild(button_, 1);
}

bool SpecialOfferGiftCell::isBuyable(const PackageData& pack) {
  auto pay = gMgr().getPayManager();
  const int goodsId = pack.getId();
  // When the manager has no answer about an order, that counts as no order.
  return !pay->getDidConfirmedOrderByGoodsId(goodsId).value_or(false) && pay->getPayCount(goodsId) <= 0;
}

void SpecialOfferGiftCell::resetData(const std::shared_ptr<PackageData>& pack) {
  pack_ = pack;
  // Null is allowed and empties the cell. The null test has to come first, because isBuyable takes
  // a reference.
  button_->setEnabled(pack && isBuyable(*pack));
  name_->setString(pack ? pack->getName() : std::string());
  icon_->setUrl(pack ? std::optional<std::string>(pack->getIconUrl()) : std::nullopt);
  info_->setUrl(pack ? std::optional<std::string>(pack->getInfoImageUrl()) : std::nullopt);
}

}  // namespace mj
