/*
 * Shows a special package offer with a description picture, a pay type icon, a gift row and one or
 * two buttons. The constructor reads the package record and picks the pay type, and initLayout()
 * depends on both results, so that order matters. Clicks go to the host's special-package
 * component when there is one; otherwise the dialog just hides itself.
 */
#include "ui/views/package/SpecialPackageAlertLayer.h"

#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/PayTypeIdConfig.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/pay/PayTypeData.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/package/PackageAlertTargets.h"
#include "platform/base/TableReader.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

const pf::Size kDescSize(420, 170);
const pf::Vec2 kDescPos(320, 350);
const pf::Size kIconSize(56, 56);
const pf::Vec2 kIconPos(580, 400);
constexpr float kLeftX = 210, kRightX = 470;
constexpr float kClosePressScale = 1.06f;
constexpr int kPictureZ = 1, kCloseZ = 4;

}  // namespace

// The dialog is shown here as well as built, so a view made through the registry is already on its
// way to the screen when the caller gets it.
std::shared_ptr<SpecialPackageAlertLayer> SpecialPackageAlertLayer::create(const AlertViewArgs& args) {
  auto layer = LayerBase::create<SpecialPackageAlertLayer>(args);
  layer->initLayout();
  layer->show();
  return layer;
}

void SpecialPackageAlertLayer::registerView() {
  AlertViewRegistry::registerView("SpecialPackageAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args); });
}

SpecialPackageAlertLayer::SpecialPackageAlertLayer(const AlertViewArgs& args)
    : record_(pf::TableReader::field(args.params, "specialPackageData")) {
  if (record_.is_object()) data_ = SpecialPackageData::create(record_);
  // Falls back to default data when the record is no object or can't be turned into data, so data_
  // is never null and later code uses it unchecked.
  if (!data_) data_ = std::make_shared<SpecialPackageData>();
  pickPayType();
}

void SpecialPackageAlertLayer::pickPayType() {
  auto pays = gMgr().getPayManager();
  const auto package = gMgr().getPackageManager()->getPackageDataWithId(data_->getId());
  const std::optional<int> recommended = package ? pays->getGoodsRecommendPayType(*package) : std::nullopt;
  // An empty recommendation also differs from SMS and takes this branch: no pay type, hence no
  // icon, and no left button. Any other recommended type is used as it is.
  if (recommended != PayType::kSms) {
    offersFullPrice_ = false;
    payType_ = recommended;
    return;
  }
  // With SMS recommended, the first enabled type in list order wins. If the list is 3, 5, 8 and 3
  // is disabled, 5 is taken and 8 is never asked about.
  for (int other : pays->getOtherPayTypeIdList()) {
    if (pays->enablePayType(other)) {
      payType_ = other;
      return;
    }
  }
}

// Lets outside code read the raw record and the chosen pay type by name; an unset pay type yields
// an empty table and an unknown name yields null.
pf::Table SpecialPackageAlertLayer::getAlertField(const std::string& name) const {
  if (name == "specialPackageData") return record_;
  if (name == "payType") return payType_ ? pf::Table(*payType_) : pf::Table();
  return nullptr;
}

void SpecialPackageAlertLayer::initLayout() {
  auto root = buildBody();
  descImage_ = std::make_shared<NetImage>(data_->getDescImageUrl(), "#package_gift_desc.png");
  descImage_->setContentSize(kDescSize);
  descImage_->setPosition(kDescPos);
  root->addChild(descImage_, kPictureZ);
  if (payType_) {
    const auto type = gMgr().getPayManager()->getPayTypeDataWithId(*payType_);
    // The pay type may have no data entry, in which case the picture is created without an
    // address.
    payTypeIcon_ = std::make_shared<NetImage>(type ? std::optional(type->getSmallIconUrl()) : std::nullopt);
    payTypeIcon_->setContentSize(kIconSize);
    payTypeIcon_->setPosition(kIconPos);
    root->addChild(payTypeIcon_, kPictureZ);
  }
  const auto package = gMgr().getPackageManager()->getPackageDataWithId(data_->getId());
  if (package) addGiftRow(package->getGiftItemDataArr());
  closeButton_ = ButtonHelper::createScaleButton(pf::Sprite::create("#btn_close.png"), kClosePressScale);
  closeButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  closeButton_->setPosition(kWidth - 10, kHeight - 10);
  // Capturing a shared pointer here would form a cycle, since the dialog owns the button and the
  // button owns its listener; the raw pointer avoids that.
  closeButton_->setClickedListener([this](VKButton& button, bool) { close(&button); });
  root->addChild(closeButton_, kCloseZ);
  // The left button needs both the SMS case and a non-empty caption.
  if (offersFullPrice_ && !data_->getLeftButton().empty()) {
    leftButton_ = addButton(kNewGreenButton, data_->getLeftButton(), kLeftX);
    if (leftButton_) leftButton_->setClickedListener([this](VKButton&, bool) { leftOnClicked(); });
  }
  // Two buttons stand at x 210 and 470; when the left one is absent, the right one moves to the
  // middle of the dialog.
  rightButton_ = addButton(kNewYellowButton, data_->getRightButton(), leftButton_ ? kRightX : kWidth / 2);
  if (rightButton_) rightButton_->setClickedListener([this](VKButton&, bool) { rightOnClicked(); });
}

SpecialPackageAlertTarget* SpecialPackageAlertLayer::specialComponent() const {
  const auto host = target_.as<PackageAlertHost>();
  return host ? host->getSpecialPackageAlerts() : nullptr;
}

// A component that answers decides alone whether the dialog goes, because hide() is then skipped.
// The local reference keeps the dialog alive should that answer drop it.
void SpecialPackageAlertLayer::leftOnClicked() {
  const auto keepAlive = shared_from_this();
  if (auto* component = specialComponent()) return component->specialPackageAlertDidClickedLeft(*this);
  hide(true);
}

void SpecialPackageAlertLayer::rightOnClicked() {
  const auto keepAlive = shared_from_this();
  if (auto* component = specialComponent()) return component->specialPackageAlertDidClickedRight(*this);
  hide(true);
}

// The node argument is ignored, so the outcome is the same whichever control asked for the close.
void SpecialPackageAlertLayer::close(pf::Node*) {
  const auto keepAlive = shared_from_this();
  if (auto* component = specialComponent()) return component->specialPackageAlertDidClickedClose(*this);
  hide(true);
}

}  // namespace mj
