/*
 * Asks a question that is answered with one of two buttons: the back key and touches outside do
 * not close it, and the frame is asked for no close button. initLayout builds the content under
 * the root node, and makeButton ties each button to its click method. A click goes to the target
 * when that implements the matching interface, and closing is then left to the target; otherwise
 * the dialog hides itself.
 */
#include "app/views/private/PrivateAnswerAlertLayer.h"

#include "app/configs/ColorConfig.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/NormalAlertLayer.h"

namespace mj {
namespace {

constexpr float kSideMargin = 40;
constexpr float kNameY = 250;
constexpr float kMessageTop = 222;
constexpr float kButtonY = 28;
constexpr float kButtonOffset = 130;
constexpr float kFontSize = 22;
constexpr int kRefuseButtonType = 1;
constexpr int kAcceptButtonType = 2;
constexpr pf::Color4B kTextColor{64, 24, 0, 255};

}  // namespace

PrivateAnswerAlertLayer::PrivateAnswerAlertLayer(const pf::Table& params) : AlertLayerBase(params) {
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
}

void PrivateAnswerAlertLayer::initLayout(const Texts& texts) {
  addBlockLayer(kAlertBgColor);
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));

  frameNode_ = AlertFrameNode::create(
      pf::Table{{"title", texts.title}, {"close", false}, {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  // shared_from_this needs a shared_ptr that already owns the dialog, so this cannot move into the
  // constructor.
  frameNode_->setTarget(std::static_pointer_cast<PrivateAnswerAlertLayer>(shared_from_this()));
  root->addChild(frameNode_, 0);

  nameLabel_ = pf::Label::createWithSystemFont(texts.nickname, "", kFontSize);
  nameLabel_->setTextColor(kTextColor);
  nameLabel_->setPosition(kWidth / 2, kNameY);
  root->addChild(nameLabel_, 1);

  // The text area is 222 - 28 - 80 = 114 high. Hung from y 222, it ends at 108, which is 80 above
  // the buttons' lower edge.
  const pf::Size area(kWidth - 2 * kSideMargin, kMessageTop - kButtonY - 80);
  messageLabel_ = pf::Label::createWithSystemFont(texts.message, "", kFontSize, area);
  messageLabel_->setTextColor(kTextColor);
  messageLabel_->setAnchorPoint(pf::Vec2(0, 1));
  messageLabel_->setPosition(kSideMargin, kMessageTop);
  root->addChild(messageLabel_, 1);

  leftButton_ = makeButton(kRefuseButtonType, texts.left, true);
  rightButton_ = makeButton(kAcceptButtonType, texts.right, false);
  if (leftButton_) leftButton_->setPosition(kWidth / 2 - kButtonOffset, kButtonY);
  if (rightButton_) rightButton_->setPosition(kWidth / 2 + kButtonOffset, kButtonY);
}

// Needs the root node, so initLayout calls it only after addCentredRootNode. The result is null
// when the helper makes no button, hence the checks before positioning.
VKButtonPtr PrivateAnswerAlertLayer::makeButton(int type, const std::string& title, bool left) {
  VKButtonPtr button = ButtonHelper::createButtonWithType(type, title);
  if (!button) return nullptr;
  button->setAnchorPoint(pf::Vec2(0.5f, 0));
  // The listener holds a plain this: a shared pointer would let the dialog own itself through its
  // button and never be freed.
  button->setClickedListener([this, left](VKButton& clicked, bool) {
    if (left) alertDidClickedLeft(clicked);
    else alertDidClickedRight(clicked);
  });
  getRootNode()->addChild(button, 2);
  return button;
}

void PrivateAnswerAlertLayer::alertDidClickedLeft(VKButton& button) {
  // The target may drop the last outside reference to the dialog while it handles the click; this
  // one keeps the object alive until the method returns.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<AlertClickedLeftTarget>()) target->alertDidClickedLeft(*this, button);
  else hide(true);
}

void PrivateAnswerAlertLayer::alertDidClickedRight(VKButton& button) {
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<AlertClickedRightTarget>()) target->alertDidClickedRight(*this, button);
  else hide(true);
}

}  // namespace mj
