/*
 * Tells the player how many hearts were given, in a message and a count line that both use
 * heartNum_. The constructor reads that number and sets the closing rules, then create builds the
 * layout. The frame's close button is routed to close, which hides the dialog first and then calls
 * getFreeGift on the target, if it is a PrivateGiftTarget.
 */
#include "ui/views/private/PrivateGiftAlertLayer.h"

#include "platform/base/TableReader.h"
#include "services/configs/ColorConfig.h"
#include "services/configs/ImageResConfig.h"
#include "ui/uikit/AlertViewRegistry.h"

namespace mj {
namespace {

// Heights are measured up from the dialog's bottom edge, so the count line lies 95 below the
// message.
constexpr float kMessageY = 175;
constexpr float kCountY = 80;
constexpr float kMessageFontSize = 24;
constexpr float kCountFontSize = 26;
// The same colour as #281400 in the count line's shadow, since 0x28 is 40 and 0x14 is 20; change
// both together.
constexpr pf::Color4B kShadowColor{40, 20, 0, 255};

}  // namespace

PrivateGiftAlertLayerPtr PrivateGiftAlertLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<PrivateGiftAlertLayer>(params);
  layer->initLayout();
  return layer;
}

void PrivateGiftAlertLayer::registerView() {
  AlertViewRegistry::registerView("PrivateGiftAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

// The message names the hearts actually given, which the server may set to another count than 30.
std::string PrivateGiftAlertLayer::messageText(int heartNum) {
  return "恭喜您完成引导，现赠送您" + std::to_string(heartNum) + "点体力，\n快去邀请您的朋友一起来牌友房打麻将吧！";
}

// For 30 the line is the heart picture at 0.8 scale followed by " X 30". The picture is rich text
// markup, so this string must reach the label unescaped.
std::string PrivateGiftAlertLayer::countText(int heartNum) {
  return std::string("<img src=") + ImageResConfig::ICON_MIDDLE_HEART_PNG + " scale=0.8 visible=true /> X " +
         std::to_string(heartNum);
}

PrivateGiftAlertLayer::PrivateGiftAlertLayer(const pf::Table& params)
    : AlertLayerBase(params), heartNum_(pf::TableReader::fieldOr(params, "heartNum", kDefaultHeartNum)) {
  setEnableBackKeyToClose(true);
  setEnableOutside(false);
}

void PrivateGiftAlertLayer::initLayout() {
  addBlockLayer(kAlertBgColor);
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  frameNode_ = AlertFrameNode::create(
      pf::Table{{"title", "获得体力"}, {"close", true}, {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  frameNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frameNode_, 0);

  messageLabel_ = pf::Label::createWithSystemFont(messageText(heartNum_), "", kMessageFontSize);
  messageLabel_->setAlignment(pf::TextHAlignment::Center);
  messageLabel_->setTextColor(pf::Color4B(255, 255, 255, 255));
  messageLabel_->enableShadow(kShadowColor, pf::Size(2, -2));
  messageLabel_->setPosition(kWidth / 2, kMessageY);
  root->addChild(messageLabel_, 1);

  countLabel_ = RichLabel::create(pf::Table{{"fontSize", kCountFontSize}, {"shadow", "2,-2,0,#281400"}});
  countLabel_->setString(countText(heartNum_));
  countLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  countLabel_->setPosition(kWidth / 2, kCountY);
  root->addChild(countLabel_, 1);
}

void PrivateGiftAlertLayer::close(pf::Node*) {
  // target_ is still read after hiding, so this pointer keeps the layer alive until the method
  // returns even if hiding drops its other owners.
  const auto keepAlive = shared_from_this();
  // A second call while the dialog is hiding stops here, so the target is not told again.
  if (getHiding()) return;
  hide(true);
  if (auto target = target_.as<PrivateGiftTarget>()) target->getFreeGift();
}

void PrivateGiftAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

}  // namespace mj
