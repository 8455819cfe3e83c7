#include "ui/views/private/VerifyApplicationAlertLayer.h"

#include "services/configs/AlertIdConfig.h"
#include "ui/uikit/ButtonHelper.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

constexpr float kTickY = 150;
constexpr float kTickGap = 10;
constexpr float kTickFontSize = 20;
constexpr pf::Color4B kTickTextColor{64, 24, 0, 255};

std::string shownMessage(const std::string& content) { return std::string(VerifyApplicationAlertLayer::kCaption) + "：" + content; }

}  // namespace

VerifyApplicationAlertLayerPtr VerifyApplicationAlertLayer::create(const pf::Table& application) {
  auto layer = LayerBase::create<VerifyApplicationAlertLayer>(application);
  layer->initLayout({kTitle, pf::TableReader::fieldOr(application, "nickname", ""),
                     shownMessage(pf::TableReader::fieldOr(application, "content", "")), kRefuseTitle, kAgreeTitle},
                    application);
  layer->getHeadNode()->setVipLv(pf::TableReader::fieldAs<int>(application, "vipLevel"));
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

void VerifyApplicationAlertLayer::addTickBox() {
  confirmButton_ = ConfirmButtonSprite::create();
  confirmToggle_ = ButtonHelper::createScaleButton(confirmButton_, 1, confirmButton_->getContentSize());
  confirmToggle_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  const float tickX = kTextLeft + confirmButton_->getContentSize().width / 2;
  confirmToggle_->setPosition(tickX, kTickY);
  confirmToggle_->setClickedListener([this](VKButton&, bool) { confirmButton_->setConfirm(!confirmButton_->getConfirm()); });
  body()->addChild(confirmToggle_, 2);
  auto text = pf::Label::createWithSystemFont(kTickText, "", kTickFontSize);
  text->setTextColor(kTickTextColor);
  text->setAnchorPoint(pf::Vec2(0, 0.5f));
  text->setPosition(tickX + confirmButton_->getContentSize().width / 2 + kTickGap, kTickY);
  body()->addChild(text, 2);
}

void VerifyApplicationAlertLayer::updataeMessage(const std::string& message) {
  getMessageLabel()->setString(shownMessage(message));
}

}  // namespace mj
