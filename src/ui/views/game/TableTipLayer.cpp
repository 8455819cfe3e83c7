/*
 * Runs the table's hints through entry, stay and exit as action sequences on the hint node, each
 * ending in a callback that moves the layer to its next state. A new row is dropped, stored to
 * wait, or shown, depending on its rank and on the state flags. All ways out pass through
 * becomeFree(), which clears the shared state for the next row.
 */
#include "ui/views/game/TableTipLayer.h"

#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"

namespace mj {
namespace {

long long priorityOf(const pf::Table& row) {
  // The smaller number ranks higher: with 1 on screen, a row with 2 is dropped and another 1
  // replaces it. A row without a number counts as 0.
  const auto found = row.find("proiority");
  return found != row.end() && found->is_number() ? found->get<long long>() : 0;
}

float showTimeOf(const pf::Table& row) {
  const auto found = row.find("showTime");
  return found != row.end() && found->is_number() ? found->get<float>() : 0;
}

}  // namespace

std::shared_ptr<TableTipLayer> TableTipLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<TableTipLayer>(params);
  layer->initLayout();
  return layer;
}

void TableTipLayer::initLayout() {
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  rootNode_ = pf::Node::create();
  rootNode_->setPosition(screen.width / 2, screen.height - kBelowTop);
  addChild(rootNode_);
}

void TableTipLayer::addToast(const std::optional<pf::Table>& row, bool replace) {
  if (!row || !row->is_object()) return;
  if (tipInfo_ && priorityOf(*tipInfo_) < priorityOf(*row)) return;
  if (tipNode_) {
    if (isShowing_ && moveFinish_) {
      replaceWith(*row);
    } else {
      // The shown hint is still entering or already shrinking. The row only waits, and a later one
      // overwrites it; rank is compared with the hint on screen, not with the waiting row.
      hasNewTip_ = true;
      newTip_ = row;
    }
    return;
  }
  showRow(*row, replace);
}

void TableTipLayer::showRow(const pf::Table& row, bool replace) {
  using namespace pf;
  tipInfo_ = row;
  isShowing_ = true;
  moveFinish_ = false;
  hasNewTip_ = false;
  newTip_.reset();
  tipNode_ = TableTipNode::create(row.value("content", ""));
  tipNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  rootNode_->addChild(tipNode_, kTipZ);
  FiniteTimeActionPtr entry;
  if (replace) {
    tipNode_->setScaleY(0);
    entry = ScaleTo::create(kResizeTime, 1, 1);
  } else {
    tipNode_->setPosition(0, kSlideDistance);
    entry = MoveTo::create(kSlideTime, Vec2(0, 0));
  }
  tipNode_->runAction(Sequence::create({entry, CallFunc::create([this] { entryEnded(); })}));
}

void TableTipLayer::entryEnded() {
  using namespace pf;
  moveFinish_ = true;
  if (hasNewTip_ && newTip_) {
    replaceWith(*newTip_);
    return;
  }
  // A showTime of 2 gives 0.2 + 2 + 0.3 = 2.5 seconds in all; without one the fade starts right
  // after the entry.
  tipNode_->runAction(Sequence::create({DelayTime::create(showTimeOf(*tipInfo_)), FadeOut::create(kFadeTime),
                                        CallFunc::create([this] { becomeFree(); })}));
}

void TableTipLayer::replaceWith(const pf::Table& row) {
  using namespace pf;
  isShowing_ = false;
  hasNewTip_ = true;
  newTip_ = row;
  // A close during the shrink would free the layer and lose the waiting row.
  tipNode_->enableCloseButton(false);
  tipNode_->stopAllActions();
  tipNode_->runAction(Sequence::create({ScaleTo::create(kResizeTime, 1, 0), CallFunc::create([this] {
                                          // Read only now, so a row that came during the shrink is
                                          // the one shown. It must be a copy, since becomeFree()
                                          // and showRow() both clear newTip_.
                                          const pf::Table next = *newTip_;
                                          becomeFree();
                                          showRow(next, true);
                                        })}));
}

void TableTipLayer::becomeFree() {
  if (tipNode_) {
    const auto keepAlive = tipNode_;
    tipNode_.reset();
    keepAlive->removeFromParent();
  }
  tipInfo_.reset();
  isShowing_ = false;
  moveFinish_ = false;
  hasNewTip_ = false;
  newTip_.reset();
}

void TableTipLayer::onTipNodeClickClose(TableTipNode& node, VKButton& /*button*/) {
  using namespace pf;
  // A closed hint that is still fading is no longer tipNode_, so another click on it does nothing.
  if (&node != tipNode_.get()) return;
  // The layer is free at once; the closed hint fades out on its own.
  const auto closed = tipNode_;
  // Let go first, so that becomeFree() finds no node to remove and the fade can play.
  tipNode_.reset();
  becomeFree();
  closed->stopAllActions();
  closed->runAction(Sequence::create({FadeOut::create(kFadeTime), RemoveSelf::create()}));
}

}  // namespace mj
