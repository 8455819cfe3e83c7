#pragma once
#include <memory>
#include <optional>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/private/PrivateShareWays.h"
#include "platform/ui/QrCodeNode.h"

namespace mj {

class PrivateInviteNode;
using PrivateInviteNodePtr = std::shared_ptr<PrivateInviteNode>;

// What the invite panel reports to its target, the panel first.
class PrivateInviteTarget : public virtual ViewTarget {
 public:
  virtual void onWXSpriteClicked(PrivateInviteNode&) {}
  virtual void onQQSpriteClicked(PrivateInviteNode&) {}
  virtual void onQRSpriteClicked(PrivateInviteNode&) {}
};

// The private hall's invite panel, titled "邀请牌友": from top to bottom the WeChat, QQ and QR-code
// buttons of the ways that are on, spread evenly. The QR button is a white square holding the code
// of the share link as it was when the panel was made, with its caption under it.
class PrivateInviteNode : public NodeBase {
 public:
  static constexpr const char* kName = "PrivateInviteNode";
  static constexpr const char* kTitle = "邀请牌友";
  static constexpr const char* kQrCaption = "点击放大二维码\n下载游戏";
  static constexpr float kPressScale = 1.06f;
  static constexpr float kQrSide = 110;
  static constexpr float kQrMargin = 5;
  // The size argument the QR generator is asked with.
  static constexpr int kQrSize = 100;
  static constexpr float kDefaultWidth = 200;
  static constexpr float kDefaultHeight = 400;

  explicit PrivateInviteNode(const PrivateShareWays& shareWays, std::optional<pf::Size> size = std::nullopt);

  const PrivateShareWays& getShareWays() const { return shareWays_; }
  // None for a way that is off.
  const VKButtonPtr& getWXButton() const { return wxButton_; }
  const VKButtonPtr& getQQButton() const { return qqButton_; }
  const VKButtonPtr& getQRButton() const { return qrButton_; }
  const pf::QrCodeNodePtr& getQrCode() const { return qrCode_; }

 private:
  void addBackground();
  VKButtonPtr addImageButton(const char* image);
  VKButtonPtr addQrButton();
  void place(const std::vector<pf::NodePtr>& buttons);
  template <class Report>
  void wire(const VKButtonPtr& button, Report report);

  PrivateShareWays shareWays_;
  VKButtonPtr wxButton_;
  VKButtonPtr qqButton_;
  VKButtonPtr qrButton_;
  pf::QrCodeNodePtr qrCode_;
  pf::NodePtr qrCaption_;
};

}  // namespace mj
