/*
 * Adds two labels directly to the given component and places them by its content size at
 * construction, so that size has to be final by then.
 */
#include "app/views/login/LoadingBackgroundMediator.h"

#include "app/extensions/DisplayHelpers.h"
#include "app/utils/AppMiddleManager.h"

namespace mj {

LoadingBackgroundMediator::LoadingBackgroundMediator(const pf::NodePtr& component) : views::Mediator(component) {
  // Without a component both labels stay null, which callers of the getters have to expect.
  if (!component) return;
  const pf::Size size = component->getContentSize();
  LabelParams version;
  version.text = "版本 " + std::to_string(gAppMiddleMgr().device_getVersionCode());
  version.size = 18;
  versionLabel_ = DisplayHelpers::newVKLable(version);
  // Anchored at its right end, a longer version text grows to the left.
  versionLabel_->setAnchorPoint(pf::Vec2(1, 0));
  versionLabel_->setPosition(size.width - 12, 10);
  component->addChild(versionLabel_);
  LabelParams tip;
  tip.text = kTip;
  tip.size = 20;
  tipLabel_ = DisplayHelpers::newVKLable(tip);
  tipLabel_->setAnchorPoint(pf::Vec2(0.5f, 0));
  tipLabel_->setPosition(size.width / 2, 10);
  component->addChild(tipLabel_);
}

}  // namespace mj
