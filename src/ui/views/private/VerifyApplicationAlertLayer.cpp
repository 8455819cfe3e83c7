/*
 * Lays out a dialog for answering an application: create() has the inherited initLayout() build
 * the common parts from the texts, then sets the VIP level and adds a framed message and a tick
 * box. The constructor has already taken the applicant's uid and the application type from the
 * same table. A tap on the tick box only flips the state of its sprite, which can be read later
 * through getConfirmButton().
 */
#include "ui/views/private/VerifyApplicationAlertLayer.h"

#include "services/configs/AlertIdConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/ButtonHelper.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

constexpr float kTickY = 136;
constexpr float kTickGap = 10;
constexpr float kTickFontSize = 20;
constexpr pf::Color4B kTickTextColor{64, 24, 0, 255};

constexpr float kCaptionY = 212;
constexpr float kBoxY = 178;
constexpr float kBoxHeight = 40;
// Runs from the left edge of the texts to 40 short of the dialog's right edge, so it follows any
// change of the two base constants.
constexpr float kBoxWidth = PrivateAnswerAlertLayer::kWidth - PrivateAnswerAlertLayer::kTextLeft - 40;
constexpr float kBoxPadding = 10;
constexpr const char* kBoxFrame = "res/image/alert/alert_frame_10.png";

}  // namespace

VerifyApplicationAlertLayerPtr VerifyApplicationAlertLayer::create(const pf::Table& application) {
  auto layer = LayerBase::create<VerifyApplicationAlertLayer>(application);
  // Must come before the steps below: they use the head, the message label and the body without a
  // null check.
  layer->initLayout({kTitle, pf::TableReader::fieldOr(application, "nickname", ""),
                     pf::TableReader::fieldOr(application, "content", ""), kRefuseTitle, kAgreeTitle},
                    application);
  layer->getHeadNode()->setVipLv(pf::TableReader::fieldAs<int>(application, "vipLevel"));
  layer->addMessageBox();
  layer->addTickBox();
  layer->show(true);
  return layer;
}

VerifyApplicationAlertLayer::VerifyApplicationAlertLayer(const pf::Table& application)
    : PrivateAnswerAlertLayer(application),
      applyUid_(pf::TableReader::fieldAs<std::int64_t>(application, "fromuid")),
      applyType_(pf::TableReader::fieldAs<int>(application, "type")) {
  setId(AlertId::kVerifyApplication);
}

// The caption over a box that holds the verification message.
void VerifyApplicationAlertLayer::addMessageBox() {
  auto caption = pf::Label::createWithSystemFont(kCaption, "", kTickFontSize);
  caption->setTextColor(kTickTextColor);
  caption->setAnchorPoint(pf::Vec2(0, 0.5f));
  caption->setPosition(kTextLeft, kCaptionY);
  body()->addChild(caption, 2);
  // The sprite is placed by its centre, so half its width is added to line its left edge up with
  // the caption.
  const pf::Vec2 boxAt(kTextLeft + kBoxWidth / 2, kBoxY);
  if (auto box = CompatDisplay::newScale9Sprite(kBoxFrame, boxAt, pf::Size(kBoxWidth, kBoxHeight))) body()->addChild(box, 1);
  getMessageLabel()->setDimensions(kBoxWidth - 2 * kBoxPadding, kBoxHeight);
  getMessageLabel()->setAlignment(pf::TextHAlignment::Left, pf::TextVAlignment::Center);
  getMessageLabel()->setAnchorPoint(pf::Vec2(0, 0.5f));
  getMessageLabel()->setPosition(kTextLeft + kBoxPadding, kBoxY);
}

void VerifyApplicationAlertLayer::addTickBox() {
  confirmButton_ = ConfirmButtonSprite::create();
  confirmToggle_ = ButtonHelper::createScaleButton(confirmButton_, 1, confirmButton_->getContentSize());
  confirmToggle_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // Centres the tick so that its left edge meets the caption's. With a sprite 30 wide the tick
  // stands at kTextLeft + 15 and its text starts at kTextLeft + 15 + 15 + 10 = kTextLeft + 40.
  const float tickX = kTextLeft + confirmButton_->getContentSize().width / 2;
  confirmToggle_->setPosition(tickX, kTickY);
  // The sprite is looked up at tap time, so after setConfirmButton() a tap flips the new one.
  confirmToggle_->setClickedListener([this](VKButton&, bool) { confirmButton_->setConfirm(!confirmButton_->getConfirm()); });
  body()->addChild(confirmToggle_, 2);
  auto text = pf::Label::createWithSystemFont(kTickText, "", kTickFontSize);
  text->setTextColor(kTickTextColor);
  text->setAnchorPoint(pf::Vec2(0, 0.5f));
  text->setPosition(tickX + confirmButton_->getContentSize().width / 2 + kTickGap, kTickY);
  body()->addChild(text, 2);
}

void VerifyApplicationAlertLayer::updataeMessage(const std::string& message) {
  getMessageLabel()->setString(message);
}

}  // namespace mj
