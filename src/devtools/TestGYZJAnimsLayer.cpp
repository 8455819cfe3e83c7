#include "devtools/TestGYZJAnimsLayer.h"

#include <map>

#include "platform/base/Random.h"
#include "platform/engine/Director.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/IdConfig.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {

std::shared_ptr<TestGYZJAnimsLayer> TestGYZJAnimsLayer::create() { return TestLayerBase::make<TestGYZJAnimsLayer>(); }

int TestGYZJAnimsLayer::flippedFor(int face) { return face % 9 == 1 ? face + 8 : face - 1; }

void TestGYZJAnimsLayer::buildContent() {
  // The catch's own glows come with ZhuoJiAlertLayer; the tiles' backs and faces are loaded here.
  if (auto screen = app() ? app()->getScreen() : nullptr) {
    screen->addPlist(ZhuoJiAlertLayer::kAtlas);
    screen->addPlist("res/texture/majiang_bg.plist");
    screen->addPlist("res/texture/majiang_public.plist");  // the backs the chicken tiles stand on
  }
  KitAtlas::addPlist("res/texture/majiang_num.plist");
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  button_ = ButtonHelper::createButtonWithType(kNewYellowButton, kPlayTitle);
  if (!button_) return;
  button_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button_->setPosition(screen.width / 2, screen.height / 2 - 150);
  std::weak_ptr<TestGYZJAnimsLayer> weak = std::static_pointer_cast<TestGYZJAnimsLayer>(shared_from_this());
  button_->setClickedListener([weak](VKButton&, bool) {
    if (auto self = weak.lock()) self->play();
  });
  addChild(button_, 2);
}

std::shared_ptr<ZhuoJiAlertLayer> TestGYZJAnimsLayer::play() {
  if (button_) button_->setVisible(false);
  face_ = pf::random().next(1, 27);
  // The table's own catch, without its opening pause: the timeline now, the tiles 2.5 s later.
  auto catchLayer = ZhuoJiAlertLayer::create(pf::Table::object());
  addChild(catchLayer, kAnimZ);
  catchLayer->showZhuoJiAnim(flippedFor(face_), {{kRightIndex, 4}, {kLeftIndex, 1}, {kBottomIndex, 2}, {kTopIndex, 3}});
  return catchLayer;
}

}  // namespace mj
