/*
 * Places two buttons 60 above and 60 below the screen centre that call the application's
 * background and foreground handlers directly. The handlers capture nothing from the window, and a
 * tap does nothing while there is no application context.
 */
#include "devtools/TestSeatStepLayer.h"

#include "platform/engine/Director.h"
#include "ui/uikit/AppContext.h"

namespace mj {

void TestSeatStepLayer::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  pause_ = getButton("暂停打牌", 40);
  pause_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  pause_->setPosition(screen.width / 2, screen.height / 2 + 60);
  pause_->setClickedListener([](VKButton&, bool) { if (AppContext* context = app()) context->onEnterBackground(); });
  addChild(pause_, 2);
  resume_ = getButton("恢复打牌", 40);
  resume_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  resume_->setPosition(screen.width / 2, screen.height / 2 - 60);
  resume_->setClickedListener([](VKButton&, bool) { if (AppContext* context = app()) context->onEnterForeground(); });
  addChild(resume_, 2);
}

}  // namespace mj
