/*
 * Builds the offer dialog for one goods record and passes its clicks on to the screen. The
 * constructor settles the goods, the widgets are then built from them, and only after that is the
 * dialog shown, so goods set later through setGoodsData do not change the text already drawn. Each
 * click looks up the target's package component anew; a component that is found takes over
 * entirely, otherwise the dialog hides itself.
 */
#include "ui/views/package/PackageAlertLayer.h"

#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/utils/OnlineParamManager.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/package/PackageAlertTargets.h"
#include "platform/base/TableReader.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

const pf::Vec2 kGoldPos(180, 358);
const pf::Vec2 kDescPos(470, 360);
constexpr float kGiftLineY = 250;
constexpr float kGiftFontSize = 22;
constexpr float kCancelX = 210, kConfirmX = 470;
constexpr int kPictureZ = 1;

std::string confirmTitle() {
  const pf::Table value = gMgr().getOnlineParamManager()->getNormalValue(kConfigPayConfirmTitle);
  // A value that is no string, is empty or equals kNull falls back to the built-in title.
  if (value.is_string() && !value.get<std::string>().empty() && value.get<std::string>() != OnlineParamManager::kNull)
    return value.get<std::string>();
  return "购   买";
}

}  // namespace

std::shared_ptr<PackageAlertLayer> PackageAlertLayer::create(const AlertViewArgs& args) {
  auto layer = LayerBase::create<PackageAlertLayer>(args);
  layer->initLayout();
  layer->show();
  return layer;
}

void PackageAlertLayer::registerView() {
  AlertViewRegistry::registerView("PackageAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args); });
}

PackageAlertLayer::PackageAlertLayer(const AlertViewArgs& args) {
  const pf::Table& data = pf::TableReader::field(args.params, "packageData");
  // Goods built from packageData win; args.goods serves only when the field is no object or create
  // returns null.
  if (data.is_object()) goods_ = PackageData::create(data);
  if (!goods_) goods_ = args.goods;
}

void PackageAlertLayer::initLayout() {
  auto root = buildBody();
  auto gold = pf::Sprite::create("#package_gift_gold.png");
  gold->setPosition(kGoldPos);
  root->addChild(gold, kPictureZ);
  // Goods of another GoodsData type give null here: the description is then empty and the gift
  // line uses kDefaultGiftText.
  const auto* package = dynamic_cast<const PackageData*>(goods_.get());
  descLabel_ = RichLabel::create({{"fontSize", 24}, {"maxWidth", kDescWidth}, {"align", 1}});
  descLabel_->setString(package ? package->getPackageDesc() : std::string());
  descLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  descLabel_->setPosition(kDescPos);
  root->addChild(descLabel_, kPictureZ);
  const ItemDataArr gifts = goods_ ? goods_->getGiftItemDataArr() : ItemDataArr();
  // Without gifts giftLabel_ stays null and no gift row is added.
  if (!gifts.empty()) {
    const std::string text = package ? package->getPackageGiftDesc() : std::string();
    giftLabel_ = pf::Label::createWithSystemFont(text.empty() ? kDefaultGiftText : text, "", kGiftFontSize);
    giftLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    giftLabel_->setPosition(kWidth / 2, kGiftLineY);
    root->addChild(giftLabel_, kPictureZ);
    addGiftRow(gifts);
  }
  cancelButton_ = addButton(kNewGreenButton, kCancelTitle, kCancelX);
  confirmButton_ = addButton(kNewYellowButton, confirmTitle(), kConfirmX);
  if (cancelButton_) cancelButton_->setClickedListener([this](VKButton&, bool) { cancelOnClicked(); });
  if (confirmButton_) confirmButton_->setClickedListener([this](VKButton&, bool) { confirmOnClicked(); });
}

PackageAlertTarget* PackageAlertLayer::packageComponent() const {
  // Null both when the target is no PackageAlertHost and when the host has no package answers; the
  // click handlers treat the two alike.
  const auto host = target_.as<PackageAlertHost>();
  return host ? host->getPackageAlerts() : nullptr;
}

void PackageAlertLayer::cancelOnClicked() {
  // The component receives *this and may drop the last other reference to the dialog, so this
  // local one keeps it alive until the call returns.
  const auto keepAlive = shared_from_this();
  if (auto* component = packageComponent()) return component->packageAlertDidClickedCancel(*this);
  hide(true);
}

void PackageAlertLayer::confirmOnClicked() {
  const auto keepAlive = shared_from_this();
  if (auto* component = packageComponent()) return component->packageAlertDidClickedConfirm(*this);
  hide(true);
}

void PackageAlertLayer::close(pf::Node*) {
  const auto keepAlive = shared_from_this();
  if (auto* component = packageComponent()) return component->packageAlertDidClickedClose(*this);
  hide(true);
}

}  // namespace mj
