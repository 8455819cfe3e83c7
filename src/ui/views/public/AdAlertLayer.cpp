/*
 * Builds the advert dialog in one pass, shows it and routes its outcome to the target. create
 * constructs the layer and then runs initLayout, which ends in show; registerView lets the
 * registry open the same dialog by name. When the target implements AdAlertTarget, it is told of
 * the tap or closing and hiding is left to it; otherwise the dialog hides itself.
 */
#include "ui/views/public/AdAlertLayer.h"

#include "services/configs/ButtonIdConfig.h"
#include "services/configs/ColorConfig.h"
#include "services/configs/ImageResConfig.h"
#include "ui/views/public/AdAlertTarget.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"

namespace mj {
namespace {

constexpr float kImageTop = 80;
constexpr float kButtonArea = 100;
constexpr float kButtonOffset = 150;

}  // namespace

AdAlertLayerPtr AdAlertLayer::create(AdDataPtr ad) {
  auto layer = LayerBase::create<AdAlertLayer>(std::move(ad));
  layer->initLayout();
  return layer;
}

// The opener hands the advert itself as the dialog's goods.
void AdAlertLayer::registerView() {
  AlertViewRegistry::registerView("AdAlertLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr {
    // Goods of another type, or none, become a null advert; the dialog still opens, with the
    // fallback title and no picture URL.
    auto ad = std::dynamic_pointer_cast<const AdData>(args.goods);
    return create(ad ? std::const_pointer_cast<AdData>(ad) : nullptr);
  });
}

AdAlertLayer::AdAlertLayer(AdDataPtr ad) : ad_(std::move(ad)) {
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
}

void AdAlertLayer::initLayout() {
  addBlockLayer(kAlertBgColor);
  // 80 + 336 + 100 = 516 high. The picture's top edge lies at 516 - 80 + 10 = 446 and its bottom
  // at 110, 10 above the button area.
  const float height = kImageTop + kImageHeight + kButtonArea;
  auto root = addCentredRootNode(pf::Size(kWidth, height));
  const std::string title = ad_ && !ad_->getName().empty() ? ad_->getName() : std::string(kFallbackTitle);
  frameNode_ = AlertFrameNode::create(pf::Table{{"title", title}, {"close", false}, {"frameSize", {{"width", kWidth}, {"height", height}}}});
  root->addChild(frameNode_, 0);
  image_ = std::make_shared<NetImage>(ad_ ? std::optional<std::string>(ad_->getImageUrl()) : std::nullopt,
                                      std::string(ImageResConfig::ICON_D_LOAD_PNG));
  image_->setContentSize(pf::Size(kImageWidth, kImageHeight));
  image_->setAnchorPoint(pf::Vec2(0.5f, 1));
  image_->setPosition(kWidth / 2, height - kImageTop + 10);
  root->addChild(image_, 1);
  cancel_ = ButtonHelper::createButtonWithType(kNewGreenButton, std::string(kCancelTitle));
  buy_ = ButtonHelper::createButtonWithType(kNewYellowButton, std::string(kBuyTitle));
  if (cancel_) {
    cancel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    // The buttons are centred at x 380 - 150 = 230 and 380 + 150 = 530.
    cancel_->setPosition(kWidth / 2 - kButtonOffset, kButtonArea / 2);
    cancel_->setClickedListener([this](VKButton&, bool) { cancelOnClicked(); });
    root->addChild(cancel_, 1);
  }
  if (buy_) {
    buy_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    buy_->setPosition(kWidth / 2 + kButtonOffset, kButtonArea / 2);
    buy_->setClickedListener([this](VKButton&, bool) { confirmOnClicked(); });
    root->addChild(buy_, 1);
  }
  show(true);
}

void AdAlertLayer::cancelOnClicked() {
  // The callback may drop the last outside reference to the dialog; this one keeps it alive until
  // the method returns.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<AdAlertTarget>()) return target->AdAlertDidClickedCancel(*this);
  hide(true);
}

void AdAlertLayer::confirmOnClicked() {
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<AdAlertTarget>()) return target->AdAlertDidClickedConfirm(*this);
  hide(true);
}

void AdAlertLayer::close(pf::Node*) {
  const auto keepAlive = shared_from_this();
  // A dialog that is already hiding must not report its closing again.
  if (getHiding()) return;
  if (auto target = target_.as<AdAlertTarget>()) return target->AdAlertDidClickedClose(*this);
  hide(true);
}

}  // namespace mj
