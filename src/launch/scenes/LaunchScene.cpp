#include "launch/scenes/LaunchScene.h"

#include "launch/LaunchMgr.h"
#include "launch/configs/LaunchConfig.h"
#include "launch/utils/LaunchLog.h"
#include "launch/utils/LaunchUserDefaultManager.h"
#include "launch/utils/LaunchUtils.h"
#include "launch/views/regeng/RegengDebugInfoLayer.h"
#include "platform/engine/Director.h"

namespace mj::launch {

void LaunchScene::loadLayout(const std::string& name) {
  layout_ = LaunchUtils::getCcsViewByName(name);
  if (!layout_) {
    print_launch("no layout " + name);
    return;
  }
  layout_->setContentSize(pf::Director::getInstance().getWinSize());
  addChild(layout_);
}

void LaunchScene::addSkipButton(std::function<void()> onSkip) {
  if constexpr (!kIsDebug) {
    (void)onSkip;
  } else {
    skip_ = pf::Text::create("跳过", "", kSkipFontSize);
    skip_->setTextColor(pf::Color4B(255, 0, 0, 255));
    skip_->setTouchEnabled(true);
    skip_->setAnchorPoint(pf::Vec2(1, 1));
    const pf::Size win = pf::Director::getInstance().getWinSize();
    skip_->setPosition(win.width - 1, win.height - 1);
    skip_->addTouchEventListener([onSkip = std::move(onSkip)](pf::Widget&, pf::TouchEventType type) {
      if (type == pf::TouchEventType::Began && onSkip) onSkip();
    });
    addChild(skip_, 1000);
  }
}

void LaunchScene::addRegengDebugInfo() {
  if constexpr (kIsDebug) {
    const pf::Table on = gLaunchMgr().getUserDefaultManager().getValueForKey(kDebugIsShowRegengDebugInfo, false);
    if (on.is_boolean() && on.get<bool>()) addChild(RegengDebugInfoLayer::create(), RegengDebugInfoLayer::kZOrder);
  }
}

}  // namespace mj::launch
