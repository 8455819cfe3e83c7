#include "ui/views/setting/AboutLayer.h"

#include "services/configs/ButtonIdConfig.h"
#include "services/configs/CustomConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/ButtonHelper.h"
#include "services/utils/AppMiddleManager.h"

namespace mj {
namespace {

constexpr float kFontSize = 22;
constexpr float kButtonGap = 90;
constexpr float kLogoHeight = 150;
constexpr pf::Color4B kTextColor{0x71, 0x38, 0x15, 255};

pf::LabelPtr textLabel(const std::string& text) {
  auto label = pf::Label::createWithSystemFont(text, "", kFontSize);
  label->setTextColor(kTextColor);
  label->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  return label;
}

}  // namespace

std::shared_ptr<AboutLayer> AboutLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<AboutLayer>(params);
  layer->initLayout();
  return layer;
}

AboutLayer::AboutLayer(const pf::Table& params) : SettingPanelLayer(params) {}

std::string AboutLayer::versionLine() {
  std::string app = gAppMiddleMgr().device_getVersion();
  // An empty app version is shown as 0.0, so the line never has a gap there.
  if (app.empty()) app = "0.0";
  return "版本号: " + app + "    资源号: " + std::to_string(gAppMiddleMgr().getResVersion());
}

void AboutLayer::initLayout() {
  addBackground();
  const pf::Size size = getContentSize();
  const float buttonX = size.width * 0.75f;
  float buttonY = size.height * 0.62f;
  // Adds a button at the current height and moves the next one down by 90. On a page 600 high the
  // first stands at 372 and the second at 282; if the first is left out, the second takes 372.
  auto addButton = [&](const char* title, void (AboutLayerTarget::*callback)()) {
    VKButtonPtr button = ButtonHelper::createButtonWithType(kA2GreenButton, title);
    // A button that could not be made uses up no space and leaves its member null.
    if (!button) return button;
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setPosition(buttonX, buttonY);
    buttonY -= kButtonGap;
    std::weak_ptr<AboutLayer> self = std::static_pointer_cast<AboutLayer>(shared_from_this());
    button->setClickedListener([self, callback](VKButton&, bool) {
      auto page = self.lock();
      if (!page) return;
      // The target is looked up at the time of the click, and a click without one does nothing.
      if (auto target = page->target_.as<AboutLayerTarget>()) (target.get()->*callback)();
    });
    addChild(button, 2);
    return button;
  };
  if (!gAppMiddleMgr().app_isAppStore()) checkUpdate_ = addButton("检查更新", &AboutLayerTarget::onAboutCheckUpdateClicked);
  if (kShowkEula) serviceProtocol_ = addButton("服务协议", &AboutLayerTarget::onAboutServiceProtocolClicked);

  // With neither button present, the logo and version move to the middle of the page.
  const bool beside = checkUpdate_ || serviceProtocol_;
  info_ = pf::Node::create();
  info_->setPosition(beside ? size.width * 0.35f : size.width / 2, size.height * 0.55f);
  addChild(info_, 1);
  pf::NodePtr logo = CompatDisplay::newSprite(kLogo);
  if (logo) {
    // Puts the lower edge of a logo 150 high on the node's origin, with the version text 20 points
    // beneath it.
    logo->setPosition(0, kLogoHeight / 2);
    info_->addChild(logo);
  }
  version_ = textLabel(versionLine());
  version_->setPosition(0, -20);
  info_->addChild(version_);

  auto company = textLabel(kCompanyName);
  company->setPosition(size.width / 2, 90);
  addChild(company, 1);
  auto rights = textLabel(kCopyright);
  rights->setPosition(size.width / 2, 55);
  addChild(rights, 1);
}

}  // namespace mj
