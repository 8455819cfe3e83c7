#include "devtools/TestPasteboardLayer.h"

#include "platform/engine/Director.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/utils/AppMiddleManager.h"
#include "ui/uikit/ButtonHelper.h"

namespace mj {

std::shared_ptr<TestPasteboardLayer> TestPasteboardLayer::create() {
  return TestLayerBase::make<TestPasteboardLayer>();
}

void TestPasteboardLayer::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  label_ = pf::Label::createWithSystemFont(kSampleText, "", 24, pf::Size(screen.width - 80, 0),
                                           pf::TextHAlignment::Center);
  label_->setWidth(screen.width - 80);
  label_->setTextColor(pf::Color4B(255, 255, 255, 255));
  label_->setAnchorPoint(pf::Vec2(0.5f, 0));
  label_->setPosition(screen.width / 2, screen.height / 2 + 10);
  addChild(label_, 2);
  std::weak_ptr<TestPasteboardLayer> weak = std::static_pointer_cast<TestPasteboardLayer>(shared_from_this());
  auto button = [&](const char* title, float y, void (TestPasteboardLayer::*step)()) {
    auto made = ButtonHelper::createButtonWithType(kGreenButton, ButtonTitle(title));
    if (!made) return;
    made->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    made->setPosition(screen.width / 2, y);
    made->setClickedListener([weak, step](VKButton&, bool) {
      if (auto self = weak.lock()) ((*self).*step)();
    });
    addChild(made, 2);
  };
  button("拷贝上面的文字到粘贴板", screen.height / 2 - 60, &TestPasteboardLayer::copy);
  button("粘贴板的文字到上面展示", screen.height / 2 - 150, &TestPasteboardLayer::paste);
}

void TestPasteboardLayer::copy() { toast(gAppMiddleMgr().device_copyString(label_->getString()) ? "拷贝成功！" : "拷贝失败！"); }

void TestPasteboardLayer::paste() {
  label_->setString(gAppMiddleMgr().device_getPasteString());
  toast("粘贴完成！");
}

}  // namespace mj
