/*
 * Draws the invite panel, a framed title with one button for each share way that is on, and sends
 * the taps to the panel's target. The constructor makes the buttons in the order wx, qq, qr, wires
 * each to its own callback and hands the list to place, which spreads them over the height under
 * the title. Nothing here lays them out again later, so the size has to be right at construction.
 */
#include "ui/views/private/PrivateInviteNode.h"

#include <algorithm>
#include <vector>

#include "ui/uikit/ButtonHelper.h"
#include "ui/views/private/PrivateShareLink.h"
#include "platform/render/Label.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace mj {

namespace {

constexpr const char* kPanelImage = "#private_hall_panel.png";
constexpr float kTitleSize = 24;
constexpr float kTitleBand = 56;
constexpr float kCaptionSize = 16;
constexpr float kCaptionBand = 44;

}  // namespace

PrivateInviteNode::PrivateInviteNode(const PrivateShareWays& shareWays, std::optional<pf::Size> size)
    : shareWays_(shareWays) {
  setName(kName);
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  setContentSize(size.value_or(pf::Size(kDefaultWidth, kDefaultHeight)));
  addBackground();
  std::vector<pf::NodePtr> buttons;
  if (shareWays_.wx) {
    wxButton_ = addImageButton("#private_hall_wx.png");
    wire(wxButton_, [](PrivateInviteTarget& t, PrivateInviteNode& panel) { t.onWXSpriteClicked(panel); });
    buttons.push_back(wxButton_);
  }
  if (shareWays_.qq) {
    qqButton_ = addImageButton("#private_hall_qq.png");
    wire(qqButton_, [](PrivateInviteTarget& t, PrivateInviteNode& panel) { t.onQQSpriteClicked(panel); });
    buttons.push_back(qqButton_);
  }
  if (shareWays_.qc) {
    // qrButton_ has to be assigned before place runs, as place knows the QR entry by comparing
    // pointers.
    qrButton_ = addQrButton();
    wire(qrButton_, [](PrivateInviteTarget& t, PrivateInviteNode& panel) { t.onQRSpriteClicked(panel); });
    buttons.push_back(qrButton_);
  }
  place(buttons);
}

void PrivateInviteNode::addBackground() {
  const pf::Size size = getContentSize();
  // Only the middle of the image stretches, so the frame's corners keep their size whatever the
  // panel's size.
  auto panel = pf::Scale9Sprite::create(kPanelImage, pf::Rect(24, 24, 24, 24));
  panel->setContentSize(size);
  panel->setPosition(size.width / 2, size.height / 2);
  addChild(panel);
  auto title = pf::Label::createWithSystemFont(kTitle, "", kTitleSize);
  title->setTextColor(pf::Color4B(255, 236, 170, 255));
  title->setPosition(size.width / 2, size.height - kTitleBand / 2);
  addChild(title, 1);
}

VKButtonPtr PrivateInviteNode::addImageButton(const char* image) {
  auto face = pf::Sprite::create(image);
  auto button = ButtonHelper::createScaleButton(face, kPressScale, face->getContentSize());
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  addChild(button, 1);
  return button;
}

VKButtonPtr PrivateInviteNode::addQrButton() {
  auto square = pf::LayerColor::create(pf::Color4B(255, 255, 255, 255), kQrSide, kQrSide);
  qrCode_ = pf::QrCodeNode::create(privateShareLink(), static_cast<float>(kQrSize));
  // Without a code the white square still serves as the button.
  if (qrCode_) {
    // The code fills the white square less its margin.
    const float side = qrCode_->getContentSize().width;
    // With a square of 120, a margin of 6 and a code 216 wide, say, the scale is (120 - 12) / 216
    // = 0.5.
    qrCode_->setScale((kQrSide - 2 * kQrMargin) / side);
    qrCode_->setPosition(kQrSide / 2, kQrSide / 2);
    square->addChild(qrCode_);
  }
  auto button = ButtonHelper::createScaleButton(square, kPressScale, pf::Size(kQrSide, kQrSide));
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  addChild(button, 1);
  auto caption = pf::Label::createWithSystemFont(kQrCaption, "", kCaptionSize, pf::Size(), pf::TextHAlignment::Center);
  caption->setTextColor(pf::Color4B(255, 255, 255, 255));
  qrCaption_ = caption;
  // The caption is a child of the panel, not of the button, so it does not scale with a press and
  // place has to position it.
  addChild(caption, 1);
  return button;
}

// The buttons stand top to bottom with equal gaps under the title; the QR code keeps its caption
// right under it.
void PrivateInviteNode::place(const std::vector<pf::NodePtr>& buttons) {
  if (buttons.empty()) return;
  const pf::Size size = getContentSize();
  auto heightOf = [this](const pf::NodePtr& button) {
    return button == qrButton_ ? kQrSide + kCaptionBand : button->getContentSize().height;
  };
  float total = 0;
  for (const auto& button : buttons) total += heightOf(button);
  const float top = size.height - kTitleBand;
  // There is one gap more than buttons, for the space below the last. With top at 400 and two
  // image buttons 110 high, the gap is (400 - 220) / 3 = 60 and the centres lie at 285 and 115.
  // Buttons too high for the panel get a gap of 0 rather than overlapping.
  const float gap = std::max(0.0f, (top - total) / static_cast<float>(buttons.size() + 1));
  float y = top - gap;
  for (const auto& button : buttons) {
    const float height = heightOf(button);
    if (button == qrButton_) {
      button->setPosition(size.width / 2, y - kQrSide / 2);
      qrCaption_->setPosition(size.width / 2, y - kQrSide - kCaptionBand / 2);
    } else {
      button->setPosition(size.width / 2, y - height / 2);
    }
    y -= height + gap;
  }
}

template <class Report>
void PrivateInviteNode::wire(const VKButtonPtr& button, Report report) {
  button->setClickedListener([this, report](VKButton&, bool) {
    // The target is looked up at each tap, so it can be set after the constructor, as
    // PrivateHallRootLayer does; a target of another type is passed over.
    auto target = getTarget();
    if (auto* panel = dynamic_cast<PrivateInviteTarget*>(target.get())) report(*panel, *this);
  });
}

}  // namespace mj
