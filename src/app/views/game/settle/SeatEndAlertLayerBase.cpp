/*
 * Runs a result banner from layout to handover. A subclass calls the base initLayout and then
 * addWord; play and close both lead to finish, which reports to the target.
 */
#include "app/views/game/settle/SeatEndAlertLayerBase.h"

#include "platform/engine/Director.h"
#include "platform/render/Label.h"

namespace mj {

void SeatEndAlertLayerBase::initLayout() {
  // A fully transparent blocking layer leaves the table visible behind the word.
  addBlockLayer(ConfigColor{0, 0, 0, 0});
  setEnableOutside(false);
  setEnableBackKeyToClose(false);
}

void SeatEndAlertLayerBase::addWord(const std::string& text) {
  auto label = pf::Label::createWithSystemFont(text, "", kWordSize);
  label->setTextColor(pf::Color4B{255, 226, 120, 255});
  label->enableOutline(pf::Color4B{96, 32, 0, 255}, 4);
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  label->setPosition(screen.width / 2, screen.height / 2);
  addChild(label, 1);
  word_ = label;
}

void SeatEndAlertLayerBase::play() { finish(); }

void SeatEndAlertLayerBase::finish() {
  if (auto target = target_.as<SeatEndAlertLayerCallback>()) {
    // With a target the banner stays in the scene after this call; taking it away is left to the
    // target.
    target->settleEndAnimateDidFinished(*this);
    return;
  }
  removeFromParent();
}

void SeatEndAlertLayerBase::close(pf::Node* /*sender*/) { finish(); }

}  // namespace mj
