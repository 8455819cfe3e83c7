#include "devtools/TestLayerBase.h"

#include "platform/engine/Director.h"
#include "platform/ui/Text.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/views/RootLayerHost.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/ToastRootLayer.h"

namespace mj {

namespace {
constexpr float kPressScale = 1.06f;
constexpr float kTitleSize = 26;
constexpr float kTitleGap = 3;
constexpr float kBoxInset = 2;

pf::TextPtr newTitle(const std::string& title, const pf::Color4B& color) {
  auto label = pf::Text::create(title, "", kTitleSize);
  label->setTextColor(color);
  label->setAnchorPoint(pf::Vec2(0, 0.5f));
  return label;
}
}  // namespace

TestLayerBase::TestLayerBase(const pf::Table& params) : AlertLayerBase(params) {
  setEnableBackKeyToClose(true);
  setEnableOutside(false);
}

void TestLayerBase::buildWindow() {
  addBlockLayer();
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  closeButton_ = getButton(kCloseTitle, kCloseFontSize, kCloseWidth, kCloseHeight);
  closeButton_->setAnchorPoint(pf::Vec2(1, 1));
  closeButton_->setPosition(screen.width, screen.height);
  std::weak_ptr<TestLayerBase> weak = std::static_pointer_cast<TestLayerBase>(shared_from_this());
  closeButton_->setClickedListener([weak](VKButton&, bool) {
    if (auto self = weak.lock()) self->close();
  });
  addChild(closeButton_, 10);
  buildContent();
}

pf::EditBoxPtr TestLayerBase::getEditbox(const pf::Size& size) {
  auto box = pf::EditBox::create(size);
  box->setAnchorPoint(pf::Vec2(0, 0.5f));
  box->setFontSize(22);
  // The desktop has no "Paint Boy": the default font keeps the other properties.
  box->setFontColor(pf::Color4B(255, 0, 0, 255));
  box->setPlaceholderFontColor(pf::Color4B(155, 155, 155, 255));
  box->setText("");
  return box;
}

VKButtonPtr TestLayerBase::getButton(const std::string& title, float fontSize, float width, float height,
                                     const pf::Color4B& color) {
  auto label = pf::Text::create(title, "", fontSize);
  label->setTextColor(color);
  return ButtonHelper::createScaleButton(label, kPressScale, pf::Size(width, height));
}

TestInputRow TestLayerBase::newInput(const std::string& title, float width, const std::string& text,
                                     InputChanged onChanged) {
  auto row = pf::Node::create();
  auto label = newTitle(title, pf::Color4B(255, 255, 255, 255));
  const float titleWidth = title.empty() ? 0 : label->getContentSize().width;
  row->setContentSize(pf::Size(titleWidth + kTitleGap + width, kRowHeight));
  row->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  label->setPosition(0, kRowHeight / 2);
  row->addChild(label);
  auto box = pf::LayerColor::create(pf::Color4B(200, 200, 200, 255), width, kRowHeight);
  box->setPosition(titleWidth + kTitleGap, 0);
  row->addChild(box);
  auto input = getEditbox(pf::Size(width - 2 * kBoxInset, kRowHeight));
  input->setFontSize(25);
  input->setText(text);
  input->setPosition(kBoxInset, kRowHeight / 2);
  box->addChild(input);
  if (onChanged) {
    input->registerEventHandler([onChanged](const std::string& event, pf::EditBox& edit) {
      if (event == "changed") onChanged(edit, edit.getText());
    });
  }
  return {row, input};
}

TestSwitchRow TestLayerBase::newSwitchButton(const std::string& title, bool on, const pf::Color4B& color) {
  auto row = pf::Node::create();
  auto label = newTitle(title, color);
  auto button = ButtonHelper::createSwitchButton();
  button->setOn(on);
  const pf::Size sw = button->getContentSize();
  const float titleWidth = label->getContentSize().width;
  row->setContentSize(pf::Size(titleWidth + sw.width, sw.height));
  row->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  label->setPosition(0, sw.height / 2);
  row->addChild(label);
  button->setAnchorPoint(pf::Vec2(0, 0));
  button->setPosition(titleWidth, 0);
  row->addChild(button);
  return {row, button};
}

void TestLayerBase::toast(const std::string& text, std::optional<float> duration) {
  auto host = std::dynamic_pointer_cast<RootLayerHost>(app() ? app()->getScreen() : nullptr);
  if (auto toasts = host ? host->getToastRootLayer() : nullptr) toasts->addToast(text, duration);
}

}  // namespace mj
