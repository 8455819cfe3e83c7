/*
 * Offers two folder-clearing buttons, each under the path it acts on, and a field whose text is
 * opened as a link. The listeners hold the layer weakly and call clearAll or clearRegeng, which
 * leave the deleting to TestDataCleaner and judge by its result. Clearing the user data ends the
 * app on success, while clearing the updates leaves it running.
 */
#include "devtools/TestClearDataLayer.h"

#include "launch/models/regeng/RegengInstaller.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/render/LayerColor.h"
#include "services/AppServices.h"
#include "services/utils/AppMiddleManager.h"
#include "ui/uikit/AppContext.h"
#include "devtools/TestDataCleaner.h"

namespace mj {

namespace {
constexpr float kPressScale = 1.06f;
const pf::Color4B kPathColor(0, 255, 0, 255);
}  // namespace

std::shared_ptr<TestClearDataLayer> TestClearDataLayer::create() { return TestLayerBase::make<TestClearDataLayer>(); }

TestClearDataLayer::TestClearDataLayer() = default;

pf::TextPtr TestClearDataLayer::newLabel(const std::string& text, float fontSize, const pf::Color4B& color) {
  auto label = pf::Text::create(text, "", fontSize);
  label->setTextColor(color);
  label->setAnchorPoint(pf::Vec2(0, 0.5f));
  return label;
}

// The button takes its size from its label, so the area that can be pressed grows with the text
// and font size.
VKButtonPtr TestClearDataLayer::newButton(const std::string& title, float fontSize, const pf::Color4B& color) {
  auto label = newLabel(title, fontSize, color);
  auto button = VKButton::createWithNode(label->getContentSize(), label);
  button->setOnScale(kPressScale);
  return button;
}

std::string TestClearDataLayer::userDataFolder() { return gAppMiddleMgr().device_getUserDataSavePath(); }

// The launcher reads its updates from the writable folder, which a phone's user-data folder need not be.
std::string TestClearDataLayer::regengFolder() {
  // The folder name is appended as it is, with no separator added in between. clearRegeng passes
  // the same two parts separately, so a change here must be made there too.
  return pf::FileUtils::getInstance().getWritablePath() + launch::RegengInstaller::kRegengDir;
}

void TestClearDataLayer::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  // The dark sheet lies at z 1 and the controls at z 2; a control added at a lower z would be
  // hidden behind it.
  addChild(pf::LayerColor::create(pf::Color4B(0, 0, 0, 200), screen.width, screen.height), 1);
  std::weak_ptr<TestClearDataLayer> weak = std::static_pointer_cast<TestClearDataLayer>(shared_from_this());
  // Places a button with its folder path 50 above it. The second button sits 150 lower, which
  // leaves room for its own path between the two.
  auto place = [&](const VKButtonPtr& button, const std::string& path, float y) {
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setPosition(screen.width / 2, y);
    addChild(button, 2);
    auto label = newLabel(path, 20, kPathColor);
    // newLabel anchors text at its left edge, so the anchor is reset to centre the path over the
    // button.
    label->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    label->setPosition(screen.width / 2, y + 50);
    addChild(label, 2);
  };
  clearAll_ = newButton(kClearAllTitle, 60);
  clearAll_->setClickedListener([weak](VKButton&, bool) {
    if (auto self = weak.lock()) self->clearAll();
  });
  place(clearAll_, userDataFolder(), screen.height / 2);
  clearRegeng_ = newButton(kClearRegengTitle, 60);
  clearRegeng_->setClickedListener([weak](VKButton&, bool) {
    if (auto self = weak.lock()) self->clearRegeng();
  });
  place(clearRegeng_, regengFolder(), screen.height / 2 - 150);

  link_ = newInput("网址", screen.width - 220, kDefaultLink);
  link_.node->setAnchorPoint(pf::Vec2(0, 0.5f));
  link_.node->setPosition(40, screen.height - 120);
  addChild(link_.node, 2);
  auto open = newButton(kOpenTitle, 32);
  open->setAnchorPoint(pf::Vec2(1, 0.5f));
  open->setPosition(screen.width - 20, screen.height - 120);
  open->setClickedListener([weak](VKButton&, bool) {
    // The text is read at the moment of the press, so edits made after the layer was built count.
    if (auto self = weak.lock()) appServices().openUrl(self->link_.input->getText());
  });
  addChild(open, 2);
}

void TestClearDataLayer::clearAll() {
  // A false result means nothing may be assumed cleared, so the method tells the tester and
  // returns before the exit.
  if (!TestDataCleaner::removeDataFolder(userDataFolder())) {
    toast("这不是本应用的数据文件夹，没有清理");
    return;
  }
  // Without an app context the exit is skipped and the layer stays on screen.
  if (AppContext* context = app()) context->exit();
}

void TestClearDataLayer::clearRegeng() {
  // The parent folder and the name inside it are given apart, so the cleaner can tell the one from
  // the other. Success shows no message; only a false result does.
  if (!TestDataCleaner::removeFolderInside(pf::FileUtils::getInstance().getWritablePath(),
                                           launch::RegengInstaller::kRegengDir)) {
    toast("没有热更新文件夹");
  }
}

}  // namespace mj
