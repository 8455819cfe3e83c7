#include "ui/views/private/VerifyApplicationAlertLayer.h"

#include "services/configs/AlertIdConfig.h"
#include "ui/uikit/ButtonHelper.h"

namespace mj {
namespace {

constexpr float kTickY = 150;
constexpr float kTickGap = 10;
constexpr float kTickFontSize = 20;
constexpr pf::Color4B kTickTextColor{64, 24, 0, 255};

std::string textOf(const pf::Table& data, const char* key) {
  const auto it = data.is_object() ? data.find(key) : data.end();
  return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
}

template <class T>
std::optional<T> numberOf(const pf::Table& data, const char* key) {
  const auto it = data.is_object() ? data.find(key) : data.end();
  if (it == data.end() || !it->is_number()) return std::nullopt;
  return it->get<T>();
}

std::string shownMessage(const std::string& content) { return std::string(VerifyApplicationAlertLayer::kCaption) + "：" + content; }

}  // namespace

VerifyApplicationAlertLayerPtr VerifyApplicationAlertLayer::create(const pf::Table& application) {
  auto layer = LayerBase::create<VerifyApplicationAlertLayer>(application);
  layer->initLayout({kTitle, textOf(application, "nickname"), shownMessage(textOf(application, "content")),
                     kRefuseTitle, kAgreeTitle},
                    application);
  layer->getHeadNode()->setVipLv(numberOf<int>(application, "vipLevel"));
  layer->addTickBox();
  layer->show(true);
  return layer;
}

VerifyApplicationAlertLayer::VerifyApplicationAlertLayer(const pf::Table& application)
    : PrivateAnswerAlertLayer(application),
      applyUid_(numberOf<std::int64_t>(application, "fromuid")),
      applyType_(numberOf<int>(application, "type")) {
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
