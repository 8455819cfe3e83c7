/*
 * Covers the screen with a shade that takes every touch, leaving a copied gift-pack button as the
 * one thing to tap. The tap runs the optional callback first and then asks the target to remove
 * the layer.
 */
#include "app/views/guide/PackageGuideLayer.h"

#include "app/extensions/DisplayHelpers.h"
#include "app/views/guide/GuideLayer.h"
#include "platform/engine/Director.h"
#include "platform/render/LayerColor.h"

namespace mj {

namespace {
constexpr float kButtonSize = 100;
}  // namespace

PackageGuideLayer::PackageGuideLayer(PackageGuideParams params) : params_(std::move(params)) {
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  setContentSize(screen);
  addChild(pf::LayerColor::create(pf::Color4B(0, 0, 0, GuideLayer::kShade), screen.width, screen.height));
  auto plate = std::make_shared<pf::Node>();
  plate->setContentSize(pf::Size(kButtonSize, kButtonSize));
  plate->addChild(pf::LayerColor::create(pf::Color4B(220, 60, 40, 255), kButtonSize, kButtonSize));
  LabelParams title;
  // A pack without a title shows the default text.
  title.text = params_.packageConfig.value("title", std::string("礼包"));
  title.size = 22;
  auto label = DisplayHelpers::newVKLable(title);
  label->setPosition(kButtonSize / 2, kButtonSize / 2);
  plate->addChild(label);
  packageButton_ = VKButton::createWithNode(plate->getContentSize(), plate);
  packageButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  packageButton_->setPosition(screen.width * 0.1f, screen.height * 0.55f);
  packageButton_->setClickedListener([this](VKButton& button, bool) {
    // Removal can drop the last other reference to this layer, which owns the button whose
    // listener is still running; this one keeps both alive until the listener returns.
    auto keep = shared_from_this();  // the target removes this layer
    if (params_.callback) params_.callback(*this, button);
    if (auto target = target_.as<PackageGuideTarget>()) target->removeGuideLayer();
  });
  // Being above the layer, the button is offered a touch before the layer's own listener, which
  // would otherwise swallow it.
  addChild(packageButton_, 1);
  touchListener_ = pf::EventListenerTouchOneByOne::create();
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [](const pf::Touch&) { return true; };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_, this);
}

}  // namespace mj
