/*
 * Shows a picture with the QR code of the invitation link on a white square and a caption below
 * it. The link is made in the constructor and drawn by `initLayout`, which `create` runs before
 * showing the dialog. The picture's own size sets the size of the root, and the other nodes are
 * placed from its middle.
 */
#include "ui/views/private/QRSpriteLayer.h"

#include "platform/render/LayerColor.h"
#include "services/configs/ColorConfig.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/private/PrivateShareLink.h"

namespace mj {
namespace {

constexpr float kCodeAbove = 40;  // of the white square's centre over the picture's middle
constexpr float kCaptionBelow = 40;  // of the caption under the white square
constexpr float kCaptionFontSize = 26;
constexpr pf::Color4B kCaptionColor{255, 255, 255, 255};

}  // namespace

QRSpriteLayerPtr QRSpriteLayer::create() {
  auto layer = LayerBase::create<QRSpriteLayer>();
  layer->initLayout();
  layer->show(true);
  return layer;
}

void QRSpriteLayer::registerView() {
  AlertViewRegistry::registerView("QRSpriteLayer", [](const AlertViewArgs&) -> AlertLayerBasePtr { return create(); });
}

// The link is fixed here, so an open dialog keeps the room number it began with; a new number
// needs a new dialog.
QRSpriteLayer::QRSpriteLayer() : link_(privateShareLink()) {
  setEnableBackKeyToClose(true);
  setEnableOutside(true);
}

void QRSpriteLayer::initLayout() {
  addBlockLayer(kAlertBgColor);
  picture_ = pf::Sprite::create(kPicture);
  const pf::Size size = picture_->getContentSize();
  auto root = addCentredRootNode(size);
  picture_->setAnchorPoint(pf::Vec2(0, 0));
  root->addChild(picture_, 0);
  NodeHelpers::setBlock(*picture_, true);

  // The margin is added on both sides, because a QR code needs a light border around it to be read
  // by a scanner.
  const float square = kCodeSide + 2 * kMargin;
  const pf::Vec2 centre(size.width / 2, size.height / 2 + kCodeAbove);
  auto white = pf::LayerColor::create(pf::Color4B(255, 255, 255, 255), square, square);
  white->setPosition(centre.x - square / 2, centre.y - square / 2);
  root->addChild(white, 1);
  qrCode_ = pf::QrCodeNode::create(link_, kCodeSide);
  // When no code node could be made, the white square stays empty, the caption still appears and
  // `qrCode_` remains null.
  if (qrCode_) {
    qrCode_->setPosition(centre);
    root->addChild(qrCode_, 2);
  }

  caption_ = pf::Label::createWithSystemFont(kCaption, "", kCaptionFontSize);
  caption_->setTextColor(kCaptionColor);
  caption_->enableShadow(pf::Color4B(0, 0, 0, 160), pf::Size(2, -2));
  // Measured from the square's lower edge, so the caption moves along when the code's side or
  // margin changes.
  caption_->setPosition(centre.x, centre.y - square / 2 - kCaptionBelow);
  root->addChild(caption_, 1);
}

}  // namespace mj
