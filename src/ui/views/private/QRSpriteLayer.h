#pragma once
#include <memory>
#include <string>

#include "ui/uikit/AlertLayerBase.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/ui/QrCodeNode.h"

namespace mj {

class QRSpriteLayer;
using QRSpriteLayerPtr = std::shared_ptr<QRSpriteLayer>;

// The enlarged QR code of the share link, on the download picture with "扫描二维码，立即下载". It
// has no number and no close button: a tap outside the picture or the back key closes it; taps on
// the picture do nothing. The code keeps the link it was made with.
class QRSpriteLayer : public AlertLayerBase {
 public:
  static constexpr const char* kPicture = "image/package/activity_erweima_bg.jpg";
  static constexpr const char* kCaption = "扫描二维码，立即下载";
  static constexpr float kCodeSide = 220;
  static constexpr float kMargin = 10;  // white around the code

  static QRSpriteLayerPtr create();
  static void registerView();

  QRSpriteLayer();

  const std::string& getLink() const { return link_; }
  const pf::SpritePtr& getPicture() const { return picture_; }
  const pf::QrCodeNodePtr& getQrCode() const { return qrCode_; }
  const pf::LabelPtr& getCaption() const { return caption_; }

 private:
  void initLayout();

  std::string link_;
  pf::SpritePtr picture_;
  pf::QrCodeNodePtr qrCode_;
  pf::LabelPtr caption_;
};

}  // namespace mj
